#include "panels/elements/PageButton.h"

#include "framework/Wnd.h"
#include "panels/PanelsIds.h"
#include "panels/elements/PanelPictures.h"
#include "xui/CachedImage.h"
#include "xui/VisualManager.h"

namespace
{
constexpr int kHitMargin = 2;
constexpr const wchar_t* kOpenSectionMark = L"_Open";
} // namespace

CPageButton::CPageButton() = default;

bool CPageButton::IsOutOfView(const CXCachedImage* image)
{
    const CRect rect = GetRect();
    // Below the image nothing shows either; a long page would otherwise be rendered whole for each highlight.
    return rect.bottom < 1 || (image && !image->IsEmpty() && rect.top >= image->GetSize().cy);
}
CPageButton::~CPageButton() = default;

void CPageButton::Draw(CXCachedImage* image, bool measure)
{
    if (!measure && IsOutOfView(image))
        return;
    const CRect taken = CXUIVisualManager::GetInstance()->DrawPageButton(
        image, GetRect(), m_icon.get(), m_rightIcon.get(), m_title, m_highlighted, m_enabled, measure);
    if (measure)
        m_height = taken.Height();
}

CPageElement* CPageButton::HitTest(CPoint point)
{
    CRect area = GetRect();
    area.InflateRect(kHitMargin, kHitMargin);
    return m_enabled && area.PtInRect(point) ? this : nullptr;
}

void CPageButton::SetCommandName(CString name, int type)
{
    CPageElement::SetCommandName(std::move(name), type);
    if (type == kPanelCommandButton)
        LoadIconW(IDB_PANEL_PAGE_ARROW, /*rightSide=*/true);
}

void CPageButton::LoadIconW(UINT id, bool rightSide)
{
    LoadPanelPicture(rightSide ? m_rightIcon : m_icon, id);
}

void CPageButton::SetIcon(CXToolbarImage* image, bool rightSide)
{
    CopyPanelPicture(rightSide ? m_rightIcon : m_icon, image);
}

void CPageButton::LoadDotIcons(VVelaBranding*)
{
    LoadPanelPicture(m_dotOn, IDB_PANEL_DOT_ON);
    LoadPanelPicture(m_dotOff, IDB_PANEL_DOT_OFF);
}

CSeparator::CSeparator()
{
    m_commandType = kPanelSectionHeader;
}

void CSeparator::Draw(CXCachedImage* image, bool measure)
{
    if (!measure && IsOutOfView(image))
        return;
    const CRect taken = CXUIVisualManager::GetInstance()->DrawSeparator(image, GetRect(), m_title, m_open, measure);
    if (measure)
        m_height = taken.Height();
}

void CSeparator::SetID(const CString& id)
{
    m_id = id;
    if (id.Find(kOpenSectionMark) >= 0)
        m_open = true;
}

CEmbeddedUIWindow::CEmbeddedUIWindow()
{
    m_commandType = kPanelEmbeddedWindow;
}

CEmbeddedUIWindow::~CEmbeddedUIWindow()
{
    delete m_window;
}

void CEmbeddedUIWindow::Draw(CXCachedImage*, bool)
{
    AdjustSizeAndPosition(-1);
}

void CEmbeddedUIWindow::SetLocation(CPoint location)
{
    CPageButton::SetLocation(location);
    AdjustSizeAndPosition(-1);
}

void CEmbeddedUIWindow::SetWindow(CWnd* window)
{
    m_window = window;
    if (m_window && m_window->GetSafeHwnd())
        m_height = m_window->GetWindowRect().Height();
}

void CEmbeddedUIWindow::AdjustSizeAndPosition(int height)
{
    if (height != -1)
        m_height = height;
    // Until the host hands in its window there is nothing to place.
    if (!m_window || !m_window->GetSafeHwnd())
        return;
    m_window->SetWindowPos(nullptr, GetRect(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_height = m_window->GetWindowRect().Height();
}

void CEmbeddedUIWindow::SetVisible(bool visible)
{
    AdjustSizeAndPosition(-1);
    if (m_window && m_window->GetSafeHwnd())
        m_window->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}
