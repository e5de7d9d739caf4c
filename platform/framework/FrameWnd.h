#pragma once

#include "framework/Wnd.h"

/// Sent by a frame to the pop-ups that float beside it, with FS_ flags in wParam. The answer is 1 from a window that
/// keeps its caption's activation in step with the frame's.
constexpr UINT WM_FLOATSTATUS = 0x036D;
constexpr WPARAM FS_SHOW = 0x01;
constexpr WPARAM FS_HIDE = 0x02;
constexpr WPARAM FS_ACTIVATE = 0x04;
constexpr WPARAM FS_DEACTIVATE = 0x08;
constexpr WPARAM FS_ENABLE = 0x10;
constexpr WPARAM FS_DISABLE = 0x20;
constexpr WPARAM FS_SYNCACTIVE = 0x40;
/// A style bit of a floating pop-up whose caption is drawn active while its frame is.
constexpr DWORD MFS_SYNCACTIVE = 0x0100;

/// A top-level window that owns itself: make it with `new`, and it is deleted with its window.
class VELA_PLATFORM_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    BOOL Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, CWnd* owner = nullptr,
                DWORD exStyle = 0);

    /// A frame with document frames inside it returns the active one.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    /// The window that shows the document, if any.
    CWnd* GetActiveView() const { return ::IsWindow(m_activeView) ? FromHandle(m_activeView) : nullptr; }
    /// With `notify`, the new view takes the focus, as a view does when its frame makes it active.
    void SetActiveView(CWnd* view, BOOL notify = TRUE);
    /// Lays out what the frame holds again for its present size; with `notify` its children hear WM_SIZE.
    virtual void RecalcLayout(BOOL notify = TRUE);

protected:
    void PostNcDestroy() override;

private:
    HWND m_activeView = nullptr;
};

/// A frame whose documents are frames of their own inside its MDI client window.
class VELA_PLATFORM_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    /// The active document frame, or null when there is none or no client window.
    CFrameWnd* MDIGetActive() const;
    /// The active document frame, else the frame itself.
    CFrameWnd* GetActiveFrame() override;

    /// The client window, which the host makes.
    HWND m_hWndMDIClient = nullptr;
};

/// The main frame of an editor whose panes and tool bars the framework keeps. Panels inside it let it translate keys
/// first, so that its accelerators work wherever the focus is.
class VELA_PLATFORM_API CMDIFrameWndEx : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWndEx)
};
