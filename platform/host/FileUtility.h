#pragma once

#include "framework/ComPtr.h"
#include "gdi/RowIterator.h"

/// The way of reading that the library asks for.
constexpr int kImageReadMode = 3;

/// The editor's reader of picture files.
struct IFileUtility : IUnknown
{
    /// Reads the file into the image. What the arguments after the image select is the editor's own affair; the library
    /// always passes these defaults.
    virtual CErrorAutoThrow ReadImageFile(const wchar_t* path, CRowIterator& image, int mode = kImageReadMode,
                                          void* = nullptr, void* = nullptr, bool = false, void* = nullptr,
                                          void* = nullptr, bool = false, bool = false, bool = false) = 0;
};
VELA_INTERFACE_ID(IFileUtility, 0x6B2E91D4, 0x37AC, 0x4F08, 0x9C, 0x51, 0xE4, 0x0D, 0x7A, 0x83, 0xB6, 0x2F)
