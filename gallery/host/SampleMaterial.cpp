/*
 * Implements materials whose kind, name and texture are fixed by the factory methods, while
 * SetColor may replace the colours. Single colours come in and go out as COLORREF but are kept
 * with red and blue swapped, so GetColorSet can hand out the stored row without converting it.
 * Names leave as small part objects. Render draws into a canvas of its own and returns the image.
 */
#include "gallery/host/SampleMaterial.h"

#include "gallery/host/SampleSwatches.h"
#include "gdi/canvas/QDC.h"

#include <algorithm>

namespace
{
class CNamedPart : public THostObject<IQGLMaterialPart>
{
public:
    explicit CNamedPart(const CString& name) : m_name(name) {}

    CErrorAutoThrow GetName(CString* name) override
    {
        *name = m_name;
        return kTeskSuccess;
    }

private:
    CString m_name;
};

// Gives the caller a new part that it must release, since Detach passes the reference on. Without
// a name the pointer is null and the result is kTeskMissingObject.
CErrorAutoThrow HandOutPart(const std::optional<CString>& name, IQGLMaterialPart** part)
{
    *part = name ? CComPtr<IQGLMaterialPart>(new CNamedPart(*name)).Detach() : nullptr;
    return name ? kTeskSuccess : kTeskMissingObject;
}

/// The colour of a material that has none.
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The swap is its own inverse, so it serves both storing and reading: RGB(0x11, 0x22, 0x33) is
// 0x00332211 and becomes 0x00112233.
DWORD SwapRedAndBlue(DWORD colour)
{
    return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
}
} // namespace

CSampleMaterial::CSampleMaterial(EKind kind, std::vector<DWORD> colours, const std::optional<CString>& name,
                                 const Texture& texture)
    : m_kind(kind), m_colours(std::move(colours)), m_name(name), m_texture(texture)
{
}

CComPtr<IQGLMaterial> CSampleMaterial::Solid(COLORREF colour, const Texture& texture)
{
    return new CSampleMaterial(EKind::Solid, {SwapRedAndBlue(colour)}, {}, texture);
}

CComPtr<IQGLMaterial> CSampleMaterial::MixedPaint(std::vector<DWORD> colours, const Texture& texture)
{
    return new CSampleMaterial(EKind::MixedPaint, std::move(colours), {}, texture);
}

CComPtr<IQGLMaterial> CSampleMaterial::Gradient(const CString& name, const Texture& texture)
{
    return new CSampleMaterial(EKind::Gradient, {}, name, texture);
}

CComPtr<IQGLMaterial> CSampleMaterial::Pattern(const CString& name, const Texture& texture)
{
    return new CSampleMaterial(EKind::Pattern, {}, name, texture);
}

CComPtr<IQGLMaterial> CSampleMaterial::Transparent()
{
    return new CSampleMaterial(EKind::Transparent, {}, {}, {});
}

CErrorAutoThrow CSampleMaterial::SetColor(COLORREF colour)
{
    if (!IsSolidColor() && !TakesColor())
        return kTeskBadArgument;
    // A mixed paint loses its whole row here and goes on as a row of one colour; its kind stays.
    m_colours = {SwapRedAndBlue(colour)};
    return kTeskSuccess;
}

void CSampleMaterial::GetColor(COLORREF* colour)
{
    *colour = m_colours.empty() ? kBlack : SwapRedAndBlue(m_colours.front());
}

// The pointer leads into m_colours, so it must not be kept past a SetColor or the material's end.
// A single colour counts as uniform; an empty row does not, and has width 0.
void CSampleMaterial::GetColorSet(const DWORD** colours, bool* uniform, int* width, int* height)
{
    *colours = m_colours.data();
    *uniform = !m_colours.empty() && std::ranges::adjacent_find(m_colours, std::not_equal_to()) == m_colours.end();
    *width = static_cast<int>(m_colours.size());
    *height = 1;
}

CErrorAutoThrow CSampleMaterial::GetNamedPart(IQGLMaterialPart** part)
{
    return HandOutPart(m_name, part);
}

CErrorAutoThrow CSampleMaterial::GetSecondPart(IQGLMaterialPart** part)
{
    return HandOutPart(m_texture, part);
}

CErrorAutoThrow CSampleMaterial::GetChild(int, IUnknown** child)
{
    *child = nullptr;
    return kTeskMissingObject;
}

CErrorAutoThrow CSampleMaterial::GetObject(IUnknown** object)
{
    *object = static_cast<IQGLMaterial*>(this);
    // The caller receives a reference of its own to this same object.
    AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleMaterial::Render(CRowIterator* target, const SQRECT* rect, void*, bool, bool, VQGLRenderContext*,
                                        int)
{
    const CRect area = rect->ToRect();
    CQDC canvas;
    if (const TeskErrorCode made = canvas.SetDeviceSize(area.Width(), area.Height()); made != kTeskSuccess)
        return made;
    // Drawing starts at the origin, so the image has the rectangle's size whatever its position.
    DrawSampleMaterial(this, canvas, CRect(CPoint(), area.Size()));
    *target = canvas.GetCanvasImage();
    return kTeskSuccess;
}
