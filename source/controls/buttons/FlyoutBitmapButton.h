#pragma once

#include "controls/buttons/FlyoutWnd.h"

#include <vector>

/// A picture button that stands for one of several items, such as the selection tools. Pressing it opens a flyout of
/// them all. When the user has chosen another, the parent is posted BN_CLICKED, and asks GetSelectedItem.
class VELA_CONTROLS_API CFlyoutBitmapButton : public CTeskBitmapButton
{
public:
    CFlyoutBitmapButton();
    ~CFlyoutBitmapButton() override;

    /// FALSE, adding nothing, unless the resource chain has the picture as a bitmap or a PNG. It is loaded again
    /// whenever it is shown.
    BOOL AddItem(UINT pictureId, UINT itemId, CString toolTip, BOOL enabled = TRUE);
    /// Holds from the next flyout on.
    void EnableItem(UINT itemId, BOOL enabled);
    /// FALSE when no item has the id. The parent is not told.
    BOOL SetSelectedItem(UINT itemId);
    /// The current item's id; 0 for none.
    UINT GetSelectedItem() const;

    void SetHorizontalFlyout(bool horizontal) { m_horizontal = horizontal; }
    /// Whether choosing the current item again is a click too.
    void SetNotifyAlways(bool always) { m_notifyAlways = always; }
    /// Makes the button a tool whose text follows the current item. The tool tip is borrowed.
    void AddToolTips(CToolTipCtrl& tips);

    /// Adds a small triangle in the lower right corner.
    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    void OpenFlyout();

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnFlyoutItemChange(WPARAM, LPARAM index);

    DECLARE_MESSAGE_MAP()

private:
    CString CurrentToolTip() const;
    void UpdateToolTip();
    void DestroyFlyout();

    std::vector<SFlyoutItem> m_items;
    HWND m_flyout = nullptr; ///< from the opening until the news of its closing
    bool m_horizontal = false;
    int m_selected = CFlyoutWnd::kNoItem;
    CToolTipCtrl* m_toolTip = nullptr;
    bool m_notifyAlways = false;
};
