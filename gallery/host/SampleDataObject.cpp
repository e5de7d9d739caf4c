/*
 * Builds OLE data objects around a copied block of bytes and drags them. MakeFileDropData and
 * MakeTextData lay out their bytes and go through MakeSampleData, so one class serves both;
 * DragSampleData runs a drag to its end before it returns.
 */
#include "gallery/host/SampleDataObject.h"

#include "framework/OleDataSource.h"

#include <shlobj.h>

#include <cstring>
#include <vector>

namespace
{
/// Offers one block in one format, and hands out copies of it.
class CSampleData : public CGlobalDataObject
{
public:
    CSampleData(CLIPFORMAT format, std::span<const BYTE> block) : m_format(format), m_block(block.begin(), block.end())
    {
    }

protected:
    bool Offers(const FORMATETC& format) const override
    {
        return format.cfFormat == m_format && (format.tymed & TYMED_HGLOBAL);
    }
    std::vector<CLIPFORMAT> OfferedFormats() const override { return {m_format}; }
    HRESULT Render(const FORMATETC&, HGLOBAL* out) override
    {
        // Each call allocates a new block, since its receiver may free what it gets; a block that
        // cannot be locked is freed here and `out` stays unset.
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
        *out = copy;
        return S_OK;
    }

private:
    CLIPFORMAT m_format;
    std::vector<BYTE> m_block;
};

/// Goes on while the left button is down, drops at its release and gives up at Escape.
class CSampleDropSource : public COleDropSource
{
public:
    SCODE QueryContinueDrag(BOOL escape, DWORD keyState) override
    {
        // Escape counts first, so it cancels even when the button is already up.
        if (escape)
            return DRAGDROP_S_CANCEL;
        return keyState & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
};

std::span<const BYTE> BytesOf(const std::vector<wchar_t>& characters)
{
    // Borrows the characters: the vector must live until MakeSampleData has copied them.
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
    // The + 1 takes in each name's null. "a" and "bc" give 2 + 3 + 1 = 6 characters, 12 bytes
    // after the 20 of the header.
    for (const CString& path : paths)
        names.insert(names.end(), path.GetString(), path.GetString() + path.GetLength() + 1);
    names.push_back(L'\0');

    DROPFILES header{};
    // The names' distance from the start of the block.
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
    // A cancelled or failed drag gives no effect, whatever OLE left in `effect`. The thread needs
    // OleInitialize first.
    if (::DoDragDrop(data, source.GetInterface(), allowed, &effect) != DRAGDROP_S_DROP)
        return DROPEFFECT_NONE;
    return effect;
}
