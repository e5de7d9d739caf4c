// The standard controls.
#pragma once

#include "framework/Wnd.h"

/// What the wrappers of the system's controls share.
class VELA_PLATFORM_API CSystemControl : public CWnd
{
protected:
    /// Sends a message whose arguments are numbers or pointers, and whose answer is a number.
    template <class W = WPARAM, class L = LPARAM>
    int Ask(UINT message, W wParam = 0, L lParam = 0) const
    {
        return static_cast<int>(SendMessage(message, (WPARAM)wParam, (LPARAM)lParam));
    }
    /// The text of a list's item; empty for a bad index.
    CString GetItemString(UINT lengthMessage, UINT textMessage, int index) const;
};

/// A control whose owner-draw messages come back to it.
class VELA_PLATFORM_API COwnerDrawControl : public CSystemControl
{
public:
    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    virtual void MeasureItem(MEASUREITEMSTRUCT*) {}
    virtual int CompareItem(COMPAREITEMSTRUCT*) { return 0; }
    virtual void DeleteItem(DELETEITEMSTRUCT*) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// The id that a dialog template gives a static text that nobody asks for by id.
constexpr UINT kUnnamedStaticId = 0xFFFF;

/// The system's static text or picture. Its parent hears what the system sends, STN_CLICKED with SS_NOTIFY.
class VELA_PLATFORM_API CStatic : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CStatic)

public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = kUnnamedStaticId)
    {
        return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
    }
};

/// The system's push button, check box or radio button. Its parent hears what the system sends: BN_CLICKED and,
/// with BS_NOTIFY, the focus.
class VELA_PLATFORM_API CButton : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CButton)

public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_BUTTON, text, style, rect, parent, id);
    }

    int GetCheck() const { return Ask(BM_GETCHECK); }
    void SetCheck(int check) { Ask(BM_SETCHECK, check); }
    UINT GetState() const { return Ask(BM_GETSTATE); }
    void SetState(BOOL pushed) { Ask(BM_SETSTATE, pushed); }
};

/// The system's edit box. Its parent hears what the system sends: EN_CHANGE, EN_SETFOCUS, EN_KILLFOCUS and the rest.
class VELA_PLATFORM_API CEdit : public CSystemControl
{
    DECLARE_DYNAMIC(CEdit)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
    }

    void GetSel(int& start, int& end) const { Ask(EM_GETSEL, &start, &end); }
    /// (0, -1) selects everything.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE) { Ask(EM_REPLACESEL, canUndo, text); }
    void LimitText(int length) { Ask(EM_LIMITTEXT, length); }
};

/// The system's list box. An item's data is the caller's: the list frees nothing that it points to. Its parent hears
/// what the system sends, LBN_SELCHANGE with LBS_NOTIFY.
class VELA_PLATFORM_API CListBox : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CListBox)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_LISTBOX, nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Ask(LB_GETCOUNT); }
    int AddString(const wchar_t* text) { return Ask(LB_ADDSTRING, 0, text); }
    int InsertString(int index, const wchar_t* text) { return Ask(LB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Ask(LB_DELETESTRING, index); }
    void ResetContent() { Ask(LB_RESETCONTENT); }
    CString GetText(int index) const { return GetItemString(LB_GETTEXTLEN, LB_GETTEXT, index); }
    DWORD_PTR GetItemData(int index) const { return SendMessage(LB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return Ask(LB_SETITEMDATA, index, data); }
    int GetCurSel() const { return Ask(LB_GETCURSEL); }
    int SetCurSel(int index) { return Ask(LB_SETCURSEL, index); }
    int SetTopIndex(int index) { return Ask(LB_SETTOPINDEX, index); }
};

/// The system's combo box. An item's data is the caller's: the box frees nothing that it points to. Its parent hears
/// what the system sends: CBN_SELCHANGE, CBN_DROPDOWN and the rest.
class VELA_PLATFORM_API CComboBox : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CComboBox)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Ask(CB_GETCOUNT); }
    int AddString(const wchar_t* text) { return Ask(CB_ADDSTRING, 0, text); }
    int InsertString(int index, const wchar_t* text) { return Ask(CB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Ask(CB_DELETESTRING, index); }
    void ResetContent() { Ask(CB_RESETCONTENT); }
    CString GetLBText(int index) const { return GetItemString(CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }
    DWORD_PTR GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return Ask(CB_SETITEMDATA, index, data); }
    int FindString(int after, const wchar_t* prefix) const { return Ask(CB_FINDSTRING, after, prefix); }
    int FindStringExact(int after, const wchar_t* text) const { return Ask(CB_FINDSTRINGEXACT, after, text); }
    int GetCurSel() const { return Ask(CB_GETCURSEL); }
    int SetCurSel(int index) { return Ask(CB_SETCURSEL, index); }
    DWORD GetEditSel() const { return Ask(CB_GETEDITSEL); }
    void SetEditSel(int start, int end) { Ask(CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }
    /// Index -1 is the selection field.
    int SetItemHeight(int index, int height) { return Ask(CB_SETITEMHEIGHT, index, height); }
    int SetDroppedWidth(int width) { return Ask(CB_SETDROPPEDWIDTH, width); }
    void ShowDropDown(BOOL show = TRUE) { Ask(CB_SHOWDROPDOWN, show); }
};
