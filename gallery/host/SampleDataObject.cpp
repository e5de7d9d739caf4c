#include "gallery/host/SampleDataObject.h"

#include <shlobj.h>

#include <cstring>
#include <vector>

namespace
{
/// Offers one block in one format, and hands out copies of it.
class CSampleData : public IDataObject
{
public:
    CSampleData(CLIPFORMAT format, std::span<const BYTE> block) : m_format(format), m_block(block.begin(), block.end())
    {
    }
    virtual ~CSampleData() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = id == IID_IUnknown || id == IID_IDataObject ? static_cast<IDataObject*>(this) : nullptr;
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (!format || !medium)
            return E_INVALIDARG;
        if (const HRESULT offered = QueryGetData(format); offered != S_OK)
            return offered;
        HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, m_block.size());
        void* bytes = copy ? ::GlobalLock(copy) : nullptr;
        if (!bytes)
        {
            if (copy)
                ::GlobalFree(copy);
            return E_OUTOFMEMORY;
        }
        std::memcpy(bytes, m_block.data(), m_block.size());
        ::GlobalUnlock(copy);
        *medium = {};
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        if (!format)
            return E_INVALIDARG;
        if (format->cfFormat != m_format || !(format->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        if (out)
            out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override
    {
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        FORMATETC offered{m_format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return ::SHCreateStdEnumFmtEtc(1, &offered, formats);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    CLIPFORMAT m_format;
    std::vector<BYTE> m_block;
    ULONG m_references = 0;
};

/// Goes on while the left button is down, drops at its release and gives up at Escape.
class CSampleDropSource : public IDropSource
{
public:
    virtual ~CSampleDropSource() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = id == IID_IUnknown || id == IID_IDropSource ? static_cast<IDropSource*>(this) : nullptr;
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; } // lives on the stack

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keyState) override
    {
        if (escape)
            return DRAGDROP_S_CANCEL;
        return keyState & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    ULONG m_references = 0;
};

std::span<const BYTE> BytesOf(const std::vector<wchar_t>& characters)
{
    return {reinterpret_cast<const BYTE*>(characters.data()), characters.size() * sizeof(wchar_t)};
}
} // namespace

CComPtr<IDataObject> MakeSampleData(CLIPFORMAT format, std::span<const BYTE> block)
{
    return new CSampleData(format, block);
}

CComPtr<IDataObject> MakeFileDropData(std::span<const CString> paths)
{
    // The header, then each name with its end, then the empty name that ends the list.
    std::vector<wchar_t> names;
    for (const CString& path : paths)
        names.insert(names.end(), path.GetString(), path.GetString() + path.GetLength() + 1);
    names.push_back(L'\0');

    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<BYTE> block(sizeof header);
    std::memcpy(block.data(), &header, sizeof header);
    const std::span<const BYTE> nameBytes = BytesOf(names);
    block.insert(block.end(), nameBytes.begin(), nameBytes.end());
    return MakeSampleData(CF_HDROP, block);
}

CComPtr<IDataObject> MakeTextData(const CString& text)
{
    std::vector<wchar_t> characters(text.GetString(), text.GetString() + text.GetLength() + 1);
    return MakeSampleData(CF_UNICODETEXT, BytesOf(characters));
}

DWORD DragSampleData(IDataObject* data, DWORD allowed)
{
    CSampleDropSource source;
    DWORD effect = DROPEFFECT_NONE;
    if (::DoDragDrop(data, &source, allowed, &effect) != DRAGDROP_S_DROP)
        return DROPEFFECT_NONE;
    return effect;
}
