/*
 * A drag turns mouse points into marker positions, those into hue, saturation and lightness, and
 * these into the RGB colour posted to the parent. The picture is built in layers: a mask of
 * coverage, a ring made once in Create, and a square that RefreshSquare makes again for the
 * current hue. ComposeImage joins ring and square, dithering them for a display of 8 bits or
 * fewer, and OnPaint draws the result. The markers are no part of that picture: they are XORed
 * onto the screen, so a second drawing at the same place removes them.
 */
#include "colour/dialog/ColorCtrl.h"

#include "colour/ColourIds.h"
#include "colour/raster/AntiAliasDraw.h"
#include "colour/swatches/ColorRadio.h"
#include "frame/DragLoop.h"
#include "frame/Placeholder.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "gdi/Color.h"
#include "gdi/Convert.h"
#include "gdi/Dither.h"
#include "gdi/PaletteLookup.h"
#include "gdi/QDeviceContext.h"

namespace
{
constexpr UINT kNoPlaceholderId = 101;
constexpr int kFullDepth = 24;
constexpr int kPaletteDepth = 8;
// The ring shows its hues at full saturation and middle lightness, where they are neither darkened
// towards black nor lightened towards white.
constexpr BYTE kFullSaturation = 255;
constexpr BYTE kPureLightness = 128;
constexpr int kMarkerRadius = 5;
constexpr int kSmallestSquare = 2;
/// Between the ring's inner edge and the mask's, and beyond its outer edge, the ring is coloured too.
constexpr int kInnerSlack = 3;
constexpr int kOuterSlack = 2;

// Weighs the two by the coverage: 0 gives the background, 255 the colour. A coverage of 51 with
// colour 200 over background 100 gives (51 * 200 + 204 * 100) / 255 = 120.
BYTE Blend(BYTE coverage, BYTE colour, BYTE background)
{
    return static_cast<BYTE>((coverage * colour + (255 - coverage) * background) / 255);
}

// A white pen in XOR mode inverts what lies below, so the marker shows on light and dark colours,
// and drawing it again restores the pixels. The arc starts and ends at the same point, which makes
// it a full circle.
void DrawMarker(CDC& dc, CPoint at)
{
    const int previousMode = ::SetROP2(dc, R2_XORPEN);
    const auto pen = dc.SelectStockObject(WHITE_PEN);
    ::Arc(dc, at.x - kMarkerRadius, at.y - kMarkerRadius, at.x + kMarkerRadius, at.y + kMarkerRadius, at.x,
          at.y - kMarkerRadius, at.x, at.y - kMarkerRadius);
    ::SetROP2(dc, previousMode);
}
} // namespace

int GetDisplayColorDepth()
{
    // A screen of 32 bits in one plane counts as 24, while one of 1 bit in 4 planes counts as 4.
    const CClientDC screen(nullptr);
    const int depth = screen.GetDeviceCaps(BITSPIXEL) * screen.GetDeviceCaps(PLANES);
    return depth > kPaletteDepth ? kFullDepth : depth;
}

BEGIN_MESSAGE_MAP(CColorCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CColorCtrl::CColorCtrl() : m_background(::GetSysColor(COLOR_BTNFACE)) {}

BOOL CColorCtrl::Create(CWnd* parent, UINT id, const RECT& rect)
{
    // The layout comes first, as the window's size, the images and the markers are all taken from
    // it.
    m_wheel = SColorWheel::For(rect);
    // The square runs from 0 to 255 across its width and height, which needs two pixels at least each way.
    if (m_wheel.square.Width() < kSmallestSquare)
        return FALSE;
    const CRect area(CPoint(rect.left, rect.top), CSize(m_wheel.size, m_wheel.size));
    // The window must exist before the images are built, because ColourManaged opens a device
    // context on it.
    if (!CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE, area, parent, id))
        return FALSE;
    try
    {
        const CColorRef background(m_background);
        const int n = m_wheel.size;
        // All three images start at their final size. The mask has to be filled before BuildRing,
        // which reads it for each pixel it considers.
        if (m_square.CreateRGB(m_wheel.square.Width(), m_wheel.square.Height(), &background).Failed() ||
            m_ring.CreateRGB(n, n, &background).Failed() || m_mask.CreateGreyscale(n, n).Failed() || !BuildRingMask())
            return FALSE;
        PlaceMarkers();
        BuildRing();
        RefreshSquare();
        return TRUE;
    }
    catch (const CQException&)
    {
        return FALSE;
    }
}

BOOL CColorCtrl::CreateFromPlaceholder(CWnd* parent, HWND placeholder)
{
    // The id is read while the placeholder still exists, since Remove takes that window away.
    const UINT id = placeholder ? ::GetDlgCtrlID(placeholder) : kNoPlaceholderId;
    const auto place = placeholder ? SPlaceholder::Remove(parent, id) : std::nullopt;
    return Create(parent, id, place ? place->rect : CRect());
}

// Fills the mask with the coverage of the ring, softened at its edges, and of the square. Other
// pixels count as background in BuildRing and MaskBackground.
bool CColorCtrl::BuildRingMask()
{
    constexpr int kInset = (SColorWheel::kRingWidth + SColorWheel::kRingMargin) / 2;
    CRect ring(0, 0, m_wheel.size, m_wheel.size);
    // The inset is 12, half of ring width and margin together, so that the stroke's middle lies on
    // the wheel's radius. For a size of 200 the ellipse's rectangle runs from 12 to 187.
    ring.DeflateRect(kInset, kInset, kInset + 1, kInset + 1);
    if (AntiAliasEllipse(m_mask, ring, /*filled=*/false, SColorWheel::kRingWidth).Failed())
        return false;
    // The square counts as fully covered. Without this MaskBackground would paint the background's
    // index over it.
    for (int y = m_wheel.square.top; y < m_wheel.square.bottom; ++y)
        std::fill_n(m_mask.GetRow(y) + m_wheel.square.left, m_wheel.square.Width(), BYTE{255});
    return true;
}

CRowIteratorBands CColorCtrl::ColourManaged(const CRowIteratorBands& image)
{
    CRowIteratorBands managed;
    const CClientDC dc(this);
    CQDeviceContext device(dc);
    // When the conversion fails or yields no image, the picture is used with its colours
    // unconverted.
    if (device.ICMProcessImage(image, managed, true).Succeeded() && managed.IsAttached())
        return managed;
    return image;
}

// Works in two passes: first the hues are written at full strength wherever the mask is not 0,
// then the edges are blended with the background.
void CColorCtrl::BuildRing()
{
    const int inner = m_wheel.radius - SColorWheel::kRingWidth / 2 - kInnerSlack;
    const int outer = m_wheel.radius + SColorWheel::kRingWidth / 2 + kOuterSlack;
    const CPoint c = m_wheel.centre;
    for (int y = std::max<int>(c.y - outer, 0); y < m_ring.GetHeight(); ++y)
    {
        BYTE* pixels = m_ring.GetRow(y);
        const BYTE* mask = m_mask.GetRow(y);
        for (int x = std::max<int>(c.x - outer, 0); x < m_ring.GetWidth(); ++x)
        {
            const int dx = x - c.x;
            const int dy = y - c.y;
            // The mask is also set over the square, so the distance test keeps the hues out of the
            // middle. Squared distances spare a root for each pixel.
            if (mask[x] != 0 && dx * dx + dy * dy >= inner * inner)
                StoreColorRefAsBGR(pixels + 3 * x, HSL_to_RGB(HueOfDirection(dx, dy), kFullSaturation, kPureLightness));
        }
    }
    // The conversion comes before the blending, so that the uncovered pixels get the exact system
    // colour afterwards, not a converted one.
    m_ring = ColourManaged(m_ring);
    // In the order of the pixel bytes: blue, green, red.
    const BYTE background[3] = {GetBValue(m_background), GetGValue(m_background), GetRValue(m_background)};
    for (int y = 0; y < m_ring.GetHeight(); ++y)
    {
        BYTE* pixels = m_ring.GetRow(y);
        const BYTE* mask = m_mask.GetRow(y);
        for (int x = 0; x < m_ring.GetWidth(); ++x)
            if (mask[x] != 255)
                for (int channel = 0; channel < 3; ++channel)
                    pixels[3 * x + channel] = Blend(mask[x], pixels[3 * x + channel], background[channel]);
    }
}

// Draws each saturation and lightness at the current hue. It rewrites the whole square every time,
// so pixels that were already converted are not converted again.
void CColorCtrl::BuildSquare()
{
    const int width = m_square.GetWidth();
    const int height = m_square.GetHeight();
    for (int y = 0; y < height; ++y)
    {
        BYTE* pixels = m_square.GetRow(y);
        // The first row gets 0 and the last 255: with a height of 101, row 50 gets 50 * 255 / 100
        // = 127. The division needs a height of at least 2, which Create ensures.
        const auto lightness = static_cast<BYTE>(y * 255 / (height - 1));
        for (int x = 0; x < width; ++x)
        {
            const auto saturation = static_cast<BYTE>(x * 255 / (width - 1));
            StoreColorRefAsBGR(pixels + 3 * x, HSL_to_RGB(m_colour.hue, saturation, lightness));
        }
    }
    m_square = ColourManaged(m_square);
}

void CColorCtrl::RefreshSquare()
{
    BuildSquare();
    ComposeImage(GetDisplayColorDepth());
    // Without a palette only the square has changed. With one, the whole picture was dithered anew
    // to a new palette, so the ring must be repainted too.
    if (m_hWnd)
        InvalidateRect(m_palette ? nullptr : &m_wheel.square, FALSE);
}

void CColorCtrl::ComposeImage(int displayDepth)
{
    m_shown.Copy(m_ring);
    // Lays the square over the ring row by row. The offset is in bytes, three to a pixel.
    for (int y = 0; y < m_square.GetHeight(); ++y)
        std::copy_n(m_square.GetRow(y), m_square.GetBytesPerRow(),
                    m_shown.GetRow(m_wheel.square.top + y) + 3 * m_wheel.square.left);
    if (displayDepth >= kFullDepth)
    {
        m_palette.reset();
        return;
    }
    // The palette is chosen for the picture, so the flat background keeps its exact colour.
    CRowIteratorBands dithered;
    // The number of colours follows from the depth: 256 for 8 bits, 16 for 4.
    if (DitherDIB(nullptr, m_shown, dithered, displayDepth, 1 << displayDepth, /*palette=*/nullptr,
                  /*paletteCount=*/0, EDitherMethod::ErrorDiffusion, /*serpentine=*/false, /*strengthPercent=*/100)
            .Failed())
        return;
    m_shown = dithered;
    m_palette = MakeCPalFromDIB(m_shown);
    MaskBackground();
}

// Error diffusion can scatter other colours over the flat background, so each pixel outside ring
// and square is set back to one palette entry.
void CColorCtrl::MaskBackground()
{
    const int index =
        LocateColorInPal({m_shown.GetPalette(), static_cast<size_t>(m_shown.GetPaletteCount())}, m_background);
    // The loop below writes one byte per pixel, which fits 8-bit images only. A negative index
    // means that there is no entry to write.
    if (m_shown.GetBPP() != kPaletteDepth || index < 0)
        return;
    for (int y = 0; y < m_shown.GetHeight(); ++y)
    {
        BYTE* pixels = m_shown.GetRow(y);
        const BYTE* mask = m_mask.GetRow(y);
        for (int x = 0; x < m_shown.GetWidth(); ++x)
            if (mask[x] == 0)
                pixels[x] = static_cast<BYTE>(index);
    }
}

void CColorCtrl::PlaceMarkers()
{
    m_hueMarker = m_wheel.HueToPoint(m_colour.hue);
    m_squareMarker = m_wheel.SatLumToPoint(m_colour.saturation, m_colour.lightness);
}

COLORREF CColorCtrl::SetColor(COLORREF colour)
{
    const COLORREF previous = GetColor();
    // The comparison is by RGB. Setting black again, which any hue can give, therefore keeps the
    // hue and the markers where they are.
    if (colour == previous)
        return previous;
    m_colour.red = GetRValue(colour);
    m_colour.green = GetGValue(colour);
    m_colour.blue = GetBValue(colour);
    RGB_to_HSL(m_colour.red, m_colour.green, m_colour.blue, &m_colour.hue, &m_colour.saturation, &m_colour.lightness);
    PlaceMarkers();
    // Before Create only the colour is kept, and Create places the markers anew once it has the
    // real layout.
    if (m_hWnd)
    {
        RefreshSquare();
        // RefreshSquare may invalidate the square alone, but the hue marker has moved on the ring
        // outside it.
        Invalidate(TRUE);
    }
    return previous;
}

BYTE CColorCtrl::GetHue() const
{
    return m_wheel.PointToHue(m_hueMarker);
}

void CColorCtrl::SetHue(BYTE hue)
{
    // Red, green and blue are left alone, so GetColor keeps its answer until a drag works them out
    // again or SetColor replaces them.
    m_colour.hue = hue;
    m_hueMarker = m_wheel.HueToPoint(hue);
    if (m_hWnd)
        RefreshSquare();
}

// The first drawing erases the marker at its old place, the second shows it at the new one. This
// relies on the marker being on the screen exactly once.
void CColorCtrl::MoveMarker(CPoint& marker, CPoint to)
{
    CClientDC dc(this);
    DrawMarker(dc, marker);
    marker = to;
    DrawMarker(dc, marker);
}

void CColorCtrl::TrackPoint(EDrag drag, CPoint press, CPoint point)
{
    // The state as of the move being handled, which is what the user held when moving.
    if (::GetKeyState(VK_SHIFT) < 0)
        point = AlongDominantAxis(press, point);
    if (drag == EDrag::Ring)
    {
        // The centre has no direction, so the hue marker stays.
        if (point == m_wheel.centre)
            return;
        const CPoint onRing = m_wheel.OnRing(point);
        // A move that leaves the marker on the same pixel redraws nothing and posts nothing.
        if (onRing == m_hueMarker)
            return;
        MoveMarker(m_hueMarker, onRing);
    }
    else
    {
        const CPoint inSquare = m_wheel.InSquare(point);
        if (inSquare == m_squareMarker)
            return;
        MoveMarker(m_squareMarker, inSquare);
    }
    UpdateColorFromMarkers(drag);
}

// The markers decide the colour, so it is as fine as their pixels allow. Hue, saturation and
// lightness are all read again, whichever marker moved.
void CColorCtrl::UpdateColorFromMarkers(EDrag drag)
{
    m_colour.hue = m_wheel.PointToHue(m_hueMarker);
    std::tie(m_colour.saturation, m_colour.lightness) = m_wheel.PointToSatLum(m_squareMarker);
    HSL_to_RGB(m_colour.hue, m_colour.saturation, m_colour.lightness, &m_colour.red, &m_colour.green, &m_colour.blue);
    // The square's picture depends on the hue alone, so moving its own marker does not rebuild it.
    if (drag == EDrag::Ring)
        RefreshSquare();
    // Posted, not sent, so the parent handles it after this method has returned.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_USER_COLOR_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), GetColor());
}

void CColorCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    const EDrag drag = m_wheel.HitRing(point) ? EDrag::Ring : m_wheel.HitSquare(point) ? EDrag::Square : EDrag::None;
    // The flag keeps another press from starting a second drag while the loop of the first is
    // running.
    if (m_dragging || drag == EDrag::None)
    {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    m_dragging = true;
    const CPoint press = point;
    // The marker jumps to the press at once, so a click without a move picks a colour too.
    TrackPoint(drag, press, point);
    // When the window has gone, this object may have gone with it, so no member is touched after
    // that.
    if (RunDragLoop(*this, [&](CPoint at) { TrackPoint(drag, press, at); }) == EDragEnd::WindowGone)
        return;
    m_dragging = false;
    // Posts the final colour even when no move changed a marker.
    UpdateColorFromMarkers(drag);
}

void CColorCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    if (m_dragging)
        return;
    m_dragging = true;
    // A release of the left button ends this drag too, as it ends any other, and hands the colour to no cell.
    const EColourDragEnd end = DragColourToCell(*this, GetColor(), ELeftRelease::EndsTheDrag);
    if (end == EColourDragEnd::WindowGone)
        return;
    m_dragging = false;
    // No marker moved, but the parent still hears the end of the drag. The Colour kind leaves the
    // square as it is.
    if (end == EColourDragEnd::LeftReleased)
        UpdateColorFromMarkers(EDrag::Colour);
    CWnd::OnRButtonDown(flags, point);
}

BOOL CColorCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    // The message carries no position, so the cursor is looked up on the screen and converted for
    // the hit tests.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (hitTest == HTCLIENT && (m_wheel.HitSquare(cursor) || m_wheel.HitRing(cursor)))
    {
        ::SetCursor(CWinApp::LoadCursor(IDC_COLOUR_PICK));
        return TRUE;
    }
    return CWnd::OnSetCursor(window, hitTest, message);
}

void CColorCtrl::OnPaint()
{
    // Made before the early return, because it validates the update region. Otherwise the system
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_shown.IsAttached())
        return;
    CQDeviceContext device(dc);
    HPALETTE previous = nullptr;
    if (m_palette)
    {
        // The palette must be selected and realized before the image is drawn with it.
        previous = ::SelectPalette(dc, *m_palette, TRUE);
        ::RealizePalette(dc);
    }
    const CRect client = GetClientRect();
    device.DrawImage(m_shown, &client).Ignore();
    const int side = std::min(client.Width(), client.Height());
    dc.Draw3dRect(CRect(0, 0, side, side), kBlack, kBlack);
    // Painting is clipped to the update region, where the image has just covered the old markers.
    // So each marker pixel is inverted once, even when only the square is repainted.
    DrawMarker(dc, m_hueMarker);
    DrawMarker(dc, m_squareMarker);
    if (previous)
        ::SelectPalette(dc, previous, TRUE);
}
