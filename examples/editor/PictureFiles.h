// Reading the user's pictures, which the library leaves to the editor. Copy it into a host as it is.
#pragma once

#include "host/FileUtility.h"
#include "services/Unknown.h"

/// Reads BMP, PNG, JPEG and whatever else the system has a decoder for, through the Windows Imaging Component, on a
/// thread that has COM. A picture that can be transparent gives Rgba32, any other Rgb24.
class CPictureFiles final : public TUnknownVelaImpl<IFileUtility>
{
public:
    /// kTeskFileNotFound for a file that cannot be opened and kTeskBadArgument for one that holds no picture; the
    /// image is then left as it was.
    CErrorAutoThrow ReadImageFile(const wchar_t* path, CRowIterator& image, int, void*, void*, bool, void*, void*, bool,
                                  bool, bool) override;

private:
    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }
};
