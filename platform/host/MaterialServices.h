// The editor's material and colour editors, its colour mapping, and the rendering of its materials.
#pragma once

#include "gdi/QGeometry.h"
#include "gdi/RowIterator.h"
#include "host/Material.h"
#include "host/Rendering.h"

class CWnd;

/// The document's colour mode. Its values are the editor's; the library hands them on.
enum class EColorMode : int
{
    Default = 0,
};

/// What the editor does for a material window. The editors return whether they changed what they were given.
struct IMaterialServices : IUnknown
{
    virtual CErrorAutoThrow NotifyDropperColor(COLORREF colour) = 0;
    /// May replace the material held in *material.
    virtual bool EditMaterial(IQGLMaterial** material, CWnd* parent, EColorMode mode, bool unused) = 0;
    virtual bool EditColor(COLORREF* colour, CWnd* parent, EColorMode mode, bool colourMatchingOff) = 0;
    virtual bool EditMaterialEx(IQGLMaterial** material, CWnd* parent, EColorMode mode) = 0;
    virtual bool EditColorEx(COLORREF* colour, CWnd* parent, EColorMode mode, bool colourMatchingOff) = 0;
    /// May rewrite both the index and the colour.
    virtual bool EditPaletteColor(int* index, COLORREF* colour, CWnd* parent, EColorMode mode,
                                  bool colourMatchingOff) = 0;
    virtual int ColorToPaletteIndex(COLORREF colour, EColorMode mode) = 0;
    virtual void PaletteIndexToColor(int index, COLORREF* colour, EColorMode mode) = 0;
    /// The colour that the document can hold.
    virtual COLORREF MatchColor(COLORREF colour, EColorMode mode) = 0;
    /// Whether the right button opens no material editor.
    virtual bool RightEditDisabled() = 0;
};
VELA_INTERFACE_ID(IMaterialServices, 0x7B31C0E2, 0x55D4, 0x4A8F, 0x9E, 0x06, 0x2C, 0x71, 0xB8, 0x4D, 0x13, 0xA9)
