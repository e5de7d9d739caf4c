#pragma once

#include "framework/ComPtr.h"
#include "gdi/RowIterator.h"

/// Colour-managed drawing on a device.
struct IQDeviceContext : IUnknown
{
    virtual ~IQDeviceContext() = default;
    /// Stretches the image, from the given pixel to its far corner, over the rectangle; without one it is drawn at
    /// its own size at the origin. Alpha is not looked at.
    virtual CErrorAutoThrow DrawImage(const CRowIteratorBands& image, const RECT* destination, int sourceX = 0,
                                      int sourceY = 0, bool matchColors = true, bool calibrate = true) = 0;
    virtual CErrorAutoThrow DrawImageToPrinter(const CRowIteratorBands& image, const RECT* destination) = 0;
    /// Makes the image that DrawImage would send to the device.
    virtual CErrorAutoThrow ICMProcessImage(const CRowIteratorBands& image, CRowIteratorBands& processed,
                                            bool matchColors = true) = 0;
    /// Replaces each colour by the one to send to the device.
    virtual void ProcessColors(std::span<COLORREF> colours) = 0;
};
VELA_INTERFACE_ID(IQDeviceContext, 0x2B159C2C, 0x3A9B, 0x48FE, 0xAF, 0xA0, 0xB2, 0x54, 0xD0, 0x21, 0x84, 0x06)
