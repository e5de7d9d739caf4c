#pragma once

#include "controls/buttons/TeskBitmapButton.h"
#include "framework/CommonControls.h"

#include <memory>
#include <vector>

/// Posted to the flyout button when its flyout has closed. lParam is the chosen index, or -1.
constexpr UINT WM_FLYOUT_ITEM_CHANGE = WM_USER + 0x96;
/// Posted by the flyout to itself when one of its buttons has lost the focus.
constexpr UINT WM_FLYOUT_FOCUS_LOST = WM_USER + 0x97;

struct SFlyoutItem
{
    UINT itemId;
    UINT pictureId;
    CString toolTip;
    BOOL enabled;
};

/// The pop-up of a CFlyoutBitmapButton: a row or column of picture buttons, the selected one lying over the flyout
/// button. It closes on a click on one of them, and when the focus leaves it.
///
/// Make it with `new`. It deletes itself with its window, and when the window cannot be created.
class VELA_CONTROLS_API CFlyoutWnd : public CWnd
{
public:
    static constexpr int kNoItem = -1;
    /// How much larger a cell is than the size given to Create.
    static constexpr CSize kCellMargin{3, 3};

    CFlyoutWnd();
    ~CFlyoutWnd() override;

    BOOL Create(CWnd* flyoutButton, CSize size, bool horizontal);
    void AddItem(SFlyoutItem* item);
    void SetSelectedItem(int index);
    int GetSelectedItem() const { return m_selected; }

protected:
    /// The end of this object. A call from within another does nothing.
    void CloseWindow(bool accept);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;
    void PostNcDestroy() override;

    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnClose();
    afx_msg LRESULT OnKillFocusNotify(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    int ItemCount() const { return static_cast<int>(m_buttons.size()); }
    CRect CellRect(int index) const;
    void FocusSelectedButton();
    void DrawFrame(CDC& dc) const;

    int m_selected = kNoItem;
    std::vector<std::unique_ptr<CTeskBitmapButton>> m_buttons;
    HWND m_flyoutButton = nullptr;
    CSize m_cellSize;
    CToolTipCtrl m_toolTip;
    bool m_horizontal = false;
    bool m_closing = false;
};
