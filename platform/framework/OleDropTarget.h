// A window that accepts OLE drops, and the data that a drop brings.
#pragma once

#include "framework/ComPtr.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"

#include <ole2.h>

#include <memory>

/// A set of DROPEFFECT_ flags.
using DROPEFFECT = DWORD;

/// The data of an OLE drag, as a drop target sees it. It holds a reference to the source's object while attached.
class VELA_PLATFORM_API COleDataObject
{
public:
    COleDataObject() = default;
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    /// Takes a reference of its own.
    void Attach(IDataObject* data) { m_data = data; }
    void Release() { m_data.Release(); }
    IDataObject* GetIDataObject() const { return m_data; }

    /// Whether the data offers the format in a global block.
    bool IsDataAvailable(CLIPFORMAT format) const;
    /// A block of the format that the caller owns: the source's own when it gives it away, else a copy. Null when the
    /// data lacks it.
    CUniqueGlobal GetGlobalData(CLIPFORMAT format) const;

private:
    CComPtr<IDataObject> m_data;
};

/// Makes a window an OLE drop target and hands each step of a drag over it to its virtual operations. Points are in
/// the window's client coordinates. OLE must be initialised on the thread (OleInitialize) for Register to succeed.
///
/// On a drop, OnDropEx is asked first; only when it answers (DROPEFFECT)-1 is OnDrop called, with the effect of the
/// last OnDragOver. The target stays registered until Revoke, the window's destruction or its own destruction.
class VELA_PLATFORM_API COleDropTarget
{
public:
    COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;
    virtual ~COleDropTarget();

    /// False when the window is already a drop target, or OLE is not initialised.
    bool Register(CWnd* window);
    void Revoke();
    /// The interface that OLE calls, for a caller that plays the source's part.
    IDropTarget* GetInterface();

    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT dropDefault, DROPEFFECT dropList,
                                CPoint point);
    virtual void OnDragLeave(CWnd* window);
    /// Gives DROPEFFECT_SCROLL, with the effect, while the target scrolls itself; the others are then not asked.
    virtual DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point);

private:
    class CTarget;
    friend class CTarget;

    using Question = DROPEFFECT (COleDropTarget::*)(CWnd*, COleDataObject*, DWORD, CPoint);

    CWnd* Window() const;
    CPoint ClientPoint(POINTL screen) const;
    /// Asks OnDragScroll, then the question, and keeps the effect for the drop.
    DROPEFFECT Ask(DWORD keyState, POINTL screen, DROPEFFECT allowed, Question question);
    DROPEFFECT Drop(POINTL screen, DROPEFFECT allowed);

    std::unique_ptr<CTarget> m_target;
    HWND m_window = nullptr;
    COleDataObject m_data;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};
