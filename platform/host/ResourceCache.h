// What the editor's cache knows of a stored brush, gradient, pattern or other resource.
#pragma once

#include "framework/ComPtr.h"
#include "services/Errors.h"

class CRowIterator;

/// The file that a cached resource came from.
struct ICacheableObjectSource : IUnknown
{
    virtual CString GetFileName() = 0;
    /// The default category. The context is the cache's own.
    virtual CString GetCategory(void* context) = 0;
    virtual ~ICacheableObjectSource() = default;
};
VELA_INTERFACE_ID(ICacheableObjectSource, 0x3C9E0B71, 0x52AF, 0x4D18, 0xA6, 0x4B, 0x90, 0x2D, 0x7F, 0xE1, 0x6C, 0x83)

/// Only the editor calls one; the library counts its references.
struct ICacheableObjectEnumerator : IUnknown
{
    virtual ~ICacheableObjectEnumerator() = default;
};
VELA_INTERFACE_ID(ICacheableObjectEnumerator, 0xD8427E5A, 0x1B63, 0x49C7, 0x85, 0xF0, 0x3E, 0xA9, 0x14, 0xB7, 0x28,
                  0x6D)

struct ICacheableObject : IUnknown
{
    /// The three strings that identify the resource.
    virtual CErrorAutoThrow GetIDStrings(ICacheableObjectSource* file, CString* id1, CString* id2, CString* id3) = 0;
};
VELA_INTERFACE_ID(ICacheableObject, 0x71F3A8C2, 0xE40D, 0x4A95, 0xBC, 0x17, 0x68, 0x5B, 0xD2, 0x09, 0x4E, 0xFA)

struct ICacheableThumbnail : ICacheableObject
{
    /// Borrowed from the cache.
    virtual CRowIterator* GetThumbnail() = 0;
    virtual ~ICacheableThumbnail() = default;
};
VELA_INTERFACE_ID(ICacheableThumbnail, 0x9A06D41E, 0x7C2B, 0x4F53, 0x93, 0xE8, 0xC1, 0x46, 0x0A, 0x7D, 0xB5, 0x32)
