// How the library asks the editor for new graphic objects, and reaches the object behind one of its parts.
#pragma once

#include "framework/ComPtr.h"
#include "services/Errors.h"

/// Makes the editor's graphic objects by type: 5 a gradient, 10 a pattern, 42 a material, 43 a texture. The object
/// carries a reference for the caller; ask it for the interface that its type has (IQGLObject for all but a material).
struct IObjectFactory : IUnknown
{
    virtual CErrorAutoThrow CreateObject(int type, IUnknown** object) = 0;
};
VELA_INTERFACE_ID(IObjectFactory, 0x5D2B8E41, 0x0C7A, 0x4F96, 0xB3, 0x18, 0x6E, 0xA2, 0x49, 0xD0, 0x7C, 0x15)
/// The name under which material windows take the factory.
using VQGLObjectFactory = IObjectFactory;

/// An object that holds others, or stands for one: a gradient lists its stops as children, and a material hands out
/// its graphic object with GetObject. Whatever is handed out carries a reference for the caller.
struct IQGLObjectGroup : IUnknown
{
    virtual int GetChildCount() = 0;
    virtual CErrorAutoThrow GetChild(int index, IUnknown** child) = 0;
    virtual CErrorAutoThrow GetObject(IUnknown** object) = 0;
};
VELA_INTERFACE_ID(IQGLObjectGroup, 0x1C66826F, 0x3370, 0x4AF8, 0xA4, 0xC8, 0x18, 0x96, 0xE1, 0xEF, 0xF3, 0x26)
using IQGLObjectAccess = IQGLObjectGroup;
