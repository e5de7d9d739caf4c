// The editor's graphic objects, whose values are attributes addressed by number.
// An interface that is handed out carries a reference for the caller.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "services/Errors.h"

struct IQGLAttribute : IUnknown
{
    virtual int GetKey() = 0;
    /// The value object, which is queried for one of the value interfaces below. May be null.
    virtual CErrorAutoThrow GetValue(IUnknown** value) = 0;
};
VELA_INTERFACE_ID(IQGLAttribute, 0x3E8D1C57, 0x6A24, 0x4F9B, 0x8B, 0x03, 0xD4, 0x71, 0x2C, 0xE6, 0x95, 0x5A)

/// An object with attributes, such as a line style or one of its caps.
struct IQGLAttributeHolder : IUnknown
{
    /// Null, without a failure, when the object has no such attribute. The library passes the flags 2.
    virtual CErrorAutoThrow GetAttribute(int key, int flags, IQGLAttribute** attribute) = 0;
};
VELA_INTERFACE_ID(IQGLAttributeHolder, 0xA7C05E13, 0x92D8, 0x4B46, 0x9E, 0x6F, 0x18, 0xB3, 0x5A, 0x04, 0xD7, 0x21)

struct IQGLBoolValue : IUnknown
{
    virtual CErrorAutoThrow GetValue(bool* value) = 0;
};
VELA_INTERFACE_ID(IQGLBoolValue, 0xC40F4B66, 0x9C6A, 0x4BC8, 0x91, 0x28, 0xAB, 0x43, 0xB7, 0xED, 0x4D, 0x1E)

struct IQGLDoubleValue : IUnknown
{
    virtual CErrorAutoThrow GetValue(double* value) = 0;
};
VELA_INTERFACE_ID(IQGLDoubleValue, 0x44EE46C8, 0xA6D0, 0x4E8D, 0x9D, 0x5C, 0xEC, 0xD9, 0x78, 0xCE, 0x4C, 0x5C)

struct IQGLStringValue : IUnknown
{
    virtual CErrorAutoThrow GetValue(CString* value) = 0;
};
VELA_INTERFACE_ID(IQGLStringValue, 0x594C5F4A, 0x73DF, 0x4F27, 0x8A, 0x4C, 0x75, 0xC0, 0x1F, 0x6C, 0xA0, 0x26)

/// A line's cap: an object whose attributes give its name and its two scales.
struct IQGLLineCapValue : IUnknown
{
    /// May give null.
    virtual CErrorAutoThrow GetCap(IQGLAttributeHolder** cap) = 0;
};
VELA_INTERFACE_ID(IQGLLineCapValue, 0x6C0033CC, 0xC01E, 0x4FFE, 0x8E, 0x5F, 0x70, 0x59, 0xDC, 0x94, 0x06, 0x9A)

/// A line's dash pattern: dash and gap lengths alternately, starting with a dash.
struct IQGLDashValue : IUnknown
{
    virtual int GetCount() = 0;
    virtual CErrorAutoThrow GetValue(int index, double* value) = 0;
};
VELA_INTERFACE_ID(IQGLDashValue, 0x51983618, 0xDDD2, 0x46E3, 0xBB, 0xDD, 0xA0, 0x5D, 0xDE, 0x50, 0x7C, 0x3B)
