// What the editor paints with.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "services/Errors.h"

/// A gradient, pattern or texture that a material is made of.
struct IQGLMaterialPart : IUnknown
{
    virtual CErrorAutoThrow GetName(CString* name) = 0;
};
VELA_INTERFACE_ID(IQGLMaterialPart, 0x6F0C52D4, 0x91B7, 0x4E3A, 0x8D, 0x25, 0x7A, 0x14, 0xC9, 0x3E, 0x60, 0xB8)

/// A solid colour, mixed paint, a gradient or a pattern, with or without a texture over it.
/// A part that is handed out carries a reference for the caller.
struct IQGLMaterial : IUnknown
{
    virtual CErrorAutoThrow SetColor(COLORREF colour) = 0;
    virtual void GetColor(COLORREF* colour) = 0;
    /// Whether it accepts a picked colour although it is not a solid colour.
    virtual bool TakesColor() = 0;
    virtual bool IsSolidColor() = 0;
    /// Whether a solid colour looks other than a plain fill.
    virtual bool NeedsRendering() = 0;

    /// Mixed paint: a small block of colours.
    virtual bool IsColorSetKind() = 0;
    /// The colours are 0x00RRGGBB, row by row, and last until the material changes. In uniform paint the first
    /// stands for them all.
    virtual void GetColorSet(const DWORD** colours, bool* uniform, int* width, int* height) = 0;

    /// A gradient.
    virtual bool IsNamedKind1() = 0;
    /// A pattern.
    virtual bool IsNamedKind2() = 0;
    /// The gradient or the pattern.
    virtual CErrorAutoThrow GetNamedPart(IQGLMaterialPart** part) = 0;

    /// The texture.
    virtual bool HasSecondPart() = 0;
    virtual CErrorAutoThrow GetSecondPart(IQGLMaterialPart** part) = 0;
};
VELA_INTERFACE_ID(IQGLMaterial, 0x2A726F1D, 0x0AEC, 0x47D1, 0xB5, 0x86, 0x20, 0x13, 0xB5, 0x56, 0xCD, 0x2D)
