// Mirroring, resizing and loading pictures pixel for pixel, so that they keep their format and palette.
// The status block may be null, and the destination may be the source.
#pragma once

#include "frame/helpers/Pixels.h"
#include "gdi/RowIterator.h"
#include "gdi/StatusControl.h"

#include <cstddef>
#include <span>

/// Swaps left and right. After a stop (kTeskAborted) the destination keeps the rows written so far.
CErrorAutoThrow MirrorDibRows(CStatusControl* parent, const CRowIterator& source, CRowIterator& destination);

/// The resource holds a bitmap file, whose pixels begin where its file header says. A resource that the module lacks
/// gives kTeskBadArgument and leaves the destination as it was; one that holds no bitmap file, or whose pixels would
/// begin inside the headers or the colour table or beyond the end, leaves it empty.
CErrorAutoThrow LoadDibFromBitmapResource(HINSTANCE module, WORD id, CRowIterator& destination,
                                          const wchar_t* type = kDibResourceType);
/// The bytes of a bitmap file, from a resource or anywhere else. One that holds no bitmap file, or whose pixels would
/// begin inside the headers or the colour table or beyond the end, gives kTeskBadArgument and leaves the destination
/// empty. Nothing beyond the bytes given is read.
CErrorAutoThrow LoadDibFromBitmapFile(std::span<const std::byte> file, CRowIterator& destination);

/// Gives each new pixel the source pixel under its top left corner. Palette8Alternate and the formats with 16-bit
/// channels give kTeskBadArgument and a blank destination of the new size. A stop leaves the destination empty.
CErrorAutoThrow ResizeDib(CStatusControl* parent, const CRowIterator& source, CRowIterator& destination, int width,
                          int height);
