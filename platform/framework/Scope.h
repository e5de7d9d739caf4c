// Guards that undo something when their scope ends.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

/// Runs an action when the scope ends, however it ends.
template <class Action>
class [[nodiscard]] TScopeExit
{
public:
    explicit TScopeExit(Action action) : m_action(std::move(action)) {}
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit() { m_action(); }

private:
    Action m_action;
};

/// Gives a variable a value for the moment. The variable must outlive the guard.
template <class T>
class [[nodiscard]] TScopedValue
{
public:
    TScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_saved(std::exchange(variable, std::move(value)))
    {
    }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { m_variable = std::move(m_saved); }

private:
    T& m_variable;
    T m_saved;
};

template <auto Close>
struct THandleCloser
{
    template <class Handle>
    void operator()(Handle handle) const
    {
        Close(handle);
    }
};

/// Owns a system handle that `Close` frees.
template <class Handle, auto Close>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, THandleCloser<Close>>;

using CUniqueHandle = TUniqueHandle<HANDLE, ::CloseHandle>;
using CUniqueHook = TUniqueHandle<HHOOK, ::UnhookWindowsHookEx>;
using CUniqueIcon = TUniqueHandle<HICON, ::DestroyIcon>;
/// A block of global memory, as the clipboard and OLE hand them over.
using CUniqueGlobal = TUniqueHandle<HGLOBAL, ::GlobalFree>;

/// Holds the mouse capture for a window, and releases it unless it has moved on.
class [[nodiscard]] CScopedCapture
{
public:
    explicit CScopedCapture(HWND window) : m_window(window) { ::SetCapture(window); }
    CScopedCapture(const CScopedCapture&) = delete;
    CScopedCapture& operator=(const CScopedCapture&) = delete;
    ~CScopedCapture()
    {
        if (IsHeld())
            ::ReleaseCapture();
    }

    bool IsHeld() const { return m_window && ::GetCapture() == m_window; }

private:
    HWND m_window;
};

/// A window's timer, which stops with this object.
class CWindowTimer
{
public:
    explicit CWindowTimer(UINT_PTR id) : m_id(id) {}
    CWindowTimer(const CWindowTimer&) = delete;
    CWindowTimer& operator=(const CWindowTimer&) = delete;
    ~CWindowTimer() { Stop(); }

    /// Starts the period anew when the timer is already running.
    void Start(HWND window, UINT periodMs)
    {
        Stop();
        if (window && ::SetTimer(window, m_id, periodMs, nullptr))
            m_window = window;
    }
    void Stop()
    {
        if (m_window)
            ::KillTimer(std::exchange(m_window, nullptr), m_id);
    }
    bool IsRunning() const { return m_window != nullptr; }

private:
    UINT_PTR m_id;
    HWND m_window = nullptr;
};
