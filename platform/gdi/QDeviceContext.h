#pragma once

#include "gdi/IQDeviceContext.h"
#include "services/Unknown.h"

/// Takes both images and devices to be sRGB, so colours pass unchanged. It borrows the handle, and may live on the
/// stack as long as nobody counts references to it.
class VELA_PLATFORM_API CQDeviceContext : public TUnknownImpl<CQDeviceContext, IQDeviceContext>
{
public:
    explicit CQDeviceContext(HDC dc, bool /*isPrinter*/ = false) : m_dc(dc) {}

    CErrorAutoThrow DrawImage(const CRowIteratorBands& image, const RECT* destination, int sourceX = 0, int sourceY = 0,
                              bool matchColors = true, bool calibrate = true) override;
    CErrorAutoThrow DrawImageToPrinter(const CRowIteratorBands& image, const RECT* destination) override;
    CErrorAutoThrow ICMProcessImage(const CRowIteratorBands& image, CRowIteratorBands& processed,
                                    bool matchColors = true) override;
    void ProcessColors(std::span<COLORREF>) override {}

    static const _SInterfaceEntry* GetClassInterfaceTable();
    const _SInterfaceEntry* GetInterfaceTable() override { return GetClassInterfaceTable(); }
    void* GetThis() override { return this; }

private:
    HDC m_dc;
};
