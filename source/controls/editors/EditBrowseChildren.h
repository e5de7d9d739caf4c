// The two windows inside the path editor.
#pragma once

#include "controls/buttons/ButtonWithBitmap.h"

/// Posted to the path editor. wParam says whether to accept; lParam is the window that gets the focus.
constexpr UINT WM_INPLACE_EDIT_LOST_FOCUS = 0x9389;
/// Posted to the path editor. wParam is 1 for Tab and 0 for Shift+Tab.
constexpr UINT WM_INPLACE_MOVE_FOCUS = 0x938A;

/// Draws a line of one pixel along the inside of a window's edge. An edit field keeps its own border inside its client
/// area, so this has to follow its WM_PAINT as well.
void FrameWindow(const CWnd& window, HBRUSH brush);

/// How either child is left, and what it then tells the path editor.
class CEditBrowseExit
{
public:
    /// `acceptByDefault` is the answer when the child is left by neither Enter nor Escape.
    CEditBrowseExit(const CWnd& child, bool acceptByDefault)
        : m_child(child), m_acceptByDefault(acceptByDefault), m_accept(acceptByDefault)
    {
    }

    /// Tab, Enter and Escape, whose characters have the numbers of their keys.
    static bool IsExitKey(WPARAM key) { return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE; }
    void LeaveBy(WPARAM key);
    void ReportLostFocus(const CWnd* next);

private:
    const CWnd& m_child;
    bool m_acceptByDefault;
    bool m_accept;
};

class CEditInEditBrowse : public CEdit
{
public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnChar(UINT character, UINT repeats, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    CEditBrowseExit m_exit{*this, /*acceptByDefault=*/true};
};

class CInPlaceBitmapButton : public CButtonWithBitmap
{
public:
    using CButtonWithBitmap::CButtonWithBitmap;

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg void OnKillFocus(CWnd* next);

    DECLARE_MESSAGE_MAP()

private:
    CEditBrowseExit m_exit{*this, /*acceptByDefault=*/false};
};
