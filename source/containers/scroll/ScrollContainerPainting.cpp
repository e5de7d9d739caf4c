// Painting, colours and geometry.
#include "containers/hosted/HostedControl.h"
#include "containers/scroll/ScrollContainer.h"
#include "framework/DeviceContext.h"
#include "xui/Colours.h"

#include <algorithm>

namespace
{
/// The system colour indexes that the container paints with; the same numbers are asked of the skin.
constexpr int kColourWindow = COLOR_WINDOW;
constexpr int kColourSelected = COLOR_HIGHLIGHT;
constexpr int kColourFallback = COLOR_BTNFACE;
constexpr int kColourShadow = COLOR_BTNSHADOW;
constexpr int kColourLight = COLOR_BTNHIGHLIGHT;
constexpr int kColourWindowText = COLOR_WINDOWTEXT;
/// The last of the system's colour indexes; a larger id is a skin colour's.
constexpr int kLastSystemColour = COLOR_MENUBAR;

/// PaintByMonitor's colour for "the button face".
constexpr DWORD kDefaultPaintColour = 0xFFFFFFFF;

bool UsesWindowBackground(ELineStyle style)
{
    return style == kLineShadowFrame || style == kLineSideRules;
}
} // namespace

// With the skin in use every id goes to the colour manager, the system indexes included; the
// mapping below serves the unskinned case alone.
COLORREF CScrollContainer::GetColor(int id) const
{
    if (m_bUseVMColors)
        return CXVisualColorManager::GetInstance()->GetColor(id);
    // The system has no colour for a skin id (GetSysColor gives black): without the skin the background's id stands
    // for the window's colour and any other for the window's text, so that a container is readable by default.
    if (id < 0 || id > kLastSystemColour)
        id = id == m_nBackColorId ? kColourWindow : kColourWindowText;
    return ::GetSysColor(id);
}

// Run at the start of each OnPaint, so a changed background id or skin setting shows at the next
// paint without any other refresh of the two stored colours.
void CScrollContainer::UpdateColors()
{
    m_crWindow = GetColor(kColourWindow);
    m_crBackground = GetColor(m_nBackColorId);
}

CFont* CScrollContainer::GetPaintFont() const
{
    return m_pNotifyWnd ? m_pNotifyWnd->GetFont() : nullptr;
}

void CScrollContainer::OnPaint()
{
    UpdateColors();
    const COLORREF background = UsesWindowBackground(m_eLineStyle) ? m_crWindow : m_crBackground;
    CPaintDC dc(this);
    // While updates are locked the lines are not walked at all: the area gets its plain
    // background. The paint DC is still created above, because WM_PAINT keeps coming until the
    // update region is validated.
    if (IsUpdateLocked())
        dc.FillSolidRect(GetClientRect(), background);
    else
        PaintByMonitor(nullptr, dc, nullptr, reinterpret_cast<LPARAM>(this), background);
}

BOOL CScrollContainer::OnEraseBkgnd(CDC*)
{
    // Claims the erasing as done: OnPaint fills the background itself, and a separate erase before
    // it would flicker.
    return TRUE;
}

// Shaped like a monitor enumeration callback, with the container passed as the LPARAM and the
// colour added; OnPaint calls it directly. The monitor and its rectangle are ignored, since the
// clip box of the DC bounds the work.
BOOL CALLBACK CScrollContainer::PaintByMonitor(HMONITOR, HDC hdc, RECT*, LPARAM container, DWORD colour)
{
    auto* self = reinterpret_cast<CScrollContainer*>(container);
    if (colour == kDefaultPaintColour)
        colour = ::GetSysColor(kColourFallback);
    CDC target(hdc);
    CRect clip = target.GetClipBox();
    // Background and lines are composed off screen and reach the target when the buffer goes out
    // of scope, so no half-painted state is seen.
    CMemDC buffer(target, clip);
    buffer.GetDC().FillSolidRect(clip, colour);
    self->Draw(&buffer.GetDC(), clip);
    return TRUE;
}

void CScrollContainer::Draw(CDC* dc, CRect& clip)
{
    const CRect client = GetClientRect();
    // A line's rectangle reaches a pixel past the client area on either side and starts a pixel above its top.
    const int y = clip.top + m_nVPos + 1;
    int line = m_bCaching ? std::max(m_Lines.FirstLineFrom(y) - 1, 0) : 0;
    CRect rect(client.left - 1, 0, client.right + 1, 0);
    rect.top = rect.bottom = SumLineHeights(line) - m_nVPos - 1;
    for (; line < GetLineCount() && rect.top < clip.bottom; ++line)
    {
        const SLineInfo& info = *GetLine(line);
        rect.bottom += info.nHeight;
        CRect visible;
        // A line of height 0 gives an empty rectangle, which intersects nothing, so it gets
        // neither decoration nor controls.
        if (visible.IntersectRect(rect, clip))
        {
            DrawLineDecoration(*dc, rect, info.bSelected);
            if (info.bShown)
                DrawLineControls(*dc, info);
        }
        rect.top = rect.bottom;
    }
}

// The selection colour is filled by the two framed styles only. Their left and right edges fall
// outside the client area, because the line's rectangle is a pixel wider on both sides; what shows
// is the top and bottom edges.
void CScrollContainer::DrawLineDecoration(CDC& dc, const CRect& line, bool selected) const
{
    const auto framed = [&](CRect r, COLORREF topLeft, COLORREF bottomRight) {
        if (selected)
            dc.FillSolidRect(r, GetColor(kColourSelected));
        dc.Draw3dRect(r, topLeft, bottomRight);
    };
    const COLORREF shadow = GetColor(kColourShadow);
    switch (m_eLineStyle)
    {
    case kLineRaised:
        // The extra pixel puts the shadow edge on the next line's top row. Lines are drawn
        // downwards, so the next line's light edge replaces it there.
        framed(CRect(line.left, line.top, line.right, line.bottom + 1), GetColor(kColourLight), shadow);
        break;
    case kLineShadowFrame:
        // Starting a row lower leaves one row of background between frames: a line from 19 to 39
        // is framed on rows 20 to 38.
        framed(CRect(line.left, line.top + 1, line.right, line.bottom), shadow, shadow);
        break;
    case kLineSideRules:
    {
        // The line reaches past the client area, so the rules stand on its first and last columns.
        const CRect client = GetClientRect();
        dc.FillSolidRect(CRect(client.left, line.top, client.left + 1, line.bottom), shadow);
        dc.FillSolidRect(CRect(client.right - 1, line.top, client.right, line.bottom), shadow);
        break;
    }
    case kLineFlat:
        break;
    }
}

void CScrollContainer::DrawLineControls(CDC& dc, const SLineInfo& line) const
{
    // The definitions and the line's pControls run in parallel, so index i must mean the same
    // control in both; an empty slot is skipped.
    const auto defs = GetControlDefs(line.nControlSet);
    for (size_t i = 0; i < defs.size(); ++i)
        if (CHostedControl* control = line.pControls[i];
            control && defs[i].nTab == m_nCurrentTab && control->IsVisible())
            control->Draw(&dc, false);
}

void CScrollContainer::OnSysColorChange()
{
    for (const auto& line : m_Lines)
        for (CHostedControl* control : line->pControls)
            if (control)
                control->OnSysColorChange();
    Default();
}

// Geometry

CRect CScrollContainer::GetLineRect(int line) const
{
    CRect rect = GetClientRect();
    rect.top = SumLineHeights(line) - m_nVPos;
    rect.bottom = rect.top + GetLineHeight(line);
    return rect;
}

// Trusts the control's own record only if it leads back here: this container must hold that very
// line at its index, and the line's slot must hold this control. Otherwise the result is -1.
int CScrollContainer::LineOfControl(const CHostedControl* control) const
{
    const SLineInfo* info = control ? control->GetLine() : nullptr;
    if (!info || GetLine(info->nIndex) != info || info->pControls[control->GetPosition()] != control)
        return -1;
    return info->nIndex;
}

CPoint CScrollContainer::GetLineStart(CHostedControl* control) const
{
    const int line = LineOfControl(control);
    if (line < 0)
        return {-1, -1};
    return {-m_nHPos, SumLineHeights(line) - m_nVPos};
}

CRect CScrollContainer::GetDrawnControlRect(const CHostedControl* control) const
{
    const int line = LineOfControl(control);
    if (line < 0)
        return {};
    const CRect own = control->GetControlRect();
    CRect drawn = own;
    drawn.OffsetRect(-m_nHPos, SumLineHeights(line) - m_nVPos);
    // A right-aligned control ignores m_nHPos. In a client area 300 wide without a vertical bar, a
    // left of 10 and a width of 50 give right 290 and left 240.
    if (const_cast<CHostedControl*>(control)->IsRightAlign() && m_hWnd)
    {
        // The left edge is the distance of the right edge from the client area's right edge.
        drawn.right = GetClientRect().Width() - own.left - (IsVScrollBarVisible() ? kContainerBarSize : 0);
        drawn.left = drawn.right - own.Width();
    }
    return drawn;
}

// On failure the rectangle is left empty. Right alignment is not applied here, as it is in
// GetDrawnControlRect.
bool CScrollContainer::GetControlRect(int line, int id, CRect& rect) const
{
    rect.SetRectEmpty();
    const CHostedControl* control = GetControl(line, id);
    if (!control || control->GetControlRect().IsRectEmpty())
        return false;
    rect = control->GetControlRect();
    rect.OffsetRect(-m_nHPos, SumLineHeights(line) - m_nVPos);
    return true;
}

bool CScrollContainer::GetControlRect(CHostedControl* control, CRect& rect) const
{
    int line = -1, id = -1;
    if (!IDFromControl(control, line, id))
    {
        rect.SetRectEmpty();
        return false;
    }
    return GetControlRect(line, id, rect);
}

void CScrollContainer::GetVisibleRect(CRect& rect) const
{
    rect = GetClientRect();
    // Turns client into content coordinates: a 300 by 200 view with m_nVPos at 40 covers 40 to 240
    // vertically.
    rect.OffsetRect(m_nHPos, m_nVPos);
}

int CScrollContainer::GetFirstVisibleLine() const
{
    return m_Lines.FirstLineFrom(m_nVPos);
}

int CScrollContainer::GetLastVisibleLine() const
{
    // Held to the last existing index, so without lines the result is below 0.
    return std::min(m_Lines.LastLineAbove(GetClientRect().Height() + m_nVPos), GetLineCount() - 1);
}

void CScrollContainer::GetVisibleRange(int& first, int& last) const
{
    first = GetFirstVisibleLine();
    last = GetLastVisibleLine();
}

bool CScrollContainer::IsControlVisible(CHostedControl* control) const
{
    const int line = LineOfControl(control);
    if (line < 0 || !control->IsVisible() || !GetLine(line)->bShown)
        return false;
    const auto defs = GetControlDefs(GetLine(line)->nControlSet);
    const int id = defs[control->GetPosition()].nID;
    // The last definition of the set with the control's id decides its tab.
    int last = static_cast<int>(defs.size()) - 1;
    // The control's own definition carries this id, so the search ends there at the latest.
    while (defs[last].nID != id)
        --last;
    if (defs[last].nTab != m_nCurrentTab)
        return false;
    int first = 0, lastVisible = 0;
    GetVisibleRange(first, lastVisible);
    // Only the line's vertical position counts; a control scrolled out sideways still passes.
    return line >= first && line <= lastVisible;
}

void CScrollContainer::InvalidateLine(int line)
{
    if (IsUpdateLocked() || !m_hWnd)
        return;
    const CRect rect = GetLineRect(line);
    InvalidateRect(&rect, FALSE);
}

void CScrollContainer::InvalidateFrom(int line)
{
    if (IsUpdateLocked() || !m_hWnd)
        return;
    CRect rect = GetClientRect();
    // Everything below is included because a change in this line's height moves all the lines
    // after it.
    rect.top = GetLineRect(line).top;
    InvalidateRect(&rect, FALSE);
}
