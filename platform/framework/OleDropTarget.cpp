#include "framework/OleDropTarget.h"

#include <cstring>

namespace
{
/// What OnDropEx answers when it leaves the drop to OnDrop.
constexpr DROPEFFECT kLeaveToOnDrop = static_cast<DROPEFFECT>(-1);

/// The effects that the source allows, with the scroll flag, which is never the source's to allow.
DROPEFFECT Allowed(DROPEFFECT effect, DROPEFFECT allowed)
{
    return effect & (allowed | DROPEFFECT_SCROLL);
}

FORMATETC GlobalFormat(CLIPFORMAT format)
{
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

/// A copy of a block that someone else owns.
CUniqueGlobal CopyBlock(HGLOBAL source)
{
    const SIZE_T size = ::GlobalSize(source);
    const void* from = ::GlobalLock(source);
    if (!from)
        return nullptr;
    CUniqueGlobal copy(::GlobalAlloc(GMEM_MOVEABLE, size));
    if (void* to = copy ? ::GlobalLock(copy.get()) : nullptr)
    {
        std::memcpy(to, from, size);
        ::GlobalUnlock(copy.get());
    }
    else
        copy.reset();
    ::GlobalUnlock(source);
    return copy;
}
} // namespace

bool COleDataObject::IsDataAvailable(CLIPFORMAT format) const
{
    FORMATETC wanted = GlobalFormat(format);
    return m_data && m_data->QueryGetData(&wanted) == S_OK;
}

CUniqueGlobal COleDataObject::GetGlobalData(CLIPFORMAT format) const
{
    FORMATETC wanted = GlobalFormat(format);
    STGMEDIUM medium{};
    if (!m_data || FAILED(m_data->GetData(&wanted, &medium)))
        return nullptr;
    if (medium.tymed != TYMED_HGLOBAL)
    {
        ::ReleaseStgMedium(&medium);
        return nullptr;
    }
    if (!medium.pUnkForRelease)
        return CUniqueGlobal(medium.hGlobal); // ours to free
    CUniqueGlobal copy = CopyBlock(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return copy;
}

/// The interface that OLE holds. Its count serves OLE's bookkeeping; the drop target owns it.
class COleDropTarget::CTarget : public IDropTarget
{
public:
    explicit CTarget(COleDropTarget& owner) : m_owner(owner) {}
    virtual ~CTarget() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDropTarget)
        {
            *out = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override
    {
        if (!effect)
            return E_INVALIDARG;
        m_owner.m_data.Attach(data);
        *effect = m_owner.Ask(keyState, point, *effect, &COleDropTarget::OnDragEnter);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override
    {
        if (!effect)
            return E_INVALIDARG;
        *effect = m_owner.Ask(keyState, point, *effect, &COleDropTarget::OnDragOver);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override
    {
        m_owner.OnDragLeave(m_owner.Window());
        m_owner.m_data.Release();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override
    {
        if (!effect)
            return E_INVALIDARG;
        m_owner.m_data.Attach(data);
        *effect = m_owner.Drop(point, *effect);
        m_owner.m_data.Release();
        return S_OK;
    }

private:
    COleDropTarget& m_owner;
    ULONG m_references = 0;
};

COleDropTarget::COleDropTarget() : m_target(std::make_unique<CTarget>(*this)) {}

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

bool COleDropTarget::Register(CWnd* window)
{
    if (!window || !window->GetSafeHwnd() || m_window)
        return false;
    if (FAILED(::RegisterDragDrop(window->GetSafeHwnd(), m_target.get())))
        return false;
    m_window = window->GetSafeHwnd();
    return true;
}

void COleDropTarget::Revoke()
{
    if (m_window)
        ::RevokeDragDrop(std::exchange(m_window, nullptr));
    m_data.Release();
}

IDropTarget* COleDropTarget::GetInterface()
{
    return m_target.get();
}

CWnd* COleDropTarget::Window() const
{
    return CWnd::FromHandle(m_window);
}

CPoint COleDropTarget::ClientPoint(POINTL screen) const
{
    CPoint point(screen.x, screen.y);
    ::ScreenToClient(m_window, &point);
    return point;
}

DROPEFFECT COleDropTarget::Ask(DWORD keyState, POINTL screen, DROPEFFECT allowed, Question question)
{
    const CPoint point = ClientPoint(screen);
    const DROPEFFECT scroll = OnDragScroll(Window(), keyState, point);
    if (scroll & DROPEFFECT_SCROLL)
        return m_lastEffect = Allowed(scroll, allowed);
    return m_lastEffect = Allowed((this->*question)(Window(), &m_data, keyState, point), allowed);
}

DROPEFFECT COleDropTarget::Drop(POINTL screen, DROPEFFECT allowed)
{
    const CPoint point = ClientPoint(screen);
    const DROPEFFECT dropDefault = m_lastEffect & ~DROPEFFECT_SCROLL;
    const DROPEFFECT answer = OnDropEx(Window(), &m_data, dropDefault, allowed, point);
    if (answer != kLeaveToOnDrop)
        return Allowed(answer, allowed) & ~DROPEFFECT_SCROLL;
    return OnDrop(Window(), &m_data, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return kLeaveToOnDrop;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}
