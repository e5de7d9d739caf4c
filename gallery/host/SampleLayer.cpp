/*
 * Copies the sample picture into a 32-bit layer and rewrites its alpha row by row.
 */
#include "gallery/host/SampleLayer.h"

#include "gallery/host/SamplePicture.h"
#include "gdi/Convert.h"
#include "gdi/Pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

CRowIterator MakeSampleLayer(CSize size)
{
    constexpr double kFadingShareOfRadius = 0.3;
    CRowIterator layer;
    ConvertPixelFormat(nullptr, MakeSamplePicture(size.cx, size.cy), layer, EQPixelFormat::Rgba32);
    std::vector<SRgba8> row(size.cx);
    for (int y = 0; y < size.cy; ++y)
    {
        ReadPixels(layer, 0, y, row);
        for (int x = 0; x < size.cx; ++x)
        {
            // Scales the pixel's place to -1..1 on both axes, so the ellipse has radius 1.
            const double radius = std::hypot(2.0 * x / size.cx - 1, 2.0 * y / size.cy - 1);
            // Opaque up to radius 0.7; 0.85 gives alpha 127, and the corners clamp to 0.
            row[x].alpha = static_cast<BYTE>(255 * std::clamp((1 - radius) / kFadingShareOfRadius, 0.0, 1.0));
        }
        WritePixels(layer, 0, y, row);
    }
    return layer;
}
