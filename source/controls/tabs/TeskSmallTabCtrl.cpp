#include "controls/tabs/TeskSmallTabCtrl.h"

#include "controls/buttons/ButtonPictures.h"
#include "frame/helpers/Fonts.h"
#include "frame/helpers/Shapes.h"
#include "framework/CommonControls.h"
#include "framework/MessageMap.h"

BEGIN_MESSAGE_MAP(CTeskSmallTabCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

namespace
{
CRgn RegionOf(const SmallTabOutline& outline)
{
    CRgn region;
    region.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), ALTERNATE);
    return region;
}

/// Draws the three free sides of a tab, lit from the upper left.
void DrawSides(CDC& dc, const SmallTabOutline& corners, ETeskSmallTabEdge edge)
{
    using enum ETeskSmallTabEdge;
    const auto shade = [](bool lit) { return ::GetSysColor(lit ? COLOR_3DHIGHLIGHT : COLOR_3DSHADOW); };
    const bool firstSideLit = edge == Top || edge == Right;
    dc.DrawLines({corners[3], corners[2]}, shade(!firstSideLit));
    dc.DrawLines({corners[2], corners[1]}, shade(edge == Top || edge == Left));
    dc.DrawLines({corners[1], corners[0]}, shade(firstSideLit));
    dc.SetPixel(corners[2].x, corners[2].y, shade(!firstSideLit));
}
} // namespace

BOOL CTeskSmallTabCtrl::Create(CWnd* parent, const RECT& rect, UINT id, ETeskSmallTabEdge edge,
                               ETeskSmallTabShape shape)
{
    if (!CWnd::Create(nullptr, L"", WS_VISIBLE, rect, parent, id))
        return FALSE;
    m_geometry = {edge, shape};
    m_selected = kNoTab;
    m_tabs.clear();
    m_displayRect = m_geometry.DisplayRect(GetWindowRect().Size());
    CreateTabFont(*parent);
    return TRUE;
}

void CTeskSmallTabCtrl::CreateTabFont(const CWnd& parent)
{
    using enum ETextDirection;
    LOGFONT description{};
    if (const CFont* font = parent.GetFont(); !font || !font->GetLogFont(&description))
        description = DescribeFont(GetStockGuiFont());
    const ETextDirection onSide = m_geometry.edge == ETeskSmallTabEdge::Left ? Upward : Downward;
    m_font = TurnedFontFrom(description, m_geometry.IsVertical() ? onSide : Across);
}

BOOL CTeskSmallTabCtrl::AddItem(CWnd* page, UINT bitmapId, CString toolTip)
{
    if (!page)
        return FALSE;
    page->EnableWindow();
    m_tabs.push_back({bitmapId, bitmapId ? LoadButtonBitmap(bitmapId) : CBitmap(), CRect(), std::move(toolTip), page});
    CalcTabRects();
    Invalidate();
    return TRUE;
}

BOOL CTeskSmallTabCtrl::AddItem(CWnd* page, CString caption)
{
    return AddItem(page, /*bitmapId=*/0, std::move(caption));
}

void CTeskSmallTabCtrl::AddToolTips(CToolTipCtrl& tips)
{
    UINT_PTR id = 0;
    for (const SmallTabItem& tab : m_tabs)
        tips.AddTool(this, tab.text, tab.rect, ++id);
}

void CTeskSmallTabCtrl::CalcTabRects()
{
    const CClientDC dc(this);
    const auto font = dc.SelectObject(m_font);
    std::vector<SSmallTabContent> contents;
    for (const SmallTabItem& tab : m_tabs)
        contents.push_back({tab.bitmapId ? tab.bitmap.GetSize() : dc.GetTextExtent(tab.text), tab.bitmapId != 0});
    const std::vector<CRect> rects = m_geometry.LayOut(GetClientRect(), contents);
    for (size_t i = 0; i < rects.size(); ++i)
        m_tabs[i].rect = rects[i];
}

BOOL CTeskSmallTabCtrl::SelectTab(int index)
{
    if (index < 0 || index >= TabCount())
        return FALSE;
    if (m_selected != kNoTab)
        HidePage(*m_tabs[m_selected].page);
    m_selected = index;
    m_tabs[index].page->ShowWindow(SW_SHOW);
    Invalidate();
    return TRUE;
}

/// The focus does not stay in a hidden page, where keys would go unseen and the system's dialog code, looking for a
/// mnemonic, would search the visible windows for it for ever.
void CTeskSmallTabCtrl::HidePage(CWnd& page)
{
    const HWND focus = ::GetFocus();
    if (focus && (focus == page.m_hWnd || ::IsChild(page, focus)))
        SetFocus();
    page.ShowWindow(SW_HIDE);
}

int CTeskSmallTabCtrl::TabAt(CPoint point) const
{
    const auto isHit = [&](int index) { return RegionOf(OutlineOf(index)).PtInRegion(point); };
    // The selected tab lies over its neighbours.
    if (m_selected != kNoTab && isHit(m_selected))
        return m_selected;
    for (int index = 0; index < TabCount(); ++index)
    {
        if (isHit(index))
            return index;
    }
    return kNoTab;
}

void CTeskSmallTabCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    if (const int index = TabAt(point); index != m_selected)
        SelectTab(index);
    CWnd::OnLButtonDown(flags, point);
}

void CTeskSmallTabCtrl::OnPaint()
{
    CPaintDC paint(this);
    CMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    dc.FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_3DFACE));
    const auto font = dc.SelectObject(m_font);
    for (int index = 0; index < TabCount(); ++index)
    {
        if (index != m_selected)
            DrawTab(dc, index);
    }
    DrawPageFrame(dc);
    if (m_selected != kNoTab)
        DrawTab(dc, m_selected);
}

void CTeskSmallTabCtrl::DrawPageFrame(CDC& dc) const
{
    const COLORREF light = ::GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF dark = ::GetSysColor(COLOR_3DSHADOW);
    dc.Draw3dRect(Inflated(m_displayRect, SSmallTabGeometry::kFrameWidth), light, dark);
    dc.Draw3dRect(Inflated(m_displayRect, 1), dark, light);
}

void CTeskSmallTabCtrl::DrawTab(CDC& dc, int index) const
{
    const SmallTabItem& tab = m_tabs[index];
    const bool selected = index == m_selected;
    const SmallTabOutline outline = OutlineOf(index);
    const CSavedDC saved(dc);
    ::FillRgn(dc, RegionOf(outline), ::GetSysColorBrush(COLOR_3DFACE));
    DrawSides(dc, outline, m_geometry.edge);
    if (tab.bitmapId)
        return DrawBitmapPart(dc, m_geometry.BitmapRect(tab.rect, selected, tab.bitmap.GetSize()), tab.bitmap);
    const CPoint anchor = m_geometry.TextAnchor(tab.rect, selected);
    ::SetTextAlign(dc, TA_BOTTOM);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(anchor.x, anchor.y, tab.text);
}

void CTeskSmallTabCtrl::OnSysColorChange()
{
    for (SmallTabItem& tab : m_tabs)
    {
        if (tab.bitmapId)
            tab.bitmap = LoadButtonBitmap(tab.bitmapId);
    }
    Invalidate();
    CWnd::OnSysColorChange();
}

BOOL CTeskSmallTabCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTeskSmallTabCtrl::OnEnable(BOOL enabled)
{
    CWnd::OnEnable(enabled);
    RedrawWindow();
}
