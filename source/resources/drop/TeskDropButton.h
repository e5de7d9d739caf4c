#pragma once

#include "frame/Api.h"
#include "framework/MFCButton.h"
#include "gdi/RowIterator.h"
#include "resources/drop/TeskDropDialog.h"

#include <memory>

class CClearContainer;

/// A flat push button with a drop arrow that opens and closes a drop dialog against itself, like a combo box's list:
/// a release of the left button, Space and F4 toggle it. Enter presses the default button of the top-level window.
/// The face can show a preview picture of the current choice instead of the caption.
///
/// Constructed with a template id, the button makes its own dialog from that template when its window is created or
/// subclassed, and owns it; a dialog given to SetDropDialog stays its caller's. Either way the button is the dialog's
/// owner and hears WM_HIDE_DROP_DLG from it.
class VELA_CONTROLS_API CTeskDropButton : public CMFCButton
{
    DECLARE_DYNCREATE(CTeskDropButton)

public:
    CTeskDropButton();
    explicit CTeskDropButton(UINT templateId);
    ~CTeskDropButton() override;

    /// Borrowed; the button becomes its owner. Should the dialog be deleted first, the button goes on without one.
    void SetDropDialog(CTeskDropDialog* dialog);
    /// Null without a dialog, or once a borrowed one is deleted.
    CTeskDropDialog* GetDropDialog() const;
    void SetDropDialogDefaultLocation(UINT location);
    /// The template of the button's own dialog, made when the window is next created or subclassed.
    void SetResID(UINT templateId) { m_templateId = templateId; }

    void ToggleDialog();
    /// As if the dialog had asked to be hidden.
    void HideDialog();

    /// Shows a copy of the picture on the face, shrunk to GetPreviewImageRect when larger. `hideDialog` also hides
    /// an unlocked dialog. Raises CQException when the copy cannot be made.
    void SetPreviewImage(CRowIterator* picture, bool hideDialog);
    /// The client rectangle less the arrow's column and a bottom margin: the largest picture shown unscaled.
    void GetPreviewImageRect(CRect& rect);
    /// The picture that the face shows in preview mode; empty before the first.
    const CRowIterator& GetPreviewImage() const { return m_previewImage; }
    void SetPreviewMode(int mode) { m_previewMode = mode; }
    int GetPreviewMode() const { return m_previewMode; }
    /// An overlay window that is repainted over the button after each paint. Borrowed. The button knows it only as a
    /// window, and so this is defined beside the overlay container.
    void SetClearContainer(CClearContainer* container);

    BOOL PreTranslateMessage(MSG* message) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    /// The system's 3-D colours, read by each new button and when they change. The dialog's frame is painted in them.
    struct SFrameColours
    {
        COLORREF highlight;
        COLORREF light;
        COLORREF face;
        COLORREF shadow;
        COLORREF darkShadow;
    };
    static const SFrameColours& GetFrameColours();

protected:
    /// Makes the button's own dialog from its template, when it has none.
    void CreateDropDialog();
    bool GetLButtonDown() const { return m_lButtonDown; }

    void PreSubclassWindow() override;
    void OnFillBackground(CDC* dc, const CRect& client) override;
    void OnDrawBorder(CDC* dc, CRect& client, UINT state) override;
    void OnDraw(CDC* dc, const CRect& inside, UINT state) override;
    void OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT state) override;

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnDestroy();
    afx_msg void OnSysColorChange();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnEnable(BOOL enabled);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg LRESULT OnHideDropDlg(WPARAM fromDialog, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool HasDialogWindow() const;
    bool IsDialogVisible() const;
    bool IsFocusInDialog(HWND focus) const;
    void DrawArrow(CDC& dc, const CRect& inside, UINT state) const;
    void DrawPreview(CDC& dc) const;
    /// Resamples the picture to fit the target, and sharpens it when it shrank to half or less. False when the
    /// sharpening failed, which leaves no preview picture.
    bool ShrinkIntoPreview(const CRowIterator& picture, CSize target);

    CRowIterator m_previewImage;
    int m_previewMode = 0;
    CTeskDropDialog* m_dropDialog = nullptr;
    std::unique_ptr<CWindowWatch> m_dialogWatch;  ///< tells when the dialog's object is deleted
    std::unique_ptr<CTeskDropDialog> m_ownDialog; ///< the dialog made from the template
    UINT m_templateId = 0;
    bool m_lButtonDown = false;       ///< a press began on the button and its release is not handled yet
    CWnd* m_clearContainer = nullptr; ///< the overlay container
};
