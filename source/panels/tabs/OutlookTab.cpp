#include "panels/tabs/OutlookTab.h"

#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "panels/PanelsIds.h"
#include "panels/elements/PanelPictures.h"
#include "xui/VisualManager.h"

namespace
{
constexpr int kHelpButtonWidth = 22;
/// Where the help button stands, from the tab's bottom-right corner.
constexpr CSize kHelpButtonFromCorner(30, 27);
constexpr int kHelpWrapColumn = 40;
} // namespace

COutlookTab* COutlookTab::m_pCurrentTab = nullptr;

COutlookTab::COutlookTab()
{
    m_commandType = kPanelTab;
    LoadPanelPicture(m_background, AfxFindResourceHandle(MAKEINTRESOURCE(IDB_PANEL_TAB_BACKGROUND), L"PNG"),
                     IDB_PANEL_TAB_BACKGROUND);
    m_helpButton.SetLocation(CPoint(0, 0));
    m_helpButton.SetMaxWidth(kHelpButtonWidth);
    m_helpButton.LoadIcon(IDB_PANEL_HELP);
    m_helpButton.SetHighlightable(false);
}

COutlookTab::COutlookTab(TABENUM kind) : COutlookTab()
{
    m_kind = kind;
}

COutlookTab::~COutlookTab()
{
    // The panel's current tab must not outlive the tab.
    if (m_pCurrentTab == this)
        m_pCurrentTab = nullptr;
}

void COutlookTab::Draw(CXCachedImage* image, bool measure)
{
    CRect rect = GetRect();
    CXCachedImage& cached = ImageInUse();
    if (measure || !cached.DrawCachedImage(image, rect))
    {
        cached.Create(image, rect.Width(), std::max(rect.Height(), 1));
        // The cached picture starts at the tab's corner.
        const CRect taken = CXUIVisualManager::GetInstance()->DrawOutlookTab(
            &cached, m_icon.get(), &m_background, CRect(CPoint(0, 0), rect.Size()), m_title, m_subtitle,
            m_highlighted || IsCurrentTab(), measure, m_helpButton.HasToolTipText());
        rect = CRect(rect.TopLeft(), taken.Size());
        if (measure)
            cached.Destroy();
        else
        {
            // The first rendering of a new size meets a picture sized before it knew its height.
            if (cached.GetSize() != rect.Size())
            {
                cached.Create(image, rect.Width(), rect.Height());
                CXUIVisualManager::GetInstance()->DrawOutlookTab(
                    &cached, m_icon.get(), &m_background, CRect(CPoint(0, 0), rect.Size()), m_title, m_subtitle,
                    m_highlighted || IsCurrentTab(), false, m_helpButton.HasToolTipText());
            }
            cached.DrawCachedImage(image, rect);
        }
    }
    if (m_helpButton.HasToolTipText())
    {
        m_helpButton.SetLocation(CPoint(rect.right - kHelpButtonFromCorner.cx, rect.bottom - kHelpButtonFromCorner.cy));
        m_helpButton.Draw(image, measure);
    }
    if (measure)
        m_height = rect.Height();
}

void COutlookTab::RenderForHitTest()
{
    const CRect rect = GetRect();
    if (rect.IsRectEmpty())
        return;
    CXCachedImage& cached = ImageInUse();
    const CClientDC screen(nullptr);
    cached.Create(const_cast<CClientDC*>(&screen), rect.Width(), rect.Height());
    CXUIVisualManager::GetInstance()->DrawOutlookTab(
        &cached, m_icon.get(), &m_background, CRect(CPoint(0, 0), rect.Size()), m_title, m_subtitle,
        m_highlighted || IsCurrentTab(), false, m_helpButton.HasToolTipText());
}

CPageElement* COutlookTab::HitTest(CPoint point)
{
    // A button without a text is neither drawn nor placed.
    if (m_helpButton.HasToolTipText())
        if (CPageElement* hit = m_helpButton.HitTest(point))
            return hit;
    // A measuring pass empties the pictures, and input may come before the next paint renders them again.
    if (ImageInUse().IsEmpty())
        RenderForHitTest();
    const CPoint within(point.x - m_location.x, point.y - m_location.y);
    return ImageInUse().IsPixelOpaque(within.x, within.y) ? this : nullptr;
}

CPageElement* COutlookTab::GetHighlighted()
{
    if (CPageElement* help = m_helpButton.GetHighlighted())
        return help;
    return m_highlighted ? this : nullptr;
}

void COutlookTab::SetSubTitle(CComBSTR subtitle)
{
    m_subtitle = std::move(subtitle);
    m_normalImage.Destroy();
    m_hotImage.Destroy();
}

void COutlookTab::SetPageHelpText(CString text)
{
    m_helpButton.SetToolTipText(WrapPageHelpText(std::move(text)));
    m_normalImage.Destroy();
    m_hotImage.Destroy();
}

void COutlookTab::LoadIconW(HINSTANCE module, UINT id)
{
    if (!m_icon)
        m_icon = std::make_unique<CXToolbarImage>();
    LoadPanelPicture(*m_icon, module, id);
    m_hotImage.Destroy();
}

void COutlookTab::SetIcon(CXToolbarImage* image)
{
    CopyPanelPicture(m_icon, image);
}

CString WrapPageHelpText(CString text)
{
    std::wstring wrapped(text.View());
    const auto length = wrapped.size();
    size_t start = 0;
    while (start < length)
    {
        // Line feeds before the wrap column already end short lines.
        for (size_t feed = wrapped.find(L'\n', start); feed != std::wstring::npos && feed < start + kHelpWrapColumn;
             feed = wrapped.find(L'\n', start))
            start = feed + 1;
        size_t breakAt = wrapped.find(L' ', start + kHelpWrapColumn);
        if (breakAt == std::wstring::npos)
            break;
        if (const size_t feed = wrapped.find(L'\n', start); feed != std::wstring::npos && feed < breakAt)
            breakAt = feed;
        wrapped[breakAt] = L'\n';
        start = breakAt + 1;
    }
    return CString(std::wstring_view(wrapped));
}
