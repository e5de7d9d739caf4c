// The frame that every conversion shares.
#pragma once

#include "gdi/RowIterator.h"
#include "gdi/StatusControl.h"

struct SNewImage
{
    CRect rect;
    EQPixelFormat format;
    std::span<const RGBQUAD> palette = {};
};

/// Makes an image, has fillRow(image, y) write each row under progress, and only then gives it to the destination.
template <class FillRow>
TeskErrorCode MakeByRows(CStatusControl* parent, const SNewImage& wanted, CRowIteratorBands& destination,
                         FillRow fillRow)
{
    const int height = wanted.rect.Height();
    CRowIteratorBands image;
    if (const TeskErrorCode code = image.Create(wanted.rect.Width(), height, wanted.format, nullptr, wanted.palette))
        return code;
    image.OffsetRect(wanted.rect.left, wanted.rect.top);

    CStatusControl status(parent);
    status.SetRange(height);
    for (int y = 0; y < height; ++y)
    {
        fillRow(image, y);
        if (status.SetProgress(y + 1))
            return kTeskAborted;
    }
    destination = image;
    return kTeskSuccess;
}
