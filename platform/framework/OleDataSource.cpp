#include "framework/OleDataSource.h"

#include "framework/WinApp.h"

#include <shlobj.h>

#include <algorithm>

namespace
{
FORMATETC GlobalFormat(CLIPFORMAT format)
{
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

bool IsButtonDown(DWORD button)
{
    return ::GetKeyState(button == MK_RBUTTON ? VK_RBUTTON : VK_LBUTTON) < 0;
}

CPoint CursorIn(HWND window)
{
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(window, &point);
    return point;
}

/// The answer to QueryInterface of an object that offers IUnknown and one interface.
template <class Interface>
HRESULT QueryOneInterface(Interface* object, const IID& offered, const IID& id, void** out)
{
    if (!out)
        return E_POINTER;
    *out = id == IID_IUnknown || id == offered ? object : nullptr;
    if (!*out)
        return E_NOINTERFACE;
    object->AddRef();
    return S_OK;
}

/// How waiting for a drag to begin ends.
enum class EBegin
{
    Waiting,
    Begun,
    GivenUp
};

EBegin Judge(const MSG& message, HWND window, const CRect& start, DWORD button)
{
    switch (message.message)
    {
    case WM_MOUSEMOVE:
        return message.hwnd == window && !start.PtInRect(CPoint(message.lParam)) ? EBegin::Begun : EBegin::Waiting;
    case WM_LBUTTONUP:
        return button == MK_LBUTTON ? EBegin::GivenUp : EBegin::Waiting;
    case WM_RBUTTONUP:
        return button == MK_RBUTTON ? EBegin::GivenUp : EBegin::Waiting;
    case WM_KEYDOWN:
        return message.wParam == VK_ESCAPE ? EBegin::GivenUp : EBegin::Waiting;
    default:
        return EBegin::Waiting;
    }
}
} // namespace

// The drop source ------------------------------------------------------------------------------------------------

/// The interface that OLE holds. The drop source holds one reference and a drag under way another, so that a drop
/// source destroyed in the middle of its drag, with the window that owns it, leaves OLE an interface that cancels.
class COleDropSource::CSource : public IDropSource
{
public:
    explicit CSource(COleDropSource& owner) : m_owner(&owner) {}
    virtual ~CSource() = default;

    /// The drop source is going: the drag under way, if any, stops at OLE's next question.
    void Orphan()
    {
        m_owner = nullptr;
        Release();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** out) override
    {
        return QueryOneInterface<IDropSource>(this, IID_IDropSource, id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keyState) override
    {
        return m_owner ? m_owner->QueryContinueDrag(escape, keyState) : DRAGDROP_S_CANCEL;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override
    {
        return m_owner ? m_owner->GiveFeedback(effect) : DRAGDROP_S_USEDEFAULTCURSORS;
    }

private:
    COleDropSource* m_owner;
    ULONG m_references = 1;
};

COleDropSource::COleDropSource() : m_source(std::make_unique<CSource>(*this)) {}

COleDropSource::~COleDropSource()
{
    if (CSource* source = m_source.release())
        source->Orphan();
}

IDropSource* COleDropSource::GetInterface()
{
    return m_source.get();
}

CRect COleDropSource::StartRectangle() const
{
    if (!m_startDrag.IsRectEmpty())
        return m_startDrag;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const CSize slack(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    return CRect(cursor - slack, cursor + slack + CSize(1, 1));
}

BOOL COleDropSource::OnBeginDrag(CWnd* window)
{
    m_begun = false;
    const HWND handle = HandleOf(window);
    if (!handle)
        return FALSE;
    m_button = IsButtonDown(MK_RBUTTON) && !IsButtonDown(MK_LBUTTON) ? MK_RBUTTON : MK_LBUTTON;
    if (!IsButtonDown(m_button))
        return FALSE;
    // The start rectangle is kept in screen coordinates; the window's messages speak in client ones.
    CRect start = StartRectangle();
    ::MapWindowPoints(nullptr, handle, reinterpret_cast<POINT*>(&start), 2);
    if (!start.PtInRect(CursorIn(handle)))
        return m_begun = true;

    const CScopedCapture capture(handle);
    while (capture.IsHeld())
    {
        MSG message;
        if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        {
            AfxWaitForMessage();
            continue;
        }
        if (message.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return FALSE;
        }
        switch (Judge(message, handle, start, m_button))
        {
        case EBegin::Begun:
            return m_begun = true;
        case EBegin::GivenUp:
            return FALSE;
        case EBegin::Waiting:
            if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST)
                AfxProcessMessage(message);
            break;
        }
    }
    return FALSE;
}

SCODE COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    const DWORD other = m_button == MK_LBUTTON ? MK_RBUTTON : MK_LBUTTON;
    if (escapePressed || (keyState & other))
        return DRAGDROP_S_CANCEL;
    return keyState & m_button ? S_OK : DRAGDROP_S_DROP;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// The data source ------------------------------------------------------------------------------------------------

HRESULT CGlobalDataObject::QueryInterface(const IID& id, void** out)
{
    return QueryOneInterface<IDataObject>(this, IID_IDataObject, id, out);
}

ULONG CGlobalDataObject::AddRef()
{
    return ++m_references;
}

ULONG CGlobalDataObject::Release()
{
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CGlobalDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_INVALIDARG;
    if (const HRESULT offered = QueryGetData(format); offered != S_OK)
        return offered;
    HGLOBAL block = nullptr;
    if (const HRESULT rendered = Render(*format, &block); rendered != S_OK)
        return rendered;
    *medium = {};
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    return S_OK;
}

HRESULT CGlobalDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return E_NOTIMPL;
}

HRESULT CGlobalDataObject::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_INVALIDARG;
    return Offers(*format) ? S_OK : DV_E_FORMATETC;
}

HRESULT CGlobalDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out)
{
    if (out)
        out->ptd = nullptr;
    return E_NOTIMPL;
}

HRESULT CGlobalDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT CGlobalDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats)
{
    if (direction != DATADIR_GET)
        return E_NOTIMPL;
    std::vector<FORMATETC> offered;
    for (CLIPFORMAT format : OfferedFormats())
        offered.push_back(GlobalFormat(format));
    return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(offered.size()), offered.data(), formats);
}

HRESULT CGlobalDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CGlobalDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CGlobalDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

/// The data object that OLE and the targets hold. It asks its source while that lives, and has nothing afterwards.
class COleDataSource::CData : public CGlobalDataObject
{
public:
    explicit CData(COleDataSource& owner) : m_owner(&owner) {}

    void Forget() { m_owner = nullptr; }

protected:
    bool Offers(const FORMATETC& format) const override { return m_owner && m_owner->Offers(format); }
    std::vector<CLIPFORMAT> OfferedFormats() const override
    {
        return m_owner ? m_owner->m_formats : std::vector<CLIPFORMAT>();
    }
    HRESULT Render(const FORMATETC& format, HGLOBAL* out) override
    {
        FORMATETC asked = format;
        return m_owner->OnRenderGlobalData(&asked, out) && *out ? S_OK : DV_E_FORMATETC;
    }

private:
    COleDataSource* m_owner;
};

COleDataSource::COleDataSource() : m_data(new CData(*this)) {}

COleDataSource::~COleDataSource()
{
    m_data->Forget();
}

void COleDataSource::DelayRenderData(CLIPFORMAT format, const FORMATETC*)
{
    if (std::find(m_formats.begin(), m_formats.end(), format) == m_formats.end())
        m_formats.push_back(format);
}

BOOL COleDataSource::OnRenderGlobalData(FORMATETC*, HGLOBAL*)
{
    return FALSE;
}

bool COleDataSource::Offers(const FORMATETC& format) const
{
    return (format.tymed & TYMED_HGLOBAL) && format.dwAspect == DVASPECT_CONTENT &&
           std::find(m_formats.begin(), m_formats.end(), format.cfFormat) != m_formats.end();
}

CComPtr<IDataObject> COleDataSource::GetDataObject()
{
    return m_data.p;
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, const RECT* startDragRect, COleDropSource* source)
{
    COleDropSource ownSource;
    COleDropSource& dropSource = source ? *source : ownSource;
    dropSource.m_startDrag = startDragRect ? CRect(*startDragRect) : CRect();
    const HWND window = ::GetCapture() ? ::GetCapture() : ::GetActiveWindow();
    if (!std::exchange(dropSource.m_begun, false) && !dropSource.OnBeginDrag(CWnd::FromHandle(window)))
        return DROPEFFECT_NONE;
    dropSource.m_begun = false;

    // OLE may keep the object past this call; it keeps the data's count, not this object.
    const CComPtr<CData> data = m_data;
    // The drop source may be destroyed before the drag ends; its interface may not.
    const CComPtr<IDropSource> held(dropSource.GetInterface());
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(data, held, allowed, &effect);
    return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}
