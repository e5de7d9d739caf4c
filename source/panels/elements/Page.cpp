#include "panels/elements/Page.h"

#include "panels/elements/PageButton.h"

#include <algorithm>

namespace
{
/// The room between two elements, and what a closed section header gives back of it and of its own.
constexpr int kElementGap = 1;
constexpr int kClosedHeaderShrink = 7;
/// The room below the last element.
constexpr int kPageBottomMargin = 3;
constexpr int kLineStep = 10;

bool IsHeader(CPageElement* element)
{
    return element->GetCommandType() == kPanelSectionHeader;
}

/// The element as a section header with an open state. A host may give another element the header's type: it then
/// lays out as an open header.
CSeparator* AsSeparator(CPageElement* element)
{
    return IsHeader(element) ? dynamic_cast<CSeparator*>(element) : nullptr;
}

bool IsClosedHeader(CPageElement* element)
{
    CSeparator* header = AsSeparator(element);
    return header && !header->IsOpen();
}
} // namespace

CPage::CPage(CComBSTR name) : m_name(std::move(name)) {}

CPage::~CPage()
{
    for (CPageElement* element : m_elements)
        element->Delete();
}

template <class Element>
Element* CPage::Insert(CComBSTR title, int order)
{
    auto* element = new Element;
    element->SetTitle(std::move(title));
    element->SetPosition(order);
    const auto after =
        std::ranges::find_if(m_elements, [order](CPageElement* e) { return e->GetOrderPosition() > order; });
    m_elements.insert(after, element);
    return element;
}

CPageButton* CPage::CreateNewPageButton(CComBSTR title, int order)
{
    return Insert<CPageButton>(std::move(title), order);
}

CSeparator* CPage::CreateSeparator(CComBSTR title, int order)
{
    return Insert<CSeparator>(std::move(title), order);
}

template <class Visit>
void CPage::ForEachShown(Visit visit)
{
    bool collapsed = false;
    for (CPageElement* element : m_elements)
    {
        const bool header = IsHeader(element);
        if (collapsed && !header)
            continue;
        if (!visit(element))
            return;
        if (header)
            collapsed = IsClosedHeader(element);
    }
}

void CPage::Draw(CXCachedImage* image, bool measure)
{
    int y = 0;
    bool collapsed = false;
    for (CPageElement* element : m_elements)
    {
        const int type = element->GetCommandType();
        if (type == kPanelEmbeddedWindow && !measure)
            if (auto* embedded = dynamic_cast<CEmbeddedUIWindow*>(element))
                embedded->SetVisible(!collapsed);
        if (collapsed && type != kPanelSectionHeader)
            continue;
        element->SetLocation(CPoint(0, y - m_scrollPosition));
        element->Draw(image, measure);
        y += element->GetHeight() + kElementGap;
        if (type == kPanelSectionHeader)
        {
            collapsed = IsClosedHeader(element);
            if (collapsed)
                y -= kClosedHeaderShrink;
        }
    }
    m_height = y + kPageBottomMargin;
}

int CPage::CalcHeight(CXCachedImage* image)
{
    Draw(image, /*measure=*/true);
    return m_height;
}

CPageElement* CPage::HitTest(CPoint point)
{
    CPageElement* hit = nullptr;
    ForEachShown([&](CPageElement* element) {
        hit = element->HitTest(point);
        return hit == nullptr;
    });
    return hit;
}

CPageElement* CPage::GetHighlighted()
{
    for (CPageElement* element : m_elements)
        if (CPageElement* highlighted = element->GetHighlighted())
            return highlighted;
    return nullptr;
}

int CPage::GetElemTop_Absolute(CPageElement* element)
{
    int top = 0;
    ForEachShown([&](CPageElement* shown) {
        if (shown == element)
            return false;
        top += shown->GetHeight();
        return true;
    });
    return top;
}

int CPage::GetSectionHeight(CSeparator* header)
{
    const auto at = std::ranges::find(m_elements, header);
    if (!header || at == m_elements.end())
        return -1;
    CPageElement* last = header;
    for (auto next = std::next(at); next != m_elements.end() && !IsHeader(*next); ++next)
        last = *next;
    return last->GetRect().bottom - header->GetRect().top;
}

void CPage::OnVScroll(UINT code, UINT position, SCROLLINFO* info)
{
    const int max = info->nMax - info->nMin - static_cast<int>(info->nPage);
    const int page = static_cast<int>(info->nPage);
    int at = m_scrollPosition;
    switch (code)
    {
    case SB_LINEUP:
        at -= kLineStep;
        break;
    case SB_LINEDOWN:
        at += kLineStep;
        break;
    case SB_PAGEUP:
        at -= page;
        break;
    case SB_PAGEDOWN:
        at += page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        at = static_cast<int>(position);
        break;
    case SB_TOP:
        at = 0;
        break;
    case SB_BOTTOM:
        at = max;
        break;
    default:
        return;
    }
    // On a page that fits, the maximum lies below the minimum; the minimum wins.
    at = std::min(at, max);
    m_scrollPosition = std::max(at, info->nMin);
}

bool CPage::OpenContainingSection(CPageElement* element)
{
    CSeparator* header = nullptr;
    for (CPageElement* each : m_elements)
    {
        if (each == element)
        {
            if (!header || header->IsOpen())
                return false;
            header->SetOpen(true);
            return true;
        }
        if (IsHeader(each))
            header = AsSeparator(each);
    }
    return false;
}

CPageButton* CPage::FindPageButton(CComBSTR title)
{
    for (CPageElement* element : m_elements)
        if (auto* button = dynamic_cast<CPageButton*>(element); button && PanelNamesEqual(button->GetTitle(), title))
            return button;
    return nullptr;
}

CPageButton* CPage::FindPageButtonByCommand(CComBSTR command)
{
    for (CPageElement* element : m_elements)
        if (auto* button = dynamic_cast<CPageButton*>(element);
            button && PanelNamesEqual(button->GetCommandName(), command))
            return button;
    return nullptr;
}

CPageButton* CPage::GetPageButton(int index)
{
    if (index < 0 || index >= static_cast<int>(m_elements.size()))
        return nullptr;
    return dynamic_cast<CPageButton*>(m_elements[static_cast<size_t>(index)]);
}

void CPage::HideEmbeddedUIWindows()
{
    for (CPageElement* element : m_elements)
        if (element->GetCommandType() == kPanelEmbeddedWindow)
            if (auto* embedded = dynamic_cast<CEmbeddedUIWindow*>(element))
                embedded->SetVisible(false);
}

void CPage::ReplacePageElement(CPageElement* old, CPageElement* replacement)
{
    // Every layout, paint and hit test calls each element, so a page never holds a null one.
    if (!replacement)
        return;
    if (const auto at = std::ranges::find(m_elements, old); at != m_elements.end())
        *at = replacement;
}

bool CPage::Contains(const CPageElement* element) const
{
    return std::ranges::find(m_elements, element) != m_elements.end();
}

void CPage::SetMaxWidth(int width)
{
    for (CPageElement* element : m_elements)
        element->SetMaxWidth(width);
}
