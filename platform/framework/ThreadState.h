// Private to the framework.
#pragma once

#include "framework/CommonControls.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"

#include <exception>
#include <memory>
#include <unordered_map>

class CWindowCreation;

/// What the framework keeps for each thread that has windows.
struct SThreadState
{
    /// Frees the wrappers of foreign windows and fonts, unless a handler that may hold one is running.
    void DropTemporaries();

    std::unordered_map<HWND, CWnd*> windows;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> foreignWindows;
    std::unordered_map<HFONT, std::unique_ptr<CFont>> foreignFonts;

    const MSG* currentMessage = nullptr;
    /// The innermost creation, until its window is attached.
    CWindowCreation* awaitingWindow = nullptr;
    /// Where an exception out of a handler is kept while a dialog initialises.
    std::exception_ptr* dialogFailure = nullptr;
    /// The window whose UpdateData is running.
    HWND exchangingData = nullptr;

    CToolTipCtrl sharedToolTip;
    TOOLINFO sharedTool{};
    INT_PTR sharedToolHit = -1;
};

SThreadState& ThreadState();

/// Attaches the next window that this thread creates to an object, before the window's first message.
class CWindowCreation
{
public:
    explicit CWindowCreation(CWnd& object);
    ~CWindowCreation();

    /// Call after the creation. Tells an object that never had its window that it is over, and raises what its
    /// PreSubclassWindow raised.
    void Finish();

private:
    static LRESULT CALLBACK OnHook(int code, WPARAM wParam, LPARAM lParam);

    CWnd& m_object;
    CWindowCreation* m_outer;
    CUniqueHook m_hook;
    std::exception_ptr m_failure;
};
