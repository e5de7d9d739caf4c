#pragma once

#include "framework/bars/BasePane.h"
#include "framework/bars/ToolBarButton.h"

#include <memory>
#include <vector>

/// A row or a column of buttons; when it is horizontal and too narrow, several rows. A click sends the owner
/// WM_COMMAND with the button's id. After changing the buttons, dock or float the bar again to give it its new size.
class VELA_PLATFORM_API CMFCToolBar : public CBasePane
{
    DECLARE_DYNAMIC(CMFCToolBar)

public:
    CMFCToolBar();
    ~CMFCToolBar() override;

    /// The buttons with that id on all tool bars that have a window.
    static std::vector<CMFCToolBarButton*> GetCommandButtons(UINT id);

    /// The buttons' pictures, which are borrowed.
    void SetImages(CMFCToolBarImages* images) { m_images = images; }
    CSize GetButtonSize() const { return m_buttonSize; }
    int GetColumnWidth() const { return m_buttonSize.cx; }
    int GetRowHeight() const { return m_buttonSize.cy; }

    /// Appends a copy of the button, made from its run-time class, and returns the copy. The bar must have its window.
    CMFCToolBarButton& InsertButton(const CMFCToolBarButton& button);
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    /// Null for a bad index.
    CMFCToolBarButton* GetButton(int index) const;

    /// The buttons. A load that fails leaves the bar with the ones that it had.
    void Serialize(CArchive& archive) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const override;
    CSize CalcSize(BOOL verticalDock) override;
    CSize StretchPane(int width) override;
    void AdjustLayout() override;

protected:
    /// A control's command that has no other owner goes to the bar's.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnSetFont(CFont* font, BOOL redraw);
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* window);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kNone = -1;

    /// A rectangle for each button. A horizontal layout starts a new row rather than pass the width.
    std::vector<CRect> Arrange(bool horizontal, int width);
    /// The button at a point that can be clicked, or kNone.
    int HitTest(CPoint point) const;
    void Mark(int& which, int index);

    std::vector<std::unique_ptr<CMFCToolBarButton>> m_buttons;
    CMFCToolBarImages* m_images = nullptr;
    HFONT m_font = nullptr;
    CSize m_buttonSize;
    int m_floatingWidth = INT_MAX;
    int m_hot = kNone;
    int m_pressed = kNone;
};
