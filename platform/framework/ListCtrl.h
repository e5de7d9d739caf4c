#pragma once

#include "framework/Controls.h"

/// The system's list view. Its parent hears what the system sends, such as LVN_ITEMCHANGED and NM_DBLCLK.
class VELA_PLATFORM_API CListCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CListCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
    }
    void SetExtendedStyle(DWORD style) { Ask(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }

    int InsertColumn(int column, const wchar_t* heading, int format, int width);
    int GetColumnCount() const;
    int GetColumnWidth(int column) const { return Ask(LVM_GETCOLUMNWIDTH, column); }
    bool GetColumn(int column, LVCOLUMN* description) const { return Ask(LVM_GETCOLUMN, column, description); }

    int InsertItem(int row, const wchar_t* text);
    int GetItemCount() const { return Ask(LVM_GETITEMCOUNT); }
    CString GetItemText(int row, int column) const;
    bool SetItemText(int row, int column, const wchar_t* text);
    UINT GetItemState(int row, UINT mask) const { return Ask(LVM_GETITEMSTATE, row, mask); }
    bool SetItemState(int row, UINT state, UINT mask);
    /// `part` is one of LVIR_BOUNDS and its kin. Empty for a bad row.
    CRect GetItemRect(int row, int part) const;
    /// The row at a client point, or -1.
    int HitTest(CPoint point) const;

    int GetTopIndex() const { return Ask(LVM_GETTOPINDEX); }
    int GetCountPerPage() const { return Ask(LVM_GETCOUNTPERPAGE); }
    bool EnsureVisible(int row, BOOL partialIsEnough) { return Ask(LVM_ENSUREVISIBLE, row, partialIsEnough); }
    bool Scroll(CSize pixels) { return Ask(LVM_SCROLL, pixels.cx, pixels.cy); }
};
