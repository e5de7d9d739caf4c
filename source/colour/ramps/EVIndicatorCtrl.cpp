#include "colour/ramps/EVIndicatorCtrl.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Numbers.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/PngImage.h"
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
constexpr UINT kStyleFirstIds[kStyleCount] = {IDB_EXPOSURE_STYLE_0, IDB_EXPOSURE_STYLE_1, IDB_EXPOSURE_STYLE_2,
                                              IDB_EXPOSURE_STYLE_3};
/// Between the scale and the marks under it.
constexpr int kMarkGap = 3;
constexpr int kPointsOnScale = 12;
constexpr int kNumbersOnScale = 7;

constexpr BLENDFUNCTION kBlendByAlpha = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};

bool IsWholeStop(double value)
{
    return value == std::floor(value);
}

/// A value of the series, to a tenth of a stop.
double ToTenth(double value)
{
    return RoundHalfAwayFromZero(value * 10) / 10.0;
}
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
            PreMultiplyAlpha(picture, 0);
            m_pictures[column].Attach(picture.Detach());
        }
    }
    const auto picture = [this](EPicture which) { return static_cast<HBITMAP>(m_pictures[which].m_hObject); };
    for (int number = 0; number <= 3; ++number)
    {
        for (const double key : {double(number), -double(number)})
        {
            m_normalImages[key] = picture(static_cast<EPicture>(kNumber0 + number));
            m_highlightedImages[key] = picture(static_cast<EPicture>(kLitNumber0 + number));
        }
    }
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
    for (CBitmap& picture : m_pictures)
        picture.DeleteObject();
}

int CEVIndicatorCtrl::PreMultiplyAlpha(HBITMAP bitmap, int check)
{
    DIBSECTION section{};
    if (!bitmap || ::GetObject(bitmap, sizeof section, &section) != sizeof section || section.dsBm.bmBitsPixel != 32 ||
        !section.dsBm.bmBits)
        return 0;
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
    if (m_scaleMade || !m_hWnd)
        return;
    const CRect client = GetClientRect();
    // A DIB section, unlike a bitmap compatible with the screen, keeps the alpha that the pictures are blended by.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, client.Width(), -client.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    if (!m_scale.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)))
        return;
    m_scaleSize = client.Size();
    m_scaleMade = true;
    Redraw();
}

void CEVIndicatorCtrl::GenerateTargetedEV()
{
    CleanGenerateList();
    if (m_interval > 0 && m_count >= 1)
    {
        const int half = m_count / 2;
        for (int i = 0; i < m_count; ++i)
            AddGenerateExposure(ToTenth(m_exposure + (i - half) * m_interval));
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
    const int width = kPointsOnScale * m_pointSize.cx + kNumbersOnScale * m_numberSize.cx + 2 * m_endSymbolSize.cx;
    const int height = m_numberSize.cy + m_markSize.cy + kMarkGap;
    const int left = (m_scaleSize.cx - width) / 2;
    const int top = (m_scaleSize.cy - height) / 2;

    DrawBackground(scale);
    CRect item(left, top, left, top + m_endSymbolSize.cy);
    const auto next = [&item](int itemWidth) {
        item.left = item.right;
        item.right = item.left + itemWidth;
        return item;
    };
    DrawSymbol(scale, /*right=*/false, next(m_endSymbolSize.cx));
    m_positions.clear();
    for (const double value : kScaleValues)
    {
        m_positions[value] = IsWholeStop(value) ? DrawNumber(scale, value, next(m_numberSize.cx))
                                                : DrawPoint(scale, value, next(m_pointSize.cx));
    }
    DrawSymbol(scale, /*right=*/true, next(m_endSymbolSize.cx));
    DrawGenerated(scale);
}

void CEVIndicatorCtrl::DrawImage(CDC& scale, HBITMAP picture, const CRect& rect) const
{
    if (!picture)
        return;
    CBitmapDC source(picture, scale);
    ::AlphaBlend(scale, rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, rect.Width(), rect.Height(),
                 kBlendByAlpha);
}

void CEVIndicatorCtrl::DrawBackground(CDC& scale) const
{
    const HBITMAP picture = static_cast<HBITMAP>(m_pictures[kBackground].m_hObject);
    if (!picture)
        return;
    CBitmapDC source(picture, scale);
    ::AlphaBlend(scale, 0, 0, m_scaleSize.cx, m_scaleSize.cy, source, 0, 0, m_backgroundSize.cx, m_backgroundSize.cy,
                 kBlendByAlpha);
}

CRect CEVIndicatorCtrl::DrawNumber(CDC& scale, double value, CRect rect) const
{
    const auto& images = value == m_exposure ? m_highlightedImages : m_normalImages;
    if (const auto found = images.find(value); found != images.end())
        DrawImage(scale, found->second, rect);
    return rect;
}

CRect CEVIndicatorCtrl::DrawPoint(CDC& scale, double value, CRect rect) const
{
    const auto& images = value == m_exposure ? m_highlightedImages : m_normalImages;
    DrawImage(scale, images.at(kPointKey), rect);
    return rect;
}

void CEVIndicatorCtrl::DrawSymbol(CDC& scale, bool right, const CRect& rect) const
{
    DrawImage(scale, static_cast<HBITMAP>(m_pictures[right ? kRightEnd : kLeftEnd].m_hObject), rect);
}

CRect CEVIndicatorCtrl::MarkRect(double target) const
{
    const CRect& position = m_positions.at(FindNearestValue(target));
    const CPoint topLeft(position.left + (position.Width() - m_markSize.cx) / 2, position.bottom + kMarkGap);
    return {topLeft, m_markSize};
}

void CEVIndicatorCtrl::DrawGenerated(CDC& scale) const
{
    for (const double target : m_targets)
        DrawImage(scale, static_cast<HBITMAP>(m_pictures[kMark].m_hObject), MarkRect(target));
}

double CEVIndicatorCtrl::FindNearestValue(double value) const
{
    double nearest = 0;
    double distance = 10000;
    for (const auto& [key, position] : m_positions)
    {
        if (std::abs(key - value) < distance)
        {
            distance = std::abs(key - value);
            nearest = key;
        }
    }
    return nearest;
}

CRect CEVIndicatorCtrl::GetPosition(double value) const
{
    const auto found = m_positions.find(value);
    return found != m_positions.end() ? found->second : CRect();
}

std::vector<CRect> CEVIndicatorCtrl::GetMarkRects() const
{
    std::vector<CRect> marks;
    if (!m_positions.empty())
    {
        for (const double target : m_targets)
            marks.push_back(MarkRect(target));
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
    CPaintDC dc(this);
    if (!m_scaleMade)
        return;
    CBitmapDC scale(m_scale, dc);
    ::AlphaBlend(dc, 0, 0, m_scaleSize.cx, m_scaleSize.cy, scale, 0, 0, m_scaleSize.cx, m_scaleSize.cy, kBlendByAlpha);
}
