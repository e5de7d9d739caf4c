/*
 * Carries a material from a drag to a swatch grid of the same process. DragMaterial records the
 * pointer in s_draggedMaterial, offers its decimal text as delayed data and runs the OLE loop; the
 * drop target's callbacks in this process run inside that loop. OnDrop reads the number back and
 * only compares it with the recorded pointer, so the grid is handed the recorded pointer and never
 * one made from clipboard text.
 */
#include "colour/materials/MaterialDragDrop.h"

#include "colour/materials/SwatchGridWnd.h"

#include <cwchar>

namespace
{
// The name identifies the format across the whole system, so another process that registers it
// gets the same id and can offer such data too.
constexpr const wchar_t* kFormatName = L"Tesk Material Clipboard Format";
/// What the editor's factory makes for a material.
constexpr int kMaterialObjectType = 42;

/// The material of the drag that runs in this process, if one does. Drags do not nest: OLE runs one at a time.
IQGLMaterial* s_draggedMaterial = nullptr;

CSwatchGridWnd* AsSwatchGrid(CWnd* window)
{
    return window && window->IsKindOf(RUNTIME_CLASS(CSwatchGridWnd)) ? static_cast<CSwatchGridWnd*>(window) : nullptr;
}

/// The characters of a locked block, no further than its size and its first NUL.
std::wstring_view TextWithin(const wchar_t* text, SIZE_T bytes)
{
    // An odd trailing byte is dropped: 5 bytes hold 2 characters. The block's size is the limit,
    // because a terminator may be missing.
    const size_t most = bytes / sizeof(wchar_t);
    size_t length = 0;
    while (length < most && text[length] != L'\0')
        ++length;
    return {text, length};
}

std::optional<LONGLONG> ParseDecimal(std::wstring_view text)
{
    const bool negative = !text.empty() && text.front() == L'-';
    if (negative)
        text.remove_prefix(1);
    // A lone minus sign is refused here. Nineteen digits are enough for any signed 64-bit number
    // and stay below 2^64, so the sum in the loop cannot overflow; leading zeros count towards the
    // limit.
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    ULONGLONG magnitude = 0;
    for (wchar_t digit : text)
    {
        if (digit < L'0' || digit > L'9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<ULONGLONG>(digit - L'0');
    }
    // The negative side reaches one further, to 2^63.
    const ULONGLONG limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    if (magnitude > limit)
        return std::nullopt;
    // Negated while unsigned, where wrapping is defined; negating 2^63 as a signed number would
    // overflow.
    return negative ? static_cast<LONGLONG>(0 - magnitude) : static_cast<LONGLONG>(magnitude);
}
} // namespace

CLIPFORMAT MaterialClipboardFormat()
{
    // Registering the same name again returns the same id, and registered ids fit in the 16 bits
    // of CLIPFORMAT.
    return static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(kFormatName));
}

CString MaterialText(const IQGLMaterial* material)
{
    return CString::Formatted(L"%lld", static_cast<long long>(reinterpret_cast<INT_PTR>(material)));
}

std::optional<LONGLONG> ReadMaterialNumber(HGLOBAL block)
{
    const auto* text = static_cast<const wchar_t*>(block ? ::GlobalLock(block) : nullptr);
    if (!text)
        return std::nullopt;
    // Parsed before the unlock, since the view points into the block; the result is a plain number
    // that outlives it.
    const auto number = ParseDecimal(TextWithin(text, ::GlobalSize(block)));
    ::GlobalUnlock(block);
    return number;
}

// The data source -----------------------------------------------------------------------------------------------

CMatDataSource::CMatDataSource() : m_format(MaterialClipboardFormat()) {}

void CMatDataSource::SetMaterialText(const wchar_t* text)
{
    // The text is kept before the format is offered, because rendering takes it from here later.
    m_text = text;
    DelayRenderData(m_format);
}

BOOL CMatDataSource::OnRenderGlobalData(FORMATETC* format, HGLOBAL* out)
{
    if (!format || !out || format->cfFormat != m_format)
        return FALSE;
    const SIZE_T bytes = (static_cast<SIZE_T>(m_text.GetLength()) + 1) * sizeof(wchar_t);
    // The holder frees the block on an early return. After release the caller owns it.
    CUniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
    auto* text = static_cast<wchar_t*>(block ? ::GlobalLock(block.get()) : nullptr);
    if (!text)
        return FALSE;
    std::wmemcpy(text, m_text.GetString(), static_cast<size_t>(m_text.GetLength()) + 1);
    ::GlobalUnlock(block.get());
    *out = block.release();
    return TRUE;
}

SCODE CMatDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// The drop target -----------------------------------------------------------------------------------------------

CMatDropTarget::CMatDropTarget() : m_format(MaterialClipboardFormat()) {}

// Checks only that the format is there, not the number, so a material from another process is
// still shown as a move and is refused at the drop.
DROPEFFECT CMatDropTarget::Hover(CWnd* window, COleDataObject* data, CPoint point)
{
    if (!data || !data->IsDataAvailable(m_format))
        return DROPEFFECT_NONE;
    if (CSwatchGridWnd* grid = AsSwatchGrid(window))
        grid->OnSwatchDragOver(point);
    return DROPEFFECT_MOVE;
}

DROPEFFECT CMatDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD, CPoint point)
{
    return Hover(window, data, point);
}

DROPEFFECT CMatDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD, CPoint point)
{
    return Hover(window, data, point);
}

void CMatDropTarget::OnDragLeave(CWnd* window)
{
    if (CSwatchGridWnd* grid = AsSwatchGrid(window))
        grid->SetDragState(false);
}

BOOL CMatDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT, CPoint point)
{
    if (!data || !data->IsDataAvailable(m_format))
        return FALSE;
    CSwatchGridWnd* grid = AsSwatchGrid(window);
    if (!grid)
        return TRUE;
    // The holder keeps the block for the length of this call, which covers the reading below.
    const CUniqueGlobal block = data->GetGlobalData(m_format);
    const auto number = ReadMaterialNumber(block.get());
    // Only the material of our own running drag is a pointer here; any other number came from elsewhere.
    if (!number || !s_draggedMaterial || *number != reinterpret_cast<INT_PTR>(s_draggedMaterial))
        return FALSE;
    grid->OnSwatchDrop(s_draggedMaterial, point);
    return TRUE;
}

// Starting a drag -----------------------------------------------------------------------------------------------

CComPtr<IQGLMaterial> MaterialForSolidColourDrag(IObjectFactory* factory, COLORREF colour)
{
    if (!factory)
        return nullptr;
    CComPtr<IUnknown> object;
    factory->CreateObject(kMaterialObjectType, &object);
    // The factory returns a plain IUnknown. An object without the material interface leaves this
    // pointer null, and so the result.
    CComQIPtr<IQGLMaterial> material(object.p);
    if (material)
        material->SetColor(colour);
    return material;
}

CComPtr<IQGLMaterial> MaterialForDrag(IQGLMaterial* material)
{
    // A null material also gives a null access pointer, so one test covers both cases.
    const CComQIPtr<IQGLObjectAccess> access(material);
    if (!access)
        return nullptr;
    CComPtr<IUnknown> object;
    access->GetObject(&object);
    return CComQIPtr<IQGLMaterial>(object.p);
}

DROPEFFECT DragMaterial(CWnd& window, IQGLMaterial* material, CMatDropSource& source)
{
    // A second drag is refused while one runs, since there is room to record only one material.
    if (!material || s_draggedMaterial)
        return DROPEFFECT_NONE;
    CMatDataSource data;
    data.SetMaterialText(MaterialText(material));
    // Declared before the scoped value so that it is destroyed after it: the recorded pointer is
    // withdrawn first and the reference released next, and s_draggedMaterial never names a
    // released object.
    const CComPtr<IQGLMaterial> held(material);
    const TScopedValue dragged(s_draggedMaterial, material);
    CRect client = window.GetClientRect();
    // The drag's start rectangle is expected in screen coordinates.
    window.ClientToScreen(&client);
    if (!source.OnBeginDrag(&window))
        return DROPEFFECT_NONE;
    return data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &client, &source);
}
