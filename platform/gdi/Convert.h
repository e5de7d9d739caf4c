// Conversions from one image to another. Each takes a status block or null, and makes new pixels for the destination,
// which may be the source. After a failure or a stop (kTeskAborted) the destination is as it was.
#pragma once

#include "framework/Gdi.h"
#include "gdi/Color.h"
#include "gdi/RowIterator.h"
#include "gdi/StatusControl.h"

/// Shrinks by averaging the area that each new pixel covers, and enlarges by linear interpolation. A pixel lends
/// colour in proportion to its alpha. The format stays, except that a palette image becomes Rgb24.
VELA_PLATFORM_API CErrorAutoThrow LinearResample(CStatusControl* status, const CRowIteratorBands& source,
                                                 CRowIteratorBands& destination, int width, int height);

/// Into any format without a palette. One without alpha drops the alpha.
VELA_PLATFORM_API CErrorAutoThrow ConvertPixelFormat(CStatusControl* status, const CRowIteratorBands& source,
                                                     CRowIteratorBands& destination, EQPixelFormat format);

/// Into grey, keeping alpha and 16-bit channels.
VELA_PLATFORM_API CErrorAutoThrow GreyScaleDIB(CStatusControl* status, const CRowIteratorBands& source,
                                               CRowIteratorBands& destination, const SColorSpecRGB& space = {});

/// To 4 or 8 bits with the same palette, or to 24 (32 if there is alpha to keep). The source must not be deeper.
VELA_PLATFORM_API CErrorAutoThrow IncreaseMaxColors(CStatusControl* status, const CRowIteratorBands& source,
                                                    CRowIteratorBands& destination, int bitsPerPixel);

/// Into Palette8, by ordered dithering to a fixed palette. Palette and grey images fit as they are.
VELA_PLATFORM_API CErrorAutoThrow DitherDIBQuick8(CStatusControl* status, const CRowIteratorBands& source,
                                                  CRowIteratorBands& destination);

/// Whether the format is a grey one; a palette image is not, whatever its entries.
inline bool IsDIBGreyScaled(const CRowIteratorBands& image)
{
    return image.GetPixelFormat().IsGrey();
}

/// The palette to realise for drawing the image: its own, or else the one that DitherDIBQuick8 uses. The caller
/// deletes it. Null for an image without a picture.
VELA_PLATFORM_API HPALETTE MakePalFromDIB(const CRowIteratorBands& image);
VELA_PLATFORM_API std::unique_ptr<CPalette> MakeCPalFromDIB(const CRowIteratorBands& image);
