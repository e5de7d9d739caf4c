/*
 * Sets up and paints a blend-range control. A window of the registered class gets its object from
 * WndProcHook, and Initialize then measures the font, loads the marker pictures and computes the
 * layout that painting relies on. OnPaint keeps the frame and ramp in a cached bitmap and lays the
 * curve, numbers and markers over a copy of it in a buffer. The painters read the marker values,
 * the focused marker and the drag flag, so a change of these shows after Redraw.
 */
#include "colour/ramps/BlendCtrl.h"

#include "colour/ColourIds.h"
#include "colour/angles/AngleDrawing.h"
#include "frame/helpers/Fonts.h"
#include "frame/services/UniqueID.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"

IMPLEMENT_DYNAMIC(CTeskBlendCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTeskBlendCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_TIMER()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr const wchar_t* kClassName = L"TeskBlendCtrl";
constexpr const wchar_t* kTimerName = L"TeskBlendCtrl.Timer";

/// Each shade of the ramp is a band this wide.
constexpr int kShadeBand = 2;
constexpr const wchar_t* kWidestNumber = L" 999 ";
// The padding and trailing blank help opaque text cover the number it replaces, as ShowNumberNow
// erases nothing first: 7 becomes "  7 ".
constexpr const wchar_t* kNumberFormat = L"%3d ";

constexpr int kFontHeight = 10;
constexpr const wchar_t* kFontFace = L"MatchString";

/// The pictures of each marker: 0 and 3 below, 1 and 2 above.
struct SMarkerLook
{
    UINT normal;
    UINT focused;
    // One mask serves both the normal and the focused picture, so the two must share an outline.
    UINT mask;
};
constexpr SMarkerLook kLowerLook{IDB_BLEND_LOWER, IDB_BLEND_LOWER_FOCUSED, IDB_BLEND_LOWER_MASK};
constexpr SMarkerLook kUpperLook{IDB_BLEND_UPPER, IDB_BLEND_UPPER_FOCUSED, IDB_BLEND_UPPER_MASK};
constexpr const SMarkerLook& LookOf(int marker)
{
    return IsLowerBlendMarker(marker) ? kLowerLook : kUpperLook;
}
// LoadMarkers turns resource ids into array indexes by subtracting this one, so the six marker
// bitmaps need consecutive ids starting here.
constexpr UINT kFirstMarkerBitmap = IDB_BLEND_UPPER;

// Level 128 gives RGB(0, 128, 0) for green and RGB(128, 128, 128) for grey.
COLORREF ShadeOf(UINT colorBar, int level)
{
    const bool red = colorBar == CTeskBlendCtrl::kRed || colorBar == CTeskBlendCtrl::kGrey;
    const bool green = colorBar == CTeskBlendCtrl::kGreen || colorBar == CTeskBlendCtrl::kGrey;
    const bool blue = colorBar == CTeskBlendCtrl::kBlue || colorBar == CTeskBlendCtrl::kGrey;
    return RGB(red ? level : 0, green ? level : 0, blue ? level : 0);
}

CString NumberText(int value)
{
    return CString::Formatted(kNumberFormat, value);
}
} // namespace

int CTeskBlendCtrl::RegisterControlClass()
{
    const HINSTANCE module = AfxGetResourceHandle();
    WNDCLASSEX existing{};
    existing.cbSize = sizeof existing;
    // A class of this name counts only if it has this control's procedure, so registering twice
    // succeeds, while a foreign class of the same name gives 0.
    if (::GetClassInfoEx(module, kClassName, &existing))
        return existing.lpfnWndProc == &CTeskBlendCtrl::WndProcHook;
    WNDCLASSEX windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = &CTeskBlendCtrl::WndProcHook;
    windowClass.hInstance = module;
    windowClass.lpszClassName = kClassName;
    return ::RegisterClassEx(&windowClass) != 0;
}

LRESULT CALLBACK CTeskBlendCtrl::WndProcHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The framework's procedure hands what it does not handle back here, to the system's.
    if (CWnd::FromHandlePermanent(window))
        return ::DefWindowProc(window, message, wParam, lParam);
    // The first message of a window arrives before it has an object. The object must come from the
    // heap, because PostNcDestroy deletes it.
    auto* control = new CTeskBlendCtrl;
    if (!control->SubclassWindow(window))
    {
        delete control;
        return ::DefWindowProc(window, message, wParam, lParam);
    }
    // Subclassing has replaced the window's procedure, but the current message was already on its
    // way here. It is passed on by hand, or the new object would miss it.
    const auto route = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(window, GWLP_WNDPROC));
    return ::CallWindowProc(route, window, message, wParam, lParam);
}

CTeskBlendCtrl* CTeskBlendCtrl::FromWindow(HWND window)
{
    // Only the permanent map is searched, so no temporary wrapper is made; the cast turns a window
    // of another class into null.
    return dynamic_cast<CTeskBlendCtrl*>(CWnd::FromHandlePermanent(window));
}

// The tip timer is initialised from m_timerId, which therefore has to stay declared before it.
CTeskBlendCtrl::CTeskBlendCtrl() : m_timerId(GetUniqueIDService()->IDForName(kTimerName)) {}

CTeskBlendCtrl::~CTeskBlendCtrl() = default;

void CTeskBlendCtrl::PostNcDestroy()
{
    // The window is gone by now, and no member may be touched after this.
    delete this;
}

void CTeskBlendCtrl::Initialize(UINT colorBar)
{
    LOGFONT face{};
    face.lfHeight = kFontHeight;
    face.lfWeight = FW_NORMAL;
    face.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    wcscpy_s(face.lfFaceName, kFontFace);
    m_font = FontFrom(face);
    {
        CClientDC screen(nullptr);
        const auto font = screen.SelectObject(&m_font);
        // The extent is in logical units and is converted to device units, since the layout works
        // in window pixels.
        m_textSize = screen.GetTextExtent(kWidestNumber);
        ::LPtoDP(screen, reinterpret_cast<POINT*>(&m_textSize), 1);
    }
    // The text and marker sizes must both be known before LayOut, which computes every position
    // from them.
    LoadMarkers();
    SetColorBar(colorBar);
    LayOut();

    m_focused = -1;
    m_keyMarker = -1;
    // These values give full opacity at all 256 levels, so the whole ramp shows.
    m_values = {0, 0, 255, 255};
    m_shiftHeld = false;
    m_dragging = false;

    // A repeated Initialize keeps the tip it has. The tip is created hidden and without a size;
    // its Show gives it both place and size.
    if (!m_tip.m_hWnd)
    {
        const CString tipClass = AfxRegisterWndClass(CS_GLOBALCLASS | CS_SAVEBITS | CS_DBLCLKS);
        m_tip.CreateEx(WS_EX_TOOLWINDOW, tipClass, L"ToolTip", WS_POPUP | WS_BORDER, CRect(), this, 0);
    }
    m_tipShown = false;
}

void CTeskBlendCtrl::LoadMarkers()
{
    for (UINT i = 0; i < m_markerBitmaps.size(); ++i)
        m_markerBitmaps[i].LoadBitmap(kFirstMarkerBitmap + i);
    // The first bitmap's size stands for all six, so they must be equally large.
    m_markerSize = m_markerBitmaps[0].GetSize();
    const auto bitmap = [this](UINT id) { return &m_markerBitmaps[id - kFirstMarkerBitmap]; };
    for (int marker = 0; marker < kBlendMarkers; ++marker)
    {
        const SMarkerLook& look = LookOf(marker);
        // The markers' colours need more than the 16 that an image list has by default.
        const UINT flags = ILC_MASK | ILC_COLOR24;
        m_normalImages[marker].Create(m_markerSize.cx, m_markerSize.cy, flags, 2, 0);
        // Each list holds a single picture, at index 0, which painting and dragging ask for.
        m_normalImages[marker].Add(bitmap(look.normal), bitmap(look.mask));
        m_focusedImages[marker].Create(m_markerSize.cx, m_markerSize.cy, flags, 2, 0);
        m_focusedImages[marker].Add(bitmap(look.focused), bitmap(look.mask));
    }
}

void CTeskBlendCtrl::LayOut()
{
    const CRect old = GetRectInParent();
    const CSize size = BlendControlSize(m_textSize);
    // Half the difference in width goes to each side: a control at 100, 200 wide, that becomes 300
    // wide moves to 50, and its centre stays at 200.
    SetWindowPos(nullptr, old.left + (old.Width() - size.cx) / 2, old.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Read after the resize, because the layout and the cached background take their size from it.
    m_client = GetClientRect();
    m_layout = LayOutBlend(m_client.Size(), m_textSize, m_markerSize);
}

CRect CTeskBlendCtrl::MarkerRect(int marker) const
{
    return m_layout.MarkerRect(marker, m_values[marker]);
}

CPoint CTeskBlendCtrl::LabelPosition(int marker) const
{
    return m_layout.LabelPosition(marker);
}

void CTeskBlendCtrl::SetColorBar(UINT colorBar)
{
    m_colorBar = colorBar;
    // Only the cached background carries the shades, so it is enough to have it rebuilt.
    m_backgroundDirty = true;
}

void CTeskBlendCtrl::SetValues(BYTE rise, BYTE full, BYTE fall, BYTE none)
{
    m_values = {rise, full, fall, none};
    Redraw();
}

void CTeskBlendCtrl::GetValues(BYTE* rise, BYTE* full, BYTE* fall, BYTE* none) const
{
    *rise = static_cast<BYTE>(m_values[0]);
    *full = static_cast<BYTE>(m_values[1]);
    *fall = static_cast<BYTE>(m_values[2]);
    *none = static_cast<BYTE>(m_values[3]);
}

// Corrects the stored value itself: marker 0 at 120 with marker 1 at 100 goes back to 100 and
// gives 0. Marker 2 level with marker 3 also gives 0, though it does not change.
int CTeskBlendCtrl::CheckPositions(int marker)
{
    return ClampBlendMarker(m_values, marker) ? 1 : 0;
}

// PaintCurve calls this with the current values, so after SetValues the opacities that the tip and
// GetOpacities read are renewed by painting, not by the setter.
void CTeskBlendCtrl::CalcOpacities(BYTE rise, BYTE full, BYTE fall, BYTE none)
{
    m_opacity = BlendOpacityCurve(rise, full, fall, none);
}

// Puts the text colour and background mode back, so PaintNumbers can go on with its own settings.
int CTeskBlendCtrl::GreyText(CDC* dc, int x, int y, const CString& text)
{
    const COLORREF colour = dc->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    const int mode = dc->SetBkMode(TRANSPARENT);
    const int drawn = ::TextOut(*dc, x, y, text, text.GetLength());
    dc->SetBkMode(mode);
    dc->SetTextColor(colour);
    return drawn;
}

void CTeskBlendCtrl::Redraw()
{
    // No erasing is needed, as OnPaint covers the whole client area; erasing first would flicker.
    Invalidate(FALSE);
    UpdateWindow();
}

void CTeskBlendCtrl::OnSysColorChange()
{
    Default();
    // The cached bitmap was drawn in the old system colours.
    m_backgroundDirty = true;
}

void CTeskBlendCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_backgroundDirty || !m_background.m_hObject)
    {
        m_background.DeleteObject();
        m_background.CreateCompatibleBitmap(&dc, m_client.Width(), m_client.Height());
        // The block ends the bitmap's selection here, because a bitmap can be selected into only
        // one device context at a time and it is selected again below.
        CBitmapDC picture(m_background, dc);
        PaintBackground(picture);
        m_backgroundDirty = false;
    }
    CMemDC buffer(dc, this);
    CDC& out = buffer.GetDC();
    {
        CBitmapDC picture(m_background, dc);
        out.BitBlt(m_client, picture, CPoint());
    }
    // The order matters: the curve covers parts of the ramp just copied, and the markers go on
    // top.
    PaintCurve(out);
    PaintNumbers(out);
    PaintMarkers(out);
}

void CTeskBlendCtrl::PaintBackground(CDC& dc)
{
    const int width = m_client.Width();
    const int height = m_client.Height();
    dc.FillSolidRect(m_client, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(CRect(1, 1, width - 1, height - 1), ::GetSysColor(COLOR_BTNSHADOW),
                  ::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.Draw3dRect(CRect(2, 2, width - 2, height - 2), ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DLIGHT));
    const CPoint& ramp = m_layout.rampOrigin;
    // The frame lies one pixel outside the ramp, so neither the shades nor the curve overwrite it.
    dc.FrameRect(CRect(ramp.x - 1, ramp.y - 1, ramp.x + kBlendRampWidth + 1, ramp.y + kBlendRampHeight + 1),
                 static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    // Two neighbouring levels share a shade: in grey, the columns 10 and 11 are both RGB(10, 10,
    // 10).
    for (int level = 0; level < kBlendRampWidth; level += kShadeBand)
    {
        dc.FillSolidRect(CRect(ramp.x + level, ramp.y, ramp.x + level + kShadeBand, ramp.y + kBlendRampHeight),
                         ShadeOf(m_colorBar, level));
    }
}

void CTeskBlendCtrl::PaintCurve(CDC& dc)
{
    CalcOpacities(static_cast<BYTE>(m_values[0]), static_cast<BYTE>(m_values[1]), static_cast<BYTE>(m_values[2]),
                  static_cast<BYTE>(m_values[3]));
    // The face covers the ramp above the curve.
    const CFramePen face(1, ::GetSysColor(COLOR_BTNFACE));
    const auto pen = dc.SelectObject(face);
    const CPoint& ramp = m_layout.rampOrigin;
    for (int level = 0; level < kBlendLevels; ++level)
    {
        // The visible part of a column grows from the bottom: opacity 255 puts y at the ramp's top
        // and covers nothing, 51 leaves the lowest fifth, and 0 hides the column.
        const int y = ramp.y + kBlendRampHeight - m_opacity[level] * kBlendRampHeight / 255;
        if (y == ramp.y)
            continue;
        dc.MoveTo(ramp.x + level, ramp.y);
        // LineTo leaves out its end point, so row y still belongs to the visible ramp.
        dc.LineTo(ramp.x + level, y);
    }
}

void CTeskBlendCtrl::PaintNumbers(CDC& dc)
{
    const auto font = dc.SelectObject(&m_font);
    const bool enabled = IsWindowEnabled();
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    for (int marker = 0; marker < kBlendMarkers; ++marker)
    {
        const CPoint at = LabelPosition(marker);
        if (enabled)
            dc.TextOut(at.x, at.y, NumberText(m_values[marker]));
        else
            GreyText(&dc, at.x, at.y, NumberText(m_values[marker]));
    }
}

void CTeskBlendCtrl::PaintMarkers(CDC& dc)
{
    for (int marker = 0; marker < kBlendMarkers; ++marker)
    {
        // The focused marker is left for last, so that it lies on top where markers overlap.
        if (marker != m_focused)
            m_normalImages[marker].Draw(&dc, 0, MarkerRect(marker).TopLeft(), ILD_TRANSPARENT);
    }
    if (m_focused < 0)
        return;
    // While a drag image stands for the focused marker, it is not drawn twice.
    if (!m_dragging)
        m_focusedImages[m_focused].Draw(&dc, 0, MarkerRect(m_focused).TopLeft(), ILD_TRANSPARENT);
    // The focus rectangle is drawn by inverting, so a second one would remove it; each paint
    // starts from a fresh buffer and draws it once.
    dc.DrawFocusRect(m_client);
}

// Draws past the buffer, so that a moving marker needs no full repaint under its drag image. The
// curve keeps its old shape until the Redraw that ends the move.
void CTeskBlendCtrl::ShowNumberNow(int marker)
{
    CClientDC dc(this);
    const auto font = dc.SelectObject(&m_font);
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    const CPoint at = LabelPosition(marker);
    dc.TextOut(at.x, at.y, NumberText(m_values[marker]));
}
