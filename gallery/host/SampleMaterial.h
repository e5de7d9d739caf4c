/*
 * Declares one class for five kinds of material, which is at once the material, its object group
 * and its renderer. The kind, set once by a factory method, decides what the query methods answer
 * and which of the colours and the name are filled. A texture is independent of the kind and is
 * reported as the second part.
 */
#pragma once

#include "gallery/host/HostObject.h"
#include "host/Material.h"
#include "host/MaterialServices.h"
#include "host/ObjectFactory.h"

#include <optional>
#include <vector>

/// The sample editor's materials. A material is its own graphic object, and draws itself.
class CSampleMaterial : public THostObject<IQGLMaterial, IQGLObjectGroup, IQGLRenderer>
{
public:
    /// The name of a texture over the material, if it has one.
    using Texture = std::optional<CString>;

    // Takes a COLORREF and converts it, where MixedPaint expects its colours in the stored byte
    // order.
    static CComPtr<IQGLMaterial> Solid(COLORREF colour, const Texture& texture = {});
    /// One row of colours as 0x00RRGGBB.
    static CComPtr<IQGLMaterial> MixedPaint(std::vector<DWORD> colours, const Texture& texture = {});
    static CComPtr<IQGLMaterial> Gradient(const CString& name, const Texture& texture = {});
    static CComPtr<IQGLMaterial> Pattern(const CString& name, const Texture& texture = {});
    /// Paints nothing.
    static CComPtr<IQGLMaterial> Transparent();

    CErrorAutoThrow SetColor(COLORREF colour) override;
    void GetColor(COLORREF* colour) override;
    // SetColor accepts a colour if this or IsSolidColor is true; the two are never true together.
    bool TakesColor() override { return IsColorSetKind(); }
    bool IsSolidColor() override { return m_kind == EKind::Solid; }
    // The texture alone decides: a gradient or pattern without one answers false.
    bool NeedsRendering() override { return HasSecondPart(); }
    bool IsColorSetKind() override { return m_kind == EKind::MixedPaint; }
    void GetColorSet(const DWORD** colours, bool* uniform, int* width, int* height) override;
    bool IsNamedKind1() override { return m_kind == EKind::Gradient; }
    bool IsNamedKind2() override { return m_kind == EKind::Pattern; }
    CErrorAutoThrow GetNamedPart(IQGLMaterialPart** part) override;
    bool HasSecondPart() override { return m_texture.has_value(); }
    CErrorAutoThrow GetSecondPart(IQGLMaterialPart** part) override;

    int GetChildCount() override { return 0; }
    CErrorAutoThrow GetChild(int index, IUnknown** child) override;
    CErrorAutoThrow GetObject(IUnknown** object) override;

    CErrorAutoThrow Render(CRowIterator* target, const SQRECT* rect, void*, bool, bool, VQGLRenderContext*,
                           int) override;

private:
    enum class EKind
    {
        Transparent,
        Solid,
        MixedPaint,
        Gradient,
        Pattern
    };

    CSampleMaterial(EKind kind, std::vector<DWORD> colours, const std::optional<CString>& name, const Texture& texture);

    EKind m_kind;
    // One entry for Solid, the given row for MixedPaint and empty for the other kinds, for which
    // GetColor answers black.
    std::vector<DWORD> m_colours; ///< 0x00RRGGBB
    // Set for Gradient and Pattern; for the other kinds GetNamedPart returns kTeskMissingObject.
    std::optional<CString> m_name;
    Texture m_texture;
};
