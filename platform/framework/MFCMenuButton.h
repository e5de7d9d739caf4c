#pragma once

#include "framework/MFCButton.h"

/// A push button that drops a menu under itself and draws an arrow at its right that says so. A click opens the
/// menu, with the mouse or from the keyboard (Space, or the caption's mnemonic), and the button stays pressed while
/// the menu is open. When the user picks an item, its command becomes m_nMenuResult and the parent then hears
/// BN_CLICKED; a menu closed without a pick changes nothing and tells the parent nothing. Without a menu the button
/// clicks as any other.
///
/// The menu is borrowed: its owner keeps it alive while the button has it, and may check, enable and disable its
/// items at any time. Where the screen has no room below the button, the menu opens above it.
class VELA_PLATFORM_API CMFCMenuButton : public CMFCButton
{
    DECLARE_DYNCREATE(CMFCMenuButton)

public:
    /// The menu that a click opens; null for a plain button.
    HMENU m_hMenu = nullptr;
    /// The command of the item picked last, or the one that the owner set.
    int m_nMenuResult = 0;

protected:
    void OnDrawBorder(CDC* dc, CRect& client, UINT state) override;
    /// The caption and picture left of the arrow, and the arrow.
    void OnDraw(CDC* dc, const CRect& inside, UINT state) override;
    /// Shows the menu under the button until the user picks or dismisses it.
    virtual void OnShowMenu();

    afx_msg BOOL OnClicked();

    DECLARE_MESSAGE_MAP()

private:
    bool m_bMenuIsActive = false;
    /// While the button tells its parent of a pick, its own click passes through to the parent.
    bool m_bNotifyingParent = false;
};
