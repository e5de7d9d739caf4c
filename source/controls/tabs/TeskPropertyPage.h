#pragma once

#include "frame/Api.h"
#include "framework/Dialog.h"

/// Sent to a page's parent for Ctrl+Tab, Ctrl+PageUp and Ctrl+PageDown. wParam is the virtual key, and lParam is
/// MK_CONTROL, with MK_SHIFT while Shift is down. Answer non-zero to consume the key.
constexpr UINT WM_PROPERTYPAGE_CTRLKEY = 0x80C8;

/// A skinned dialog that is embedded in another window as one of its pages. It never ends itself: for both Enter and
/// Escape it posts its parent the command IDCANCEL.
class VELA_CONTROLS_API CTeskPropertyPage : public CDialog
{
public:
    explicit CTeskPropertyPage(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

    /// Has CreateAsChild use the first `size` bytes of a global block in place of the resource. It is borrowed.
    void SetTemplateHandle(HGLOBAL block, DWORD size);
    /// Creates the page hidden and without frame or caption, whatever its template says. The rectangle is in the
    /// parent's client coordinates.
    BOOL CreateAsChild(RECT rect, CWnd* parent);

    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFrom(const DLGTEMPLATE* designed, CWnd* parent);
    bool OfferToParent(WPARAM key);
    void PressDialogKey(WPARAM key);
    void PostCancelToParent();

    CRect m_childRect;
    bool m_createdAsChild = false;
    HGLOBAL m_templateBlock = nullptr;
    DWORD m_templateSize = 0;
};
