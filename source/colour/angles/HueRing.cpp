#include "colour/angles/HueRing.h"

#include "frame/Placeholder.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <vector>

IMPLEMENT_DYNAMIC(CHueRing, CStatic)

BEGIN_MESSAGE_MAP(CHueRing, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace
{
constexpr int kLargestLevel = UCHAR_MAX;
constexpr int kLargestOrigin = 360;
constexpr int kLargestWedgeAngle = 360;
constexpr int kThinnestRing = 2;

std::vector<CRect> RectanglesOf(HRGN region)
{
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<BYTE> data(size);
    auto* header = reinterpret_cast<RGNDATA*>(data.data());
    if (size < sizeof(RGNDATAHEADER) || !::GetRegionData(region, size, header))
        return {};
    const auto* first = reinterpret_cast<const RECT*>(header->Buffer);
    return {first, first + header->rdh.nCount};
}
} // namespace

CRect SRingGeometry::OuterClip() const
{
    return {centre.x - outer, centre.y - outer - 1, centre.x + outer, centre.y + outer + 1};
}

CRect SRingGeometry::InnerClip() const
{
    const int height = outer - inner;
    CRect clip = OuterClip();
    clip.DeflateRect(height - 1, height);
    return clip;
}

bool CHueRing::Create(CWnd* parent, int id)
{
    if (!parent)
        return false;
    m_notify = parent;
    const auto place = SPlaceholder::Remove(parent, id);
    if (!place || !place->Fill(*this, WS_VISIBLE))
        return false;
    const CRect client = GetClientRect();
    m_outer = std::min(client.Width(), client.Height()) / 2;
    m_inner = m_ringHeight == kDefaultRingHeight ? 2 * m_outer / 3 : m_outer - m_ringHeight;
    m_background = ::GetSysColor(COLOR_BTNFACE);
    const CColorRef fill(m_background);
    m_ring.Destroy();
    m_picture.Forget();
    if (m_ring.CreateRGB(2 * m_outer, 2 * m_outer, &fill).Failed())
        return false;
    RenderRingDIB();
    return true;
}

template <class Value>
bool CHueRing::Change(Value& field, Value value)
{
    if (field == value)
        return true;
    field = value;
    RenderRingDIB();
    return true;
}

bool CHueRing::SetOrigin(int degrees)
{
    return degrees >= 0 && degrees <= kLargestOrigin && Change(m_look.origin, degrees);
}

bool CHueRing::SetSaturation(int saturation)
{
    return saturation >= 0 && saturation <= kLargestLevel && Change(m_look.saturation, saturation);
}

bool CHueRing::SetLuminance(int luminance)
{
    return luminance >= 0 && luminance <= kLargestLevel && Change(m_look.luminance, luminance);
}

bool CHueRing::SetVisibleWedge(int start, int end)
{
    const auto isAngle = [](int angle) { return angle >= 0 && angle <= kLargestWedgeAngle; };
    if (!isAngle(start) || !isAngle(end) || start == end)
        return false;
    m_wedge = {start, end};
    RenderRingDIB();
    return true;
}

bool CHueRing::SetRingHeight(int height)
{
    if (m_outer != -1 && (height < kThinnestRing || height >= m_outer - 1))
        return false;
    m_ringHeight = height;
    if (m_ring.IsAttached())
    {
        m_inner = m_outer - height;
        RenderRingDIB();
    }
    return true;
}

void CHueRing::SetColorizeMode(int colorize)
{
    m_look.colorize = colorize != 0;
}

void CHueRing::RingFromAdjustmentTable(const int* hue, const int* saturation, const int* lightness)
{
    m_look.fromTables = true;
    std::copy_n(hue, kAdjustmentEntries, m_look.tables.hue.begin());
    std::copy_n(saturation, kAdjustmentEntries, m_look.tables.saturation.begin());
    std::copy_n(lightness, kAdjustmentEntries, m_look.tables.lightness.begin());
    RenderRingDIB();
}

void CHueRing::RenderRingDIB()
{
    if (!m_ring.IsAttached())
        return;
    CRect changed = m_picture.Paint(m_ring, m_outer, m_inner, m_look, m_wedge, ::GetSysColor(COLOR_BTNFACE));
    changed.OffsetRect(Geometry().Picture().TopLeft());
    InvalidateRect(changed, TRUE);
}

SRingGeometry CHueRing::Geometry() const
{
    return {.centre = GetClientRect().CenterPoint(), .outer = m_outer, .inner = m_inner};
}

void CHueRing::Draw(CDC* dc, CRect*)
{
    // The picture lies about the client centre, where painting cuts the ring out: laid from the client's corner, a
    // control wider than it is high would show it shifted in the cut, part of the ring missing and each hue away
    // from its angle.
    const CRect picture = Geometry().Picture();
    // A picture that cannot be drawn leaves the face showing.
    m_ring.DrawImage(dc->GetSafeHdc(), picture, CRect(CPoint(), picture.Size()), SRCCOPY).Ignore();
}

void CHueRing::OnPaint()
{
    // Each part of what is asked for is buffered on its own: a drag step asks for a few small ones around the ring.
    CRgn update;
    update.Attach(::CreateRectRgn(0, 0, 0, 0));
    ::GetUpdateRgn(m_hWnd, update, FALSE);
    CPaintDC paint(this);
    if (!m_ring.IsAttached())
        return;
    for (CRect part : RectanglesOf(update))
        PaintPart(paint, part);
}

void CHueRing::PaintPart(CDC& paint, CRect& part)
{
    const SRingGeometry ring = Geometry();
    CRgn shown;
    CRgn hole;
    shown.Attach(::CreateEllipticRgnIndirect(ring.OuterClip()));
    hole.Attach(::CreateEllipticRgnIndirect(ring.InnerClip()));
    ::CombineRgn(shown, shown, hole, RGN_XOR);

    CMemDC buffer(paint, part);
    CDC& dc = buffer.GetDC();
    dc.FillSolidRect(part, ::GetSysColor(COLOR_BTNFACE));
    // Only the ring is drawn, but the whole part is copied with the face around it: the window's class erases
    // nothing, so what lies outside the ring would keep whatever was there, such as the old colours in the hole of
    // a ring grown thinner.
    const CSavedDC saved(dc);
    POINT origin{};
    ::GetViewportOrgEx(dc, &origin);
    ::OffsetRgn(shown, origin.x, origin.y);
    ::SelectClipRgn(dc, shown);
    Draw(&dc, &part);
}

void CHueRing::OnLButtonDown(UINT flags, CPoint point)
{
    ProcessLButtonDown(flags, point);
    Default();
}

void CHueRing::OnLButtonUp(UINT flags, CPoint point)
{
    ProcessLButtonUp(flags, point);
    Default();
}

void CHueRing::OnMouseMove(UINT flags, CPoint point)
{
    ProcessMouseMove(flags, point);
    Default();
}

UINT CHueRing::OnGetDlgCode()
{
    return DLGC_STATIC;
}

void CHueRing::ProcessMouseMove(UINT, CPoint) {}
void CHueRing::ProcessLButtonDown(UINT, CPoint) {}
void CHueRing::ProcessLButtonUp(UINT, CPoint) {}
