#include "containers/tree/HistoryContainer.h"

#include "containers/tree/TreeGeometry.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"

#include <algorithm>
#include <array>

namespace
{
/// Skin colours of the list.
constexpr int kListBackground = 1603;
constexpr int kSelectedBack = 1602;
constexpr int kEraseColour = 1060;
/// Behind the scroll bars' tracks, and behind their arrows.
constexpr int kBarTrack = 1779;
constexpr int kBarArrows = 1780;
constexpr int kSelectedText = COLOR_HIGHLIGHTTEXT;
constexpr int kGreyText = COLOR_GRAYTEXT;
constexpr int kText = COLOR_BTNTEXT;
constexpr int kFrame = COLOR_BTNSHADOW;
/// A line's extent beyond its text, for the horizontal bar.
constexpr int kTextExtentMargin = 40;
} // namespace

IMPLEMENT_DYNCREATE(CHistoryContainer, CTreeViewContainer)

BEGIN_MESSAGE_MAP(CHistoryContainer, CTreeViewContainer)
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CHistoryContainer::CHistoryContainer(bool multiSelect) : CTreeViewContainer(multiSelect)
{
    m_bNoInternalDrop = true;
    m_bSelectOnDrag = false;
    m_bUseVMColors = true;
    UpdateColors();
}

CHistoryContainer::~CHistoryContainer() = default;

int CHistoryContainer::IndentationFromLevel(int level) const
{
    return m_bTreeDisplayDisabled ? 0 : CTreeViewContainer::IndentationFromLevel(level);
}

bool CHistoryContainer::IsHScrollNeeded(bool vertShown, int* contentWidth) const
{
    const CRect client = GetClientRect();
    int available = client.Width();
    if (m_bHasVScroll && !vertShown)
        available += ::GetSystemMetrics(SM_CXVSCROLL);
    else if (!m_bHasVScroll && vertShown)
        available -= ::GetSystemMetrics(SM_CXVSCROLL);
    const int bar = m_bHasVScroll ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    int widest = 0;
    for (int node = 0; node < m_Nodes.GetCount(); ++node)
    {
        if (GetLineHeight(node) > 0)
            widest = std::max(widest, IndentationFromLevel(m_Nodes.Get(node)->nLevel) + m_Nodes.Get(node)->nTextWidth +
                                          kTextExtentMargin + bar);
    }
    const int content = widest + 1;
    if (contentWidth)
        *contentWidth = content;
    return content > available;
}

void CHistoryContainer::UpdateColors()
{
    m_crWindow = m_crBackground = GetColor(kListBackground);
    m_crSelectedBack = GetColor(kSelectedBack);
    for (CSKScrollBar* bar : {&m_wndVScroll, &m_wndHScroll})
        bar->SetBackgroundColor(XUIGetColor(kBarTrack), XUIGetColor(kBarArrows));
}

BOOL CHistoryContainer::OnEraseBkgnd(CDC* dc)
{
    dc->FillSolidRect(GetClientRect(), XUIGetColor(kEraseColour));
    return TRUE;
}

void CHistoryContainer::OnSysColorChange()
{
    UpdateColors();
    CScrollContainer::OnSysColorChange();
}

void CHistoryContainer::Draw(CDC* dc, CRect& clip)
{
    if (!dc)
        return;
    SPaintWalk walk;
    walk.singleRoot = GetNodeCount(kShownTopLevelNodes, 0) == 1;
    const CRect client = GetClientRect();
    std::array<bool, CTreeNodes::kMaxLevel + 1> hasLaterSibling{};
    walk.hasLaterSibling = hasLaterSibling.data();
    const int first = m_bCaching ? std::max(m_Lines.FirstLineFrom(clip.top + m_nVPos) - 1, 0) : 0;
    if (!m_bTreeDisplayDisabled)
        for (int ancestor = m_Nodes.GetParent(first); ancestor >= 0; ancestor = m_Nodes.GetParent(ancestor))
            WalkSiblings(ancestor, hasLaterSibling.data());
    CRect row(client.left - 1, 0, client.right + m_nHPos + 1, 0);
    row.top = row.bottom = SumLineHeights(first) - m_nVPos;
    bool firstShownPassed = SumLineHeights(first) > 0;

    for (int i = first; i < GetLineCount() && i < m_Nodes.GetCount() && row.top < clip.bottom; ++i)
    {
        walk.hasChildren = !m_bTreeDisplayDisabled && WalkSiblings(i, hasLaterSibling.data());
        walk.firstShown = !firstShownPassed;
        row.bottom += GetLineHeight(i);
        if (!(row & clip).IsRectEmpty() && !DrawHistoryLine(dc, i, row, walk))
            return;
        row.top = row.bottom;
        firstShownPassed = firstShownPassed || GetLineHeight(i) >= 1;
    }
}

bool CHistoryContainer::DrawHistoryLine(CDC* dc, int i, const CRect& row, const SPaintWalk& walk)
{
    if (m_bSendPaintNotify && m_pNotifyWnd)
    {
        const CWindowWatch watch(*this);
        m_pNotifyWnd->SendMessage(WM_HISTORY_PAINT_LINE, i, static_cast<LPARAM>(MementoFromLine(i)));
        if (watch.IsGone() || !GetNode(i))
            return false;
    }
    const SNodeInfo& node = *GetNode(i);
    const SLineInfo& line = *GetLine(i);
    const bool framed = GetLineStyle() == kLineShadowFrame || GetLineStyle() == kLineSideRules;
    const COLORREF lineColour = node.crColor != SNodeInfo::kDefaultColour ? node.crColor
                                : framed                                  ? GetColor(COLOR_WINDOW)
                                                                          : GetColor(COLOR_BTNFACE);
    if (!m_bTreeDisplayDisabled)
        DrawTreeColumn(*dc, node, row, walk, lineColour);
    if (GetLineStyle() == kLineSideRules)
    {
        const int left = IndentationFromLevel(node.nLevel) - m_nDefaultLineHeight - m_nHPos;
        dc->DrawLines({{left, row.top},
                       {left, row.bottom - 1},
                       {row.right - 1, row.bottom - 1},
                       {row.right - 1, row.top},
                       {left, row.top}},
                      GetColor(kFrame));
    }
    const int placement = m_nNodePlacement[line.nControlSet];
    if (line.bShown)
        DrawControlsOf(dc, line, 0, placement, /*highlighted=*/false);

    const CRect text = TextRectOf(i, node, row);
    COLORREF textColour = GetColor(kGreyText);
    COLORREF background = framed ? m_crWindow : m_crBackground;
    if (node.bEnabled && line.bSelected)
    {
        textColour = GetColor(node.nDisplayFlags & SNodeInfo::kGreyed ? kGreyText : kSelectedText);
        background = m_crSelectedBack;
        if (text.left < text.right)
            dc->FillSolidRect(text, m_crSelectedBack);
    }
    else if (node.bEnabled)
        textColour = GetColor(node.nDisplayFlags & SNodeInfo::kGreyed ? kGreyText : kText);

    DrawNodeText(*dc, node, text, textColour, background);
    if (line.bShown)
        DrawControlsOf(dc, line, placement, kMaxControlsPerSet, /*highlighted=*/false);
    return true;
}

void CHistoryContainer::DrawTreeColumn(CDC& dc, const SNodeInfo& node, const CRect& row, const SPaintWalk& walk,
                                       COLORREF lineColour)
{
    const CRect box = ExpanderBoxAt(node, row.top);
    const CPoint centre = box.CenterPoint();
    const bool connectors = !(node.nLevel == 0 && !walk.hasChildren && walk.singleRoot);
    if (connectors)
        DrawConnector(&dc, centre, node.nLevel, walk.hasLaterSibling, walk.firstShown);
    if (walk.hasChildren)
        DrawExpandControl(&dc, box, node.bExpanded);
    dc.FillSolidRect(CRect(box.right + 2, row.top + 1, box.right + 4 + m_nDefaultLineHeight, row.bottom), lineColour);
    DrawNodeIcon(&dc, centre, node.nIconID, lineColour, connectors);
}

CRect CHistoryContainer::TextRectOf(int i, const SNodeInfo& node, const CRect& row) const
{
    CRect text = row;
    text.left = node.rcText.left - m_nHPos;
    text.right = GetNodeRightEdge(GetLine(i)) - 1;
    if (GetLineStyle() == kLineShadowFrame)
        text.DeflateRect(4, 3, 0, 2);
    else if (GetLineStyle() == kLineSideRules)
        text.DeflateRect(4, 1, 0, 0);
    else
        text.DeflateRect(2, 1, 0, 2);
    return text;
}
