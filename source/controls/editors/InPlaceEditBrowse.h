#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

#include <memory>

class CEditInEditBrowse;
class CInPlaceBitmapButton;

/// Sent to the parent when the user leaves the editor. wParam is 1 to accept the path and 0 not to; lParam points to an
/// SEditBrowseResult.
constexpr UINT WM_INPLACE_EDIT_END = 0x9388;

struct SEditBrowseResult
{
    CString* path = nullptr; ///< in full; valid only while the message is being sent
    DWORD userValue = 0;
    HWND nextFocus = nullptr;
};

/// An in-place editor for a path: an edit field, and a button that opens the shell's folder browser.
///
/// Enter accepts and Escape does not. Leaving in any other way accepts from the field, but not from the button.
class VELA_CONTROLS_API CInPlaceEditBrowse : public CWnd
{
public:
    CInPlaceEditBrowse();
    ~CInPlaceEditBrowse() override;

    /// Takes the focus. With `autoDelete` the editor, made with `new`, ends and deletes itself once it has reported,
    /// and also when this fails. Without, it stays and reports each time that it is left.
    BOOL CreateEx(const CString& text, const RECT& rect, bool autoDelete, DWORD userValue, CWnd* parent, UINT id);
    /// The text as a full path, resolved against the current folder; as typed when it cannot be resolved.
    void GetCurrentEditText(CString& path) const;
    void SetFocusToEditBox();

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnBrowse();
    afx_msg LRESULT OnEditLostFocus(WPARAM accept, LPARAM nextFocus);
    afx_msg LRESULT OnMoveFocus(WPARAM forward, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool m_browsing = false;
    bool m_autoDelete = true;
    SEditBrowseResult m_result;
    CString m_initialText;
    std::unique_ptr<CEditInEditBrowse> m_edit;
    std::unique_ptr<CInPlaceBitmapButton> m_button;
};
