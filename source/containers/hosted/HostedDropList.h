#pragma once

#include "containers/hosted/HostedParts.h"
#include "framework/Menu.h"

#include <vector>

/// An entry of a hosted drop list.
struct SDropListEntries
{
    CString strText;     ///< shown in the control and searched by type-ahead
    CString strMenuText; ///< the item's text in the pop-up menu
    int nID = -1;        ///< the entry's value; its menu command is ContainerCommand::kFirst + nID
};

/// The hosted drop-down list of control type 5: the current entry's text in a sunken box with a drop arrow. A left
/// press, or the space bar or right arrow, opens a menu of the entries, whose commands reach the container window
/// and come back through HandleCommand; arrows, page keys, Home, End, the first letter and the wheel step through
/// the entries. Every change of the current entry, also one that keeps it, is sent as WM_CONTAINER_CHANGE with its
/// id; a press sends ContainerClick::kLeftUp first. Up to 32 entries; only ids 0 to 32 can be picked from the menu.
/// The drop bitmap, whose width makes the arrow area, is shared by all drop lists and must be set before drawing.
class VELA_CONTROLS_API CHostedDropList : public CHostedControl
{
public:
    static constexpr int kMaxEntries = 32;

    CHostedDropList(CScrollContainer* container, CRect& rect);
    CHostedDropList(const CHostedDropList&) = delete;
    CHostedDropList& operator=(const CHostedDropList&) = delete;
    ~CHostedDropList() override;

    /// The new entry's position, or -1 when the list is full. An id of -1 takes the position. No repaint.
    int AddString(CString text, CString menuText, int id);
    int AddString(CString text, int id);
    /// -1 also when the string table lacks the id.
    int AddString(int stringId, int id);
    /// Removes the first entry with the id, or with exactly the text.
    bool DeleteString(int id);
    bool DeleteString(CString text);
    /// No notification.
    void DeleteAll();
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    /// Notifies, even when the entry was current already.
    bool SetCurIndex(int index);
    /// Stores the id as current even when no entry has it (then false, and the index stays).
    bool SetCurSel(int id, bool notify);
    int GetCurIndex() const { return m_nCurIndex; }
    int GetCurSel() const { return m_nCurSel; }

    /// Loads the shared drop bitmap through the resource search, in the skin's colours, or deletes it for -1.
    static bool SetDropListBmpID(int bitmapId);

    void Draw(CDC* dc, bool highlighted) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    bool OnMouseWheel(UINT flags, short delta, CPoint point) override;
    UINT OnGetDlgCode() override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void HandleCommand(UINT id) override;

protected:
    /// Shows the menu of the entries with the current one under the point (line coordinates), or beside the
    /// control for (-1, -1). Blocks until the menu closes.
    void FireContextMenu(CPoint point);

private:
    bool RemoveAt(size_t position);
    int FindFrom(int first, int last, wchar_t initial) const;
    CRect ArrowArea(const CRect& inner) const;

    std::vector<SDropListEntries> m_entries;
    int m_nCurSel = -1;
    int m_nCurIndex = -1;
    bool m_bPressed = false;
    int m_nWheelRemainder = 0;
    CMenu m_menu;
    bool m_bMenuExists = false;
};
