#pragma once

#include "frame/Api.h"
#include "framework/Dialog.h"
#include "xui/ScrollBar.h"

/// A child dialog for a host's panel, whose controls may stand taller than the room it is given. It then scrolls
/// them with a skinned bar of its own and the wheel. It paints its background and its labels with the skin's dialog
/// brush, keeps Enter and Esc from closing it, lets the main frame translate keys first, and passes mouse moves on
/// to its owner.
class VELA_CONTROLS_API CTaskPanelDlg : public CDialog
{
    DECLARE_DYNAMIC(CTaskPanelDlg)

public:
    /// The child id of the panel's scroll bar.
    static constexpr UINT kScrollBarId = 57789;
    /// The width of the bar, and of the strip that it takes at the right.
    static constexpr int kScrollBarWidth = 14;
    /// What one arrow click scrolls, in pixels.
    static constexpr int kLineStep = 10;

    CTaskPanelDlg();
    CTaskPanelDlg(UINT templateId, CWnd* parent);

    /// Without it the bar stays hidden and the content does not scroll.
    virtual void EnableScrollbars(bool enable);
    /// The size of the whole content: the window's size at creation unless set. Call UpdateScrollbars afterwards.
    CSize GetInitialSize() const { return m_contentSize; }
    void SetSize(CSize size) { m_contentSize = size; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

    /// The offset of the content, in pixels.
    int GetScrollPosition() const { return m_scrollPosition; }
    const CSKScrollBar& GetScrollBar() const { return m_scrollBar; }

protected:
    /// Recomputes the range and the position, moves the content to it and places the bar. `hide` only hides the bar;
    /// `reset` starts again from the top.
    virtual void UpdateScrollbars(bool hide, bool reset);

    void Initialize();
    /// The bar's track and arrows in the skin's colours.
    void UpdateColors();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* child, UINT kind);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnDisableSkinBackground(WPARAM, LPARAM) { return 1; }

    DECLARE_MESSAGE_MAP()

private:
    void HideScrollBar();
    /// Moves the content by the change from the stored position to this one, and stores it.
    void MoveContentTo(int position);
    bool IsOwnBarShown() const;

    bool m_scrollingEnabled = false;
    bool m_ownScrollBar = true;
    int m_scrollPosition = 0;
    CSize m_contentSize;
    CSKScrollBar m_scrollBar;
};
