/*
 * Draws the exposure scale into a bitmap of its own, m_scale, which OnPaint merely blends to the
 * window. The setters call GenerateBitmap, which makes that bitmap once there is a window, and for
 * an accepted value GenerateTargetedEV, which refills m_targets and ends in Redraw. Redraw has
 * UpdateBitmap lay the scale out afresh and draw it from back to front, so m_layout, which the
 * position queries read, matches the picture. The skin's pictures have to be loaded before
 * anything is drawn; a change of colour style replaces them and draws again by the same path.
 */
#include "colour/ramps/EVIndicatorCtrl.h"

#include "frame/TeskResourceManager.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/PngImage.h"
#include "framework/Scope.h"
#include "services/Language.h"
#include "xui/Colours.h"
#include "xui/exposure/ExposureIds.h"

#include <algorithm>
#include <cmath>
#include <span>

IMPLEMENT_DYNAMIC(CEVIndicatorCtrl, CStatic)

BEGIN_MESSAGE_MAP(CEVIndicatorCtrl, CStatic)
    ON_WM_PAINT()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace
{
/// The key of the point pictures, between the numbers.
constexpr double kPointKey = 99;
constexpr int kStyleCount = 4;
// The first picture's id for each style. The others follow it in the order of EPicture, so
// reordering that enum means renumbering the resources.
constexpr UINT kStyleFirstIds[kStyleCount] = {IDB_EXPOSURE_STYLE_0, IDB_EXPOSURE_STYLE_1, IDB_EXPOSURE_STYLE_2,
                                              IDB_EXPOSURE_STYLE_3};

// A constant alpha of 255 leaves the pixels' own alpha to decide alone; AC_SRC_ALPHA needs their
// colours premultiplied.
constexpr BLENDFUNCTION kBlendByAlpha = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
} // namespace

CEVIndicatorCtrl::CEVIndicatorCtrl() : m_colorStyle(CXVisualColorManager::GetInstance()->GetColorStyle())
{
    LoadImages();
}

CEVIndicatorCtrl::~CEVIndicatorCtrl()
{
    CleanResource();
}

void CEVIndicatorCtrl::LoadImages()
{
    // A style without pictures of its own shows the first style's.
    const int style = m_colorStyle >= 0 && m_colorStyle < kStyleCount ? m_colorStyle : 0;
    {
        const CTeskResourceManager resources(kSkinModule);
        for (int column = 0; column < kPictureCount; ++column)
        {
            CPngImage picture;
            if (!picture.Load(kStyleFirstIds[style] + column))
                continue;
            // Done once for each freshly loaded picture, without the check. A second pass would
            // darken it: at alpha 128 a channel of 200 becomes 100, then 50.
            PreMultiplyAlpha(picture, 0);
            // The array takes over the handle, so the bitmap outlives the local picture.
            m_pictures[column].Attach(picture.Detach());
        }
    }
    const auto picture = [this](EPicture which) { return static_cast<HBITMAP>(m_pictures[which].m_hObject); };
    for (int number = 0; number <= 3; ++number)
    {
        // The scale shows no sign: 2 and -2 share a picture. For 0 both keys compare equal, so the
        // map gets one entry.
        for (const double key : {double(number), -double(number)})
        {
            m_normalImages[key] = picture(static_cast<EPicture>(kNumber0 + number));
            m_highlightedImages[key] = picture(static_cast<EPicture>(kLitNumber0 + number));
        }
    }
    // 99 lies outside the scale's -3 to 3, so it never meets a number's key. The entry is made
    // even when the picture did not load, which DrawPoint's at() relies on.
    m_normalImages[kPointKey] = picture(kPoint);
    m_highlightedImages[kPointKey] = picture(kLitPoint);
    m_numberSize = m_pictures[kNumber1].GetSize();
    m_pointSize = m_pictures[kPoint].GetSize();
    m_markSize = m_pictures[kMark].GetSize();
    m_backgroundSize = m_pictures[kBackground].GetSize();
    m_endSymbolSize = m_pictures[kRightEnd].GetSize();
}

void CEVIndicatorCtrl::CleanResource()
{
    // The maps only borrow, each picture under as many keys as it has.
    m_normalImages.clear();
    m_highlightedImages.clear();
    // Emptied, the array can take the next style's pictures. The scale's own bitmap is left alone
    // and is drawn over later.
    for (CBitmap& picture : m_pictures)
        picture.DeleteObject();
}

int CEVIndicatorCtrl::PreMultiplyAlpha(HBITMAP bitmap, int check)
{
    DIBSECTION section{};
    // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns a
    // smaller size, and there are no bits to change in place.
    if (!bitmap || ::GetObject(bitmap, sizeof section, &section) != sizeof section || section.dsBm.bmBitsPixel != 32 ||
        !section.dsBm.bmBits)
        return 0;
    // Rows of 32-bit pixels need no padding, so the whole picture is one run.
    const auto pixels = std::span(static_cast<RGBQUAD*>(section.dsBm.bmBits),
                                  static_cast<size_t>(section.dsBm.bmWidth) * std::abs(section.dsBm.bmHeight));
    const auto isPremultiplied = [](const RGBQUAD& pixel) {
        return pixel.rgbBlue <= pixel.rgbReserved && pixel.rgbGreen <= pixel.rgbReserved &&
               pixel.rgbRed <= pixel.rgbReserved;
    };
    if (check && std::all_of(pixels.begin(), pixels.end(), isPremultiplied))
        return 1;
    for (RGBQUAD& pixel : pixels)
    {
        pixel.rgbBlue = static_cast<BYTE>(pixel.rgbBlue * pixel.rgbReserved / 255);
        pixel.rgbGreen = static_cast<BYTE>(pixel.rgbGreen * pixel.rgbReserved / 255);
        pixel.rgbRed = static_cast<BYTE>(pixel.rgbRed * pixel.rgbReserved / 255);
    }
    return 1;
}

void CEVIndicatorCtrl::SetExposure(double exposure)
{
    GenerateBitmap();
    // The comparison is exact, so a caller should pass the scale's own literal: 3 * 0.1 is not
    // quite 0.3 and would be ignored. DrawNumber and DrawPoint can then find the exposure with ==
    // as well.
    if (std::find(kScaleValues.begin(), kScaleValues.end(), exposure) == kScaleValues.end())
        return;
    m_exposure = exposure;
    GenerateTargetedEV();
}

void CEVIndicatorCtrl::SetInterval(double interval)
{
    m_interval = interval;
    GenerateBitmap();
    GenerateTargetedEV();
}

void CEVIndicatorCtrl::SetCount(int count)
{
    m_count = count;
    GenerateBitmap();
    GenerateTargetedEV();
}

void CEVIndicatorCtrl::GenerateBitmap()
{
    // Without a window nothing is lost: the setters keep their values, and the next call after the
    // window exists makes the picture.
    if (m_scaleMade || !m_hWnd)
        return;
    const CRect client = GetClientRect();
    // A DIB section, unlike a bitmap compatible with the screen, keeps the alpha that the pictures are blended by.
    BITMAPINFO info{};
    // The negative height puts the top row first.
    info.bmiHeader = {sizeof info.bmiHeader, client.Width(), -client.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    if (!m_scale.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)))
        return;
    m_scaleSize = client.Size();
    // Set before Redraw, which does nothing without it. When the bitmap could not be made it stays
    // false, so a later call tries again.
    m_scaleMade = true;
    Redraw();
}

void CEVIndicatorCtrl::AddGenerateExposure(double exposure)
{
    m_targets.push_back(exposure);
    if (!m_regenerating)
        Redraw();
}

void CEVIndicatorCtrl::GenerateTargetedEV()
{
    CleanGenerateList();
    {
        // AddGenerateExposure draws after each target unless this is set; the block ends before
        // the one Redraw for them all.
        const TScopedValue regenerating(m_regenerating, true);
        for (const double exposure : BracketedExposures(m_exposure, m_interval, m_count))
            AddGenerateExposure(exposure);
    }
    // Once for the whole series, and also when it is empty, so that no old mark stays.
    Redraw();
}

void CEVIndicatorCtrl::Redraw()
{
    if (!m_scaleMade)
        return;
    CClientDC window(this);
    UpdateBitmap(&window);
    Invalidate(FALSE);
}

void CEVIndicatorCtrl::UpdateBitmap(CDC* windowDC)
{
    CBitmapDC scale(m_scale, *windowDC);
    // Laid out on every drawing, since a new colour style can bring pictures of other sizes.
    m_layout = LayOutEVScale(m_scaleSize, {m_numberSize, m_pointSize, m_markSize, m_endSymbolSize}, kScaleValues);
    DrawBackground(&scale, windowDC);
    DrawSymbol(&scale, windowDC, /*right=*/false, m_layout.leftEnd);
    // DrawNumber and DrawPoint write to this same map during the loop. That is harmless to the
    // iteration only because the key is already there, so nothing is inserted.
    for (const auto& [value, position] : m_layout.positions)
    {
        if (IsWholeStop(value))
            DrawNumber(&scale, windowDC, value, position);
        else
            DrawPoint(&scale, windowDC, value, position);
    }
    DrawSymbol(&scale, windowDC, /*right=*/true, m_layout.rightEnd);
    DrawGenerated(&scale, windowDC);
}

void CEVIndicatorCtrl::DrawImage(CDC* memoryDC, CDC* windowDC, HBITMAP picture, const CRect& rect) const
{
    if (!picture)
        return;
    // Source and target have the same size, so nothing is stretched. The rectangle must fit within
    // the picture, or AlphaBlend fails and draws nothing.
    CBitmapDC source(picture, *windowDC);
    ::AlphaBlend(*memoryDC, rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, rect.Width(), rect.Height(),
                 kBlendByAlpha);
}

void CEVIndicatorCtrl::DrawBackground(CDC* memoryDC, CDC* windowDC) const
{
    const HBITMAP picture = static_cast<HBITMAP>(m_pictures[kBackground].m_hObject);
    if (!picture)
        return;
    CBitmapDC source(picture, *windowDC);
    ::AlphaBlend(*memoryDC, 0, 0, m_scaleSize.cx, m_scaleSize.cy, source, 0, 0, m_backgroundSize.cx,
                 m_backgroundSize.cy, kBlendByAlpha);
}

void CEVIndicatorCtrl::DrawNumber(CDC* memoryDC, CDC* windowDC, double value, const CRect& rect)
{
    const auto& images = value == m_exposure ? m_highlightedImages : m_normalImages;
    // A value without a picture is left blank but still gets its position.
    if (const auto found = images.find(value); found != images.end())
        DrawImage(memoryDC, windowDC, found->second, rect);
    m_layout.positions[value] = rect;
}

void CEVIndicatorCtrl::DrawPoint(CDC* memoryDC, CDC* windowDC, double value, const CRect& rect)
{
    const auto& images = value == m_exposure ? m_highlightedImages : m_normalImages;
    DrawImage(memoryDC, windowDC, images.at(kPointKey), rect);
    m_layout.positions[value] = rect;
}

void CEVIndicatorCtrl::DrawSymbol(CDC* memoryDC, CDC* windowDC, bool right, const CRect& rect) const
{
    DrawImage(memoryDC, windowDC, static_cast<HBITMAP>(m_pictures[right ? kRightEnd : kLeftEnd].m_hObject), rect);
}

void CEVIndicatorCtrl::DrawGenerated(CDC* memoryDC, CDC* windowDC) const
{
    // MarkRect looks up the nearest value with at(), which throws when there are no positions.
    if (m_layout.positions.empty())
        return;
    for (const double target : m_targets)
        DrawImage(memoryDC, windowDC, static_cast<HBITMAP>(m_pictures[kMark].m_hObject),
                  m_layout.MarkRect(target, m_markSize));
}

double CEVIndicatorCtrl::FindNearestValue(double value) const
{
    return m_layout.NearestValue(value);
}

CRect CEVIndicatorCtrl::GetPosition(double value) const
{
    // A lookup with [] would insert an empty rectangle, and CheckValueAvaliable would then report
    // a value that was never drawn.
    const auto found = m_layout.positions.find(value);
    return found != m_layout.positions.end() ? found->second : CRect();
}

std::vector<CRect> CEVIndicatorCtrl::GetMarkRects() const
{
    std::vector<CRect> marks;
    if (!m_layout.positions.empty())
    {
        for (const double target : m_targets)
            marks.push_back(m_layout.MarkRect(target, m_markSize));
    }
    return marks;
}

void CEVIndicatorCtrl::PaintBackground(CDC* dc)
{
    dc->FillSolidRect(GetClientRect(), m_background);
}

void CEVIndicatorCtrl::UpdateColor()
{
    const int style = CXVisualColorManager::GetInstance()->GetColorStyle();
    if (style == m_colorStyle)
        return;
    m_colorStyle = style;
    // The old pictures go first, so that one the new style fails to load stays empty instead of
    // keeping the old look. The targets are then rebuilt from the stored values, which draws the
    // scale with the new pictures.
    CleanResource();
    LoadImages();
    GenerateTargetedEV();
    Invalidate();
}

void CEVIndicatorCtrl::OnSysColorChange()
{
    Default();
    UpdateColor();
}

void CEVIndicatorCtrl::OnPaint()
{
    // Constructed before the early return, because it validates the window; otherwise Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_scaleMade)
        return;
    CBitmapDC scale(m_scale, dc);
    ::AlphaBlend(dc, 0, 0, m_scaleSize.cx, m_scaleSize.cy, scale, 0, 0, m_scaleSize.cx, m_scaleSize.cy, kBlendByAlpha);
}
