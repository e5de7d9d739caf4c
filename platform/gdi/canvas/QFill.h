#pragma once

#include "framework/Api.h"
#include "gdi/PixelFormat.h"

/// What a CQDC fills with. An RGBA colour is a COLORREF with the alpha in its top byte. A new fill paints nothing.
class VELA_PLATFORM_API CQFill
{
public:
    /// Pixels of one colour, side by side.
    struct SRun
    {
        SRgba8 colour;
        int length;
    };

    void CreateSolidRGBA(DWORD colour);
    /// Opaque squares of device pixels, which no transform changes. The first colour's square lies at the device's
    /// (0, 0), so canvases that cover parts of one window fit together.
    void CreateCheckerBoard(int squareSize, COLORREF first, COLORREF second);

    /// The colour at a device pixel, and for how many pixels to the right it holds at least.
    SRun RunAt(LONGLONG x, LONGLONG y) const;

private:
    SRgba8 m_colours[2]{};
    /// 0 for a solid fill.
    int m_squareSize = 0;
};
