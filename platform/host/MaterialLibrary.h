// The editor's stores of gradients, patterns and textures, and its open images.
#pragma once

#include "host/GraphicObjects.h"

/// Fills graphic objects from the editor's materials. Not counted: the editor keeps it.
class VMaterialLibrary
{
public:
    virtual ~VMaterialLibrary() = default;
    /// Fills the object from the cached resource at that index.
    virtual CErrorAutoThrow LoadResource(int index, IQGLObject* object) = 0;
    virtual CErrorAutoThrow LoadResourceByName(const CString* name, IQGLObject* object) = 0;
    /// Fills the object from one of the images that are open in the editor.
    virtual CErrorAutoThrow LoadOpenImage(int index, IQGLObject* object, bool flag) = 0;
    virtual CErrorAutoThrow GetOpenImageName(int index, CString* name) = 0;
    /// Reads the stores again; what `what` selects is the editor's.
    virtual CErrorAutoThrow Refresh(int what) = 0;
};

struct IMaterialManager : IUnknown
{
    /// May give null.
    virtual CErrorAutoThrow GetMaterialLibrary(VMaterialLibrary** library) = 0;
};
VELA_INTERFACE_ID(IMaterialManager, 0x9E27B5C1, 0x60D4, 0x4F3A, 0xA8, 0x5B, 0x1C, 0x7D, 0xE2, 0x49, 0x06, 0xB3)
