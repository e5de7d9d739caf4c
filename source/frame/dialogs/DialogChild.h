// Dialogs inside other windows.
#pragma once

#include "frame/dialogs/PositionedDialog.h"

/// A dialog whose one template serves both for a modal, positioned dialog and for a child of another window.
class VELA_CONTROLS_API CDialogChild : public CPositionedDialogRepository
{
public:
    /// A child is visible when its template says so, unless its style hides it.
    enum WINDOW_STYLE : int
    {
        kAsDesigned = 0,
        kHiddenAndSkinned = 1,
        kHidden = 2,
        kWithoutCaption = 3, ///< as every child is
    };

    explicit CDialogChild(UINT templateId, CWnd* parent = nullptr) : CPositionedDialogRepository(templateId, parent) {}

    /// Creates the dialog without frame or caption, on a rectangle of the parent's client area. A child neither
    /// restores nor stores a placement. FALSE when there is no such template.
    BOOL CreateAsChild(RECT rect, CWnd* parent, WINDOW_STYLE style = kAsDesigned);

    /// These two read the template, and leave their argument alone when there is none. The rectangle is in dialog
    /// units.
    void GetDialogRect(RECT* rect) const;
    void GetDialogTitle(CString& title) const;

    BOOL OnInitDialog() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& creation) override { return CWnd::PreCreateWindow(creation); }

private:
    bool m_showAfterCreation = false;
    CRect m_childRect;
    WINDOW_STYLE m_windowStyle = kAsDesigned;
};

/// A child dialog that acts as one control: its parent gets every WM_COMMAND before it does, and its controls are
/// enabled and disabled with it. The parent may destroy the dialog while it handles one.
class VELA_CONTROLS_API CDialogControl : public CDialog
{
    DECLARE_DYNAMIC(CDialogControl)

public:
    CDialogControl() = default;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    afx_msg void OnEnable(BOOL enable);

    DECLARE_MESSAGE_MAP()
};
