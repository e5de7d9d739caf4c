// How the editor makes its graphic objects and draws them.
#pragma once

#include "gdi/QGeometry.h"
#include "host/GraphicObjects.h"
#include "host/ObjectFactory.h"

class CQDC;
class CRowIterator;

/// What the editor's renderers draw through. Whoever makes one owns it.
class VQGLRenderContext
{
public:
    virtual ~VQGLRenderContext() = default;
    /// The vector context that the next renderings draw on; it must outlive them. The library passes the flags 0.
    virtual CErrorAutoThrow AttachDC(CQDC* dc, int flags) = 0;
};

/// Not counted: the editor keeps it.
class VQGLRenderContextFactory
{
public:
    virtual ~VQGLRenderContextFactory() = default;
    /// The caller owns the new context. The library passes the flags 0.
    virtual CErrorAutoThrow CreateRenderContext(VQGLRenderContext** context, int flags) = 0;
};

/// Queried from a graphic object that can draw itself, and from a material that is more than a plain fill.
struct IQGLRenderer : IUnknown
{
    /// Draws the object over the rectangle: into the target, which it makes, or, without one, on the vector context
    /// that the render context is attached to, whose canvas it makes. The library passes null for `reserved`, true
    /// for both flags and 0 for the last.
    virtual CErrorAutoThrow Render(CRowIterator* target, const SQRECT* rect, void* reserved, bool antialias,
                                   bool opaque, VQGLRenderContext* context, int flags) = 0;
};
VELA_INTERFACE_ID(IQGLRenderer, 0x1DADBCFC, 0xDA8A, 0x47D8, 0xBA, 0x63, 0x31, 0xA7, 0xEF, 0xC9, 0x1D, 0xD2)
