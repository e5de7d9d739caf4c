/*
 * Holds the steps that horizontal painters share: placing a value on a slider, marking that place,
 * and finding out whether the window is skinned.
 */
#include "numedit/painters/QnePainter.h"

#include "framework/MFCToolBarImages.h"
#include "numedit/painters/QneStrip.h"
#include "xui/VisualManager.h"

#include <algorithm>

namespace
{
constexpr int kThumbImageReach = 5;
constexpr int kMarkLightening = 150;

COLORREF Lightened(COLORREF colour)
{
    // Stops at 255 so that a bright channel does not wrap: 200 + 150 gives 255, and black becomes
    // RGB(150, 150, 150).
    const auto lighten = [](int channel) { return std::min(channel + kMarkLightening, kFullChannel); };
    return RGB(lighten(GetRValue(colour)), lighten(GetGValue(colour)), lighten(GetBValue(colour)));
}
} // namespace

int VQnePainterHorizontal::ValueToPixel(int value, int maximum, int minimum, int left, int width)
{
    // With left 10 and width 101, the range 0 to 100 puts 0 at 11, 50 at 61 and 100 at 111.
    return maximum == minimum ? left + width : ToColumn(ShareOf(width - 1, value, maximum, minimum) + left + 1);
}

void VQnePainterHorizontal::DrawMeterPositionMark(CDC* dc, const CRect& rect, int x, COLORREF colour) const
{
    // An image replaces the drawn bar entirely, and the colour is then ignored.
    if (m_pThumbImage)
    {
        m_pThumbImage->Draw(dc, x - kThumbImageReach, rect.top - 1, /*image=*/0);
        return;
    }
    const CRect mark(x - kMarkReach, rect.top + 1, x + kMarkReach, rect.bottom - 1);
    dc->FillSolidRect(mark, Lightened(colour));
    dc->Draw3dRect(mark, kWhite, kBlack);
}

bool VQnePainterHorizontal::IsDCWindowSkinned(const CDC* dc)
{
    return CXUIVisualManager::GetInstance()->IsWindowSkinned(dc->GetWindowHandle());
}
