// The editor's graphic objects, whose values are attributes addressed by number.
// An interface that is handed out carries a reference for the caller.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "gdi/QLength.h"
#include "host/ObjectFactory.h"
#include "services/Errors.h"

class CRowIteratorBands;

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

// The values of attributes and properties. A setter copies the value, but for an image, which it takes over.

struct IQGLBoolValue : IUnknown
{
    virtual CErrorAutoThrow GetValue(bool* value) = 0;
    virtual CErrorAutoThrow SetValueEx(const bool* value) = 0;
};
VELA_INTERFACE_ID(IQGLBoolValue, 0xC40F4B66, 0x9C6A, 0x4BC8, 0x91, 0x28, 0xAB, 0x43, 0xB7, 0xED, 0x4D, 0x1E)

struct IQGLDoubleValue : IUnknown
{
    virtual CErrorAutoThrow GetValue(double* value) = 0;
    virtual CErrorAutoThrow SetValue(const double* value) = 0;
    /// The same value, which the editor takes as a fraction where the plain setter takes the editor's own scale.
    virtual CErrorAutoThrow SetValueEx(const double* value) = 0;
};
VELA_INTERFACE_ID(IQGLDoubleValue, 0x44EE46C8, 0xA6D0, 0x4E8D, 0x9D, 0x5C, 0xEC, 0xD9, 0x78, 0xCE, 0x4C, 0x5C)

struct IQGLStringValue : IUnknown
{
    virtual CErrorAutoThrow GetValue(CString* value) = 0;
    virtual CErrorAutoThrow SetValue(const CString* value) = 0;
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

struct IQGLIntValue : IUnknown
{
    virtual CErrorAutoThrow SetValue(const int* value) = 0;
};
VELA_INTERFACE_ID(IQGLIntValue, 0x7AA95CF5, 0x49FA, 0x4522, 0x88, 0xC3, 0x98, 0x2C, 0xDD, 0xE8, 0x7A, 0xF1)

struct IQGLLengthValue : IUnknown
{
    virtual CErrorAutoThrow SetLength(const CQLength* value) = 0;
};
VELA_INTERFACE_ID(IQGLLengthValue, 0x0DDDF98C, 0xEC67, 0x475E, 0xBC, 0x74, 0xC1, 0x72, 0x8A, 0xAA, 0xD7, 0x55)

/// How a gradient is laid out.
struct SGRADIENTOPTIONS
{
    int value = 0;
    bool firstFlag = false;
    /// The editor then takes no end lengths from the dialog.
    bool secondFlag = false;
};

struct IQGLGradientOptionsValue : IUnknown
{
    virtual CErrorAutoThrow SetValue(const SGRADIENTOPTIONS* value) = 0;
};
VELA_INTERFACE_ID(IQGLGradientOptionsValue, 0x75779648, 0x2564, 0x44C6, 0xA3, 0x77, 0x39, 0x79, 0xEC, 0xC3, 0x26, 0x5F)

struct IQGLImageValue : IUnknown
{
    /// Takes over the image, which was made with new, and leaves the pointer as it was.
    virtual CErrorAutoThrow SetValue(CRowIteratorBands** image) = 0;
};
VELA_INTERFACE_ID(IQGLImageValue, 0x5E4F9A00, 0x631B, 0x4773, 0x80, 0x67, 0x8B, 0xCE, 0x30, 0xF0, 0x2E, 0xF2)

/// One of the editor's graphic objects: a gradient, a pattern, a texture or a group of them, whose values are
/// properties addressed by a key and a group.
struct IQGLObject : IUnknown
{
    /// Null, without a failure, when the object has no such property. The library passes the flags 0.
    virtual CErrorAutoThrow GetProperty(int key, int group, IUnknown** property, int flags) = 0;
    /// The library passes null for both of the last two.
    virtual CErrorAutoThrow Clone(IQGLObject** copy, void* reserved, void* options) = 0;
    virtual CErrorAutoThrow AddChild(IQGLObject* child, bool atEnd) = 0;
    virtual CErrorAutoThrow RemoveAllChildren() = 0;
    /// The name that the editor shows for the object. An editor that names no objects need not answer.
    virtual CErrorAutoThrow SetName(const wchar_t* /*name*/) { return kTeskSuccess; }
};
VELA_INTERFACE_ID(IQGLObject, 0x8D53A1E0, 0x4C2F, 0x4B77, 0x9A, 0x16, 0x2F, 0xE0, 0x83, 0x5B, 0xC4, 0x61)
