#include "containers/hosted/HostedSlider.h"

#include "containers/scroll/ScrollContainer.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "gdi/Color.h"
#include "gdi/RowIterator.h"
#include "services/Errors.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
/// The pointer keeps moving the value this far beside and above or below the slider.
constexpr int kDragSlackX = 10;
constexpr int kDragSlackY = 20;
/// The ends of the track that give the bounds.
constexpr int kLowerEnd = 1;
constexpr int kUpperEndInset = 3;
constexpr int kPageFraction = 5;
constexpr int kValueBoxWidth = 16;
constexpr UINT kValueFormat = DT_CENTER | DT_VCENTER;
constexpr int kOpacityTextInset = 3;

// The opacity background: 4-pixel cells of white and a grey that lightens towards the right.
constexpr int kCellSide = 4;
constexpr BYTE kCellGrey = 179;
constexpr BYTE kCellWhite = 255;
constexpr double kGreyRise = 77.0;
constexpr int kGreyRiseLimit = 76;
constexpr int kWhiteEnd = 20;

struct SThumb
{
    CBitmap picture;
    CBitmap mask;
    CSize size;
};

/// Shared by every hosted slider.
SThumb g_thumb;
/// Shared by every opacity slider, at the size of the one drawn last.
CRowIteratorBands g_opacityBackground;

/// Keys that the slider reports, page up to the down arrow.
bool IsSliderKey(UINT key)
{
    return key >= VK_PRIOR && key <= VK_DOWN;
}

/// A computed row of the opacity background, starting with a cell of that level.
void FillCheckerRow(BYTE* row, int width, BYTE first, double step)
{
    BYTE level = first;
    for (int x = 0; x < width; ++x)
    {
        if (x > 0 && x % kCellSide == 0)
        {
            const int rise = static_cast<int>(step * x);
            level = level == kCellWhite && rise < kGreyRiseLimit ? static_cast<BYTE>(kCellGrey + rise) : kCellWhite;
        }
        row[x] = level;
    }
}
} // namespace

CHostedSlider::CHostedSlider(CScrollContainer* container, CRect& rect) : CHostedControl(container, rect, false) {}

int CHostedSlider::LimitToRange(int value) const
{
    return std::max(std::min(value, m_nUpper), m_nLower);
}

void CHostedSlider::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    Invalidate();
    if (const int limited = LimitToRange(m_nValue); limited != m_nValue)
    {
        m_nValue = limited;
        m_pContainer->ChangeNotify(this, m_nValue, 0);
    }
}

void CHostedSlider::GetRange(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

void CHostedSlider::SetValue(int value, bool notify)
{
    if (value == m_nValue)
        return;
    m_nValue = LimitToRange(value);
    Invalidate();
    if (notify)
        m_pContainer->ChangeNotify(this, m_nValue, 0);
}

void CHostedSlider::SetThumbBmpIDs(int thumbId, int maskId)
{
    if (thumbId == -1 || maskId == -1)
    {
        g_thumb.picture.DeleteObject();
        g_thumb.mask.DeleteObject();
        return;
    }
    // A pair that cannot be loaded whole leaves the pair loaded before.
    CBitmap picture;
    CBitmap mask;
    if (!picture.LoadBitmap(thumbId) || !mask.LoadBitmap(maskId))
        return;
    g_thumb.picture = std::move(picture);
    g_thumb.mask = std::move(mask);
    g_thumb.size = g_thumb.picture.GetSize();
}

int CHostedSlider::MapPointToRange(int x) const
{
    const int span = m_rcControl.Width() - kUpperEndInset;
    if (x <= kLowerEnd)
        return m_nLower;
    if (x >= span)
        return m_nUpper;
    // The sum, not only the step from the lower bound, is truncated towards zero.
    return static_cast<int>(m_nLower + static_cast<double>(x) / span * (m_nUpper - m_nLower));
}

void CHostedSlider::OnLButtonDown(UINT, CPoint point)
{
    if (!TakesInput(*this))
        return;
    m_bDragging = true;
    if (m_rcControl.PtInRect(point))
    {
        SetValue(MapPointToRange(point.x - m_rcControl.left), /*notify=*/true);
        // The notify window may have deleted the line; a slider that is going takes no capture.
        if (GetDelFlag())
            return;
        if (!m_bCaptured)
        {
            m_bCaptured = true;
            m_pContainer->SetCapture(this);
        }
    }
    Invalidate();
    m_pContainer->ClickNotify(this, ContainerClick::kLeftDown, 0, -1);
}

void CHostedSlider::FollowPointer(CPoint point)
{
    CRect reach = m_rcControl;
    reach.InflateRect(kDragSlackX, kDragSlackY);
    if (reach.PtInRect(point))
        SetValue(MapPointToRange(point.x - m_rcControl.left), /*notify=*/true);
}

void CHostedSlider::OnMouseMove(UINT flags, CPoint point)
{
    if (!TakesInput(*this))
        return;
    if (m_bDragging && !(flags & MK_LBUTTON))
    {
        // A release that the slider never saw.
        Invalidate();
        m_bDragging = m_bCaptured = false;
        m_pContainer->ReleaseCapture(this);
    }
    if (!m_bDragging)
        return;
    Invalidate();
    FollowPointer(point);
}

void CHostedSlider::OnLButtonUp(UINT flags, CPoint)
{
    if (!TakesInput(*this))
        return;
    m_bDragging = false;
    m_pContainer->ClickNotify(this, ContainerClick::kLeftUp, flags, -1);
    // The notify window may have deleted the line, or the container, as it heard the release: the capture went back
    // with them, and nothing of theirs may be touched.
    if (GetDelFlag() || !m_bCaptured)
        return;
    m_bCaptured = false;
    m_pContainer->ReleaseCapture(this);
}

void CHostedSlider::CaptureLost()
{
    if (!m_bCaptured)
        return;
    m_bCaptured = m_bDragging = false;
    Invalidate();
}

bool CHostedSlider::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!TakesInput(*this))
        return true;
    const int target =
        delta >= 0 ? (m_nValue < m_nUpper ? m_nValue + 1 : m_nUpper) : (m_nValue > m_nLower ? m_nValue - 1 : m_nLower);
    if (target != m_nValue)
        SetValue(target, /*notify=*/true);
    return true;
}

int CHostedSlider::KeyTarget(UINT key) const
{
    const int page = (m_nUpper - m_nLower) / kPageFraction;
    switch (key)
    {
    case VK_PRIOR:
        return m_nValue + page < m_nUpper ? m_nValue + page : m_nUpper;
    case VK_NEXT:
        return m_nValue - page > m_nLower ? m_nValue - page : m_nLower;
    case VK_END:
        return m_nUpper;
    case VK_HOME:
        return m_nLower;
    case VK_LEFT:
    case VK_DOWN:
        return m_nValue > m_nLower ? m_nValue - 1 : m_nLower;
    case VK_UP:
    case VK_RIGHT:
        return m_nValue < m_nUpper ? m_nValue + 1 : m_nUpper;
    default:
        return m_nValue;
    }
}

void CHostedSlider::OnKeyDown(UINT key, UINT, UINT)
{
    if (!TakesInput(*this))
        return;
    const int target = KeyTarget(key);
    if (IsSliderKey(key))
        m_pContainer->KeyNotify(this, ContainerKey::kDown, key, -1);
    if (target != m_nValue && !GetDelFlag())
        SetValue(target, /*notify=*/true);
}

void CHostedSlider::OnKeyUp(UINT key, UINT, UINT)
{
    if (TakesInput(*this) && IsSliderKey(key))
        m_pContainer->KeyNotify(this, ContainerKey::kUp, key, -1);
}

void CHostedSlider::Draw(CDC* dc, bool)
{
    if (!dc)
        return;
    CRect r = ComputeInvalidateRect();
    // The divisor is the number of values, so the thumb's centre never reaches the right edge. A range that holds
    // no value puts the thumb at the start.
    const int values = m_nUpper - m_nLower + 1;
    const int position =
        values == 0 ? 0 : static_cast<int>(static_cast<double>(m_nValue - m_nLower) / values * r.Width());
    FillControlBackground(dc, r);
    dc->Draw3dRect(r, GetColor(COLOR_BTNSHADOW), GetColor(COLOR_BTNHIGHLIGHT));
    r.DeflateRect(1, 1);
    DrawSliderThumb(dc, r, position);
    DrawTextPosition(dc, r, m_nValue);
    if (!IsEnabled())
        ShadeRect(dc, r, GetColor(COLOR_BTNFACE));
}

void CHostedSlider::FillControlBackground(CDC* dc, CRect rect)
{
    CBrush face;
    face.CreateSolidBrush(GetColor(COLOR_BTNFACE));
    const CSelection selected = dc->SelectObject(face);
    dc->Rectangle(rect);
}

void CHostedSlider::DrawSliderThumb(CDC* dc, CRect rect, int position)
{
    if (!g_thumb.picture.m_hObject || !g_thumb.mask.m_hObject)
        return;
    const CSize size = g_thumb.size;
    const int left = position - static_cast<int>(size.cx / 2.0 + 0.5);
    int x = rect.left;
    int sourceX = 0;
    int width = size.cx;
    if (left >= 0)
    {
        x = rect.left + left;
        if (left + size.cx >= rect.Width())
            width = rect.Width() - left;
    }
    else
    {
        sourceX = -left;
        width = size.cx + left;
    }
    if (width <= 0)
        return;
    const CRect to(CPoint(x, rect.top + (rect.Height() - size.cy) / 2), CSize(width, size.cy));
    if (HasFocus())
        dc->DrawFocusRect(to);

    dc->SetBkColor(kWhite);
    dc->SetTextColor(kBlack);
    const CBitmapDC picture(g_thumb.picture, *dc);
    const CBitmapDC mask(g_thumb.mask, *dc);
    const CPoint from(sourceX, 0);
    dc->BitBlt(to, picture, from, SRCINVERT);
    dc->BitBlt(to, mask, from, SRCAND);
    dc->BitBlt(to, picture, from, SRCINVERT);
}

void CHostedSlider::DrawTextPosition(CDC* dc, CRect rect, int value)
{
    const COLORREF back = GetColor(COLOR_BTNFACE);
    const COLORREF previous = dc->SetTextColor(IsLightColor(back) ? kBlack : kWhite);
    // The value sits in the quarter away from the thumb; the lower bound is not added, as owners expect.
    const int boxLeft = value < (m_nUpper - m_nLower) / 2 ? rect.left + rect.Width() * 3 / 4 - kValueBoxWidth / 2
                                                          : rect.left + rect.Width() / 4 - kValueBoxWidth / 2;
    CRect box(boxLeft, rect.top, boxLeft + kValueBoxWidth, rect.bottom);
    const CString text = CString::Formatted(L"%d", value);
    {
        const CSelection selected = dc->SelectObject(m_pContainer->GetPaintFont());
        dc->DrawText(text, &box, DT_CALCRECT | kValueFormat);
        box.top = rect.top;
        box.bottom = rect.bottom;
        dc->FillSolidRect(box, back);
        dc->DrawText(text, &box, kValueFormat);
    }
    dc->SetTextColor(previous);
}

CHostedOpacitySlider::CHostedOpacitySlider(CScrollContainer* container, CRect& rect) : CHostedSlider(container, rect) {}

bool CHostedOpacitySlider::BuildBackgroundGradient(CSize size)
{
    if (g_opacityBackground.IsAttached())
        return false;
    try
    {
        CRowIteratorBands image;
        if (image.CreateGreyscale(size.cx, size.cy).Failed())
            return false;
        // A background no wider than its white end keeps its grey, rather than divide by nothing.
        const double step = size.cx > kWhiteEnd ? kGreyRise / (size.cx - kWhiteEnd) : 0;
        for (int y = 0; y < size.cy; ++y)
        {
            BYTE* row = image.GetRow(y);
            // Rows 0 and 4 are computed; every band of four rows copies one of them, by turns.
            if (y == 0 || y == kCellSide)
                FillCheckerRow(row, size.cx, y == 0 ? kCellGrey : kCellWhite, step);
            else
                std::memcpy(row, image.GetRow((y / kCellSide) % 2 * kCellSide), static_cast<size_t>(size.cx));
            image.ReleaseRow(y);
        }
        g_opacityBackground = std::move(image);
        return true;
    }
    catch (const CQException&)
    {
        return false;
    }
}

void CHostedOpacitySlider::FreeBackgroundGradient()
{
    g_opacityBackground.Destroy();
}

void CHostedOpacitySlider::FillControlBackground(CDC* dc, CRect rect)
{
    constexpr int kPaletteDisplayBits = 8;
    if (dc->GetDeviceCaps(BITSPIXEL) * dc->GetDeviceCaps(PLANES) == kPaletteDisplayBits)
    {
        // A grey ramp from black at the left edge to white at the right.
        const int width = rect.Width();
        for (int i = 0; i < width; ++i)
        {
            const int level = std::clamp(static_cast<int>((i - 1) * 256.0 / (width - 2) + 0.5), 0, 255);
            dc->FillSolidRect(CRect(rect.left + i, rect.top, rect.left + i + 1, rect.bottom), RGB(level, level, level));
        }
        return;
    }
    try
    {
        if (g_opacityBackground.GetWidth() != rect.Width() || g_opacityBackground.GetHeight() != rect.Height())
        {
            FreeBackgroundGradient();
            BuildBackgroundGradient(rect.Size());
        }
        if (g_opacityBackground.IsAttached())
            g_opacityBackground.DrawImage(*dc, rect, CRect(CPoint(), rect.Size()), SRCCOPY).Ignore();
    }
    catch (const CQException&)
    {
        // The background stays undrawn.
    }
}

void CHostedOpacitySlider::DrawTextPosition(CDC* dc, CRect rect, int value)
{
    const CSelection selected = dc->SelectObject(m_pContainer->GetPaintFont());
    const int pairWidth = dc->GetTextExtent(L"00").cx;
    const CString text = CString::Formatted(L"%d", value);
    const int textWidth = dc->GetTextExtent(text).cx;
    dc->SetTextColor(kBlack);
    dc->SetBkMode(TRANSPARENT);
    // A range without width puts the thumb at the start rather than divide by nothing.
    const int span = m_nUpper - m_nLower;
    const int thumbX = span == 0 ? 0 : rect.Width() * value / span;
    const int right = rect.Width() - thumbX <= pairWidth + kOpacityTextInset
                          ? rect.right - pairWidth - kOpacityTextInset
                          : rect.right - kOpacityTextInset;
    CRect box(right - textWidth, rect.top, right, rect.bottom);
    dc->DrawText(text, &box, DT_VCENTER);
}
