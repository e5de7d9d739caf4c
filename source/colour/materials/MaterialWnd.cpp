#include "colour/materials/MaterialWnd.h"

#include "colour/ColourIds.h"
#include "frame/Placeholder.h"
#include "framework/DeviceContext.h"
#include "framework/WinApp.h"
#include "gdi/QDeviceContext.h"
#include "gdi/canvas/QDC.h"
#include "hook/MouseHook.h"

#include <cmath>

namespace
{
constexpr DWORD kWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP;
constexpr COLORREF kLineBorder = RGB(100, 100, 100);
constexpr COLORREF kWhiteFrame = RGB(255, 255, 255);
constexpr int kWhiteFrameWidth = 2;
constexpr int kFocusInset = 2;
constexpr DWORD kOpaque = 0xFF000000;
/// The disabled picture: a struck-through circle, turned a little short of three eighths of a turn.
constexpr double kStrikeAngle = 2.359425;

DWORD Opaque(COLORREF colour)
{
    return kOpaque | colour;
}

/// A fifth of the way from the face to the text.
COLORREF DisabledInk()
{
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const auto mix = [](int ink, int paper) { return (ink + 4 * paper) / 5; };
    return RGB(mix(GetRValue(text), GetRValue(face)), mix(GetGValue(text), GetGValue(face)),
               mix(GetBValue(text), GetBValue(face)));
}
} // namespace

BEGIN_MESSAGE_MAP(CMaterialWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_ENABLE()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_NCHITTEST()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_GETOBJECT, &CMaterialWnd::OnGetObject)
    ON_MESSAGE(WM_MOUSEHOOK_EVENT, &CMaterialWnd::OnMouseHookMessage)
END_MESSAGE_MAP()

CMaterialWnd::CMaterialWnd() : m_cursor(CWinApp::LoadCursor(IDC_COLOUR_PICK))
{
    EnableToolTips(TRUE);
}

CMaterialWnd::~CMaterialWnd()
{
    DestroyWindow();
}

// Creation -------------------------------------------------------------------------------------------------------

bool CMaterialWnd::Create(UINT id, CWnd* parent, IMaterialServices* services, bool solidColourMode, EColorMode mode,
                          CString* tipTitle, bool whiteFrame)
{
    if (!parent || !parent->GetDlgItem(static_cast<int>(id)))
        return false;
    const auto place = SPlaceholder::Remove(parent, id);
    if (!place || !MakeWindow(id, place->rect, parent, services, solidColourMode, mode, tipTitle, whiteFrame))
        return false;
    place->GiveZOrderTo(*this);
    return true;
}

bool CMaterialWnd::CreateDynamically(UINT id, CRect rectangle, CWnd* parent, IMaterialServices* services,
                                     bool solidColourMode, EColorMode mode, CString* tipTitle, bool whiteFrame)
{
    return parent && MakeWindow(id, rectangle, parent, services, solidColourMode, mode, tipTitle, whiteFrame);
}

bool CMaterialWnd::MakeWindow(UINT id, const CRect& rectangle, CWnd* parent, IMaterialServices* services,
                              bool solidColourMode, EColorMode mode, CString* tipTitle, bool whiteFrame)
{
    m_solidColourMode = solidColourMode;
    m_colourMode = mode;
    m_controlId = id;
    m_tipTitle = tipTitle ? *tipTitle : CString();
    if (!CWnd::Create(nullptr, L"", kWindowStyle, rectangle, parent, id))
        return false;
    m_services = services;
    CreateDisabledIterator();
    m_whiteFrame = whiteFrame;
    return true;
}

// The material and its colour -------------------------------------------------------------------------------------

void CMaterialWnd::EnableUserInteraction(bool enable)
{
    m_interactionDisabled = !m_services || !enable;
}

void CMaterialWnd::SetIndexedMode(bool indexed)
{
    m_indexedMode = indexed;
    m_solidColourMode = true;
}

CErrorAutoThrow CMaterialWnd::SetMaterial(IQGLMaterial* material, bool redraw)
{
    m_material = material;
    UpdateIterator(redraw);
    return kTeskSuccess;
}

CErrorAutoThrow CMaterialWnd::GetMaterial(IQGLMaterial** material)
{
    *material = CComPtr<IQGLMaterial>(m_material).Detach();
    return kTeskSuccess;
}

bool CMaterialWnd::MaterialTakesColour() const
{
    return m_material && (m_material->IsSolidColor() || m_material->TakesColor());
}

void CMaterialWnd::StoreColour(COLORREF colour)
{
    if (m_solidColourMode)
    {
        m_solidColour = colour;
        if (m_indexedMode && m_services)
            m_paletteIndex = m_services->ColorToPaletteIndex(colour, m_colourMode);
    }
    else if (MaterialTakesColour())
        m_material->SetColor(colour);
}

void CMaterialWnd::SetSolidColor(const COLORREF& colour, bool redraw, bool notify)
{
    StoreColour(colour);
    ValidateColor();
    UpdateIterator(redraw);
    if (notify)
        NotifyParent(kChanged);
}

COLORREF CMaterialWnd::GetSolidColor() const
{
    if (m_solidColourMode)
        return m_solidColour;
    COLORREF colour = 0;
    if (m_material && m_material->IsSolidColor())
        m_material->GetColor(&colour);
    return colour;
}

void CMaterialWnd::SetPaletteIndex(int index, bool redraw, bool notify)
{
    m_paletteIndex = index;
    if (m_services)
        m_services->PaletteIndexToColor(index, &m_solidColour, m_colourMode);
    ValidateColor();
    UpdateIterator(redraw);
    if (notify)
        NotifyParent(kChanged);
}

EColorMode CMaterialWnd::SetColorMode(EColorMode mode)
{
    const EColorMode previous = std::exchange(m_colourMode, mode);
    ValidateColor();
    UpdateIterator(/*redraw=*/false);
    return previous;
}

void CMaterialWnd::ValidateColor()
{
    COLORREF colour = m_solidColour;
    if (!m_solidColourMode)
    {
        if (!m_material || !m_material->IsSolidColor())
            return;
        m_material->GetColor(&colour);
    }
    const COLORREF matched = m_services ? m_services->MatchColor(colour, m_colourMode) : colour;
    if (matched == colour)
        return;
    if (!m_solidColourMode)
    {
        m_material->SetColor(matched);
        return;
    }
    m_solidColour = matched;
    if (m_indexedMode && m_services)
        m_paletteIndex = m_services->ColorToPaletteIndex(matched, m_colourMode);
}

// Pictures --------------------------------------------------------------------------------------------------------

int CMaterialWnd::BorderInset() const
{
    switch (m_border)
    {
    case kRaised:
        return 2 * ::GetSystemMetrics(SM_CXEDGE);
    case kRaisedOuter:
    case kSunkenOuter:
        return 2 * ::GetSystemMetrics(SM_CXBORDER);
    default:
        return 0;
    }
}

void CMaterialWnd::UpdateIterator(bool redraw)
{
    if (!GetSafeHwnd())
        return;
    const CRect client = GetClientRect();
    const int inset = BorderInset();
    CQDC canvas;
    if (canvas.SetDeviceSize(std::max(1, client.Width() - inset), std::max(1, client.Height() - inset)) != kTeskSuccess)
        return;
    if (!m_solidColourMode && m_material && !(m_material->IsSolidColor() && !m_material->NeedsRendering()))
    {
        m_swatchImage.Destroy();
        const CComQIPtr<IQGLRenderer> renderer(m_material.p);
        SQRECT area(client);
        if (renderer)
            renderer->Render(&m_swatchImage, &area, nullptr, true, true, nullptr, 0);
        if (m_swatchImage.IsAttached())
            canvas.DrawImageWC(m_swatchImage, area);
        m_swatchImage.Destroy();
    }
    else
    {
        canvas.SetFillColorRGBA(Opaque(GetSolidColor()));
        canvas.FillCanvas();
    }
    m_swatchImage = canvas.GetCanvasImage();
    if (redraw)
        Invalidate();
}

void CMaterialWnd::CreateDisabledIterator()
{
    const CRect client = GetClientRect();
    CQDC canvas;
    if (canvas.SetDeviceSize(std::max(1, client.Width()), std::max(1, client.Height())) != kTeskSuccess)
        return;
    canvas.SetFillColorRGBA(Opaque(::GetSysColor(COLOR_BTNFACE)));
    canvas.FillCanvas();
    canvas.SetStrokeColorRGBA(Opaque(DisabledInk()));
    const double radius = static_cast<double>(client.Height() / 6) * 2;
    canvas.SetStrokeWidth(radius / 3, /*inDevicePixels=*/false);
    const SQPOINT centre{client.Width() / 2.0, client.Height() / 2.0};
    // The stroke from (0, -r) to (0, r), turned about the centre; the circle is the same at any turn.
    const double dx = radius * std::sin(kStrikeAngle);
    const double dy = -radius * std::cos(kStrikeAngle);
    CQPath strike;
    strike.MoveTo(centre.x + dx, centre.y + dy);
    strike.LineTo(centre.x - dx, centre.y - dy);
    canvas.StrokePath(strike);
    CQPath ring;
    ring.CreateEllipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    canvas.StrokePath(ring);
    m_disabledImage = canvas.GetCanvasImage();
}

void CMaterialWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect = GetClientRect();
    switch (m_border)
    {
    case kRaisedOuter:
        dc.DrawEdge(rect, BDR_RAISEDOUTER, BF_RECT);
        rect.DeflateRect(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        break;
    case kRaised:
        dc.DrawEdge(rect, EDGE_RAISED, BF_RECT);
        rect.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
        break;
    case kSunkenOuter:
        dc.DrawEdge(rect, BDR_SUNKENOUTER, BF_RECT);
        rect.DeflateRect(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        break;
    case kLine:
    {
        const CPen pen(PS_SOLID, 1, kLineBorder);
        const auto selectedPen = dc.SelectObject(pen);
        const auto brush = dc.SelectStockObject(HOLLOW_BRUSH);
        dc.Rectangle(rect);
        rect.DeflateRect(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        break;
    }
    default:
        break;
    }
    const bool enabled = IsWindowEnabled();
    const CRowIterator& picture = enabled ? m_swatchImage : m_disabledImage;
    if (!picture.IsAttached())
        return;
    if (!enabled)
    {
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        if (rect.Width() > picture.GetWidth())
            rect.left = rect.Width() / 2 - picture.GetWidth() / 2;
        if (rect.Height() > picture.GetHeight())
            rect.top = rect.Height() / 2 - picture.GetHeight() / 2;
    }
    if (m_whiteFrame && enabled)
    {
        dc.FillSolidRect(rect, kWhiteFrame);
        rect.DeflateRect(kWhiteFrameWidth, kWhiteFrameWidth);
    }
    CQDeviceContext device(dc);
    device.DrawImage(picture, &rect, 0, 0, m_colourMatching && enabled, true);
    if (HasFocus())
    {
        rect.DeflateRect(kFocusInset, kFocusInset);
        dc.DrawFocusRect(rect);
    }
}

void CMaterialWnd::OnEnable(BOOL)
{
    Invalidate();
}

LRESULT CMaterialWnd::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = UiaOnGetObject(wParam, lParam, this);
    return result >= 0 ? result : CWnd::OnGetObject(wParam, lParam);
}

LRESULT CMaterialWnd::OnNcHitTest(CPoint point)
{
    CRect client = GetClientRect();
    ClientToScreen(&client);
    return client.PtInRect(point) ? HTCLIENT : CWnd::OnNcHitTest(point);
}
