#pragma once

#include "framework/Wnd.h"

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
    void SetActiveView(CWnd* view) { m_activeView = HandleOf(view); }
    /// Lays out what the frame holds again for its present size; with `notify` its children hear WM_SIZE.
    virtual void RecalcLayout(BOOL notify = TRUE);

protected:
    void PostNcDestroy() override;

private:
    HWND m_activeView = nullptr;
};
