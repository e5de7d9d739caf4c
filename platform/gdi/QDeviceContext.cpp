/*
 * Draws by handing each image the borrowed device handle and letting it draw itself, so the colour
 * flags have no effect and processing an image is a plain copy.
 */
#include "gdi/QDeviceContext.h"

CErrorAutoThrow CQDeviceContext::DrawImage(const CRowIteratorBands& image, const RECT* destination, int sourceX,
                                           int sourceY, bool, bool)
{
    // These are edges, not a size: from sourceX 30, a 100-wide image draws columns 30 to 99.
    const CRect source(sourceX, sourceY, image.GetWidth(), image.GetHeight());
    return image.DrawImage(m_dc, destination ? CRect(*destination) : CRect(CPoint(), source.Size()), source);
}

CErrorAutoThrow CQDeviceContext::DrawImageToPrinter(const CRowIteratorBands& image, const RECT* destination)
{
    return DrawImage(image, destination);
}

CErrorAutoThrow CQDeviceContext::ICMProcessImage(const CRowIteratorBands& image, CRowIteratorBands& processed, bool)
{
    return processed.Copy(image);
}

const _SInterfaceEntry* CQDeviceContext::GetClassInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CQDeviceContext, IQDeviceContext>(), {}};
    return table;
}
