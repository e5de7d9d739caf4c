#pragma once

#include "gallery/host/HostObject.h"
#include "host/FileUtility.h"

/// Reads whatever the system has a decoder for (PNG, JPEG, BMP, GIF, TIFF), on any thread that uses COM.
class CSampleFileUtility final : public THostObject<IFileUtility>
{
public:
    /// A file's grey, palette or 16-bit format is kept; others give Rgb24, or Rgba32 if they can be transparent.
    /// Gives kTeskFileNotFound for a file that cannot be opened and kTeskBadArgument for one that holds no picture, and
    /// then leaves the image as it was.
    CErrorAutoThrow ReadImageFile(const wchar_t* path, CRowIterator& image, int, void*, void*, bool, void*, void*, bool,
                                  bool, bool) override;
};

inline CComPtr<IFileUtility> MakeFileUtility()
{
    return new CSampleFileUtility;
}
