#include "panels/elements/IconButton.h"

#include "panels/elements/PanelPictures.h"
#include "xui/VisualManager.h"

namespace
{
/// How far around its rectangle a button still takes the mouse.
constexpr int kHitMargin = 2;
} // namespace

CIconButton::CIconButton() = default;
CIconButton::~CIconButton() = default;

void CIconButton::Draw(CXCachedImage* image, bool measure)
{
    const CRect taken = CXUIVisualManager::GetInstance()->DrawIconButton(
        image, GetRect(), m_icon.get(), m_highlightable && m_highlighted, m_enabled, measure);
    if (measure)
        m_height = taken.Height();
}

CPageElement* CIconButton::HitTest(CPoint point)
{
    CRect area = GetRect();
    area.InflateRect(kHitMargin, kHitMargin);
    return area.PtInRect(point) ? this : nullptr;
}

void CIconButton::SetHighlighted(bool highlighted)
{
    CPageElement::SetHighlighted(highlighted);
    if (!highlighted)
    {
        m_toolTip.HideToolTip();
        return;
    }
    m_toolTip.UpdateTipText(m_toolTipText.IsEmpty() ? m_commandName : m_toolTipText);
    m_toolTip.ShowToolTip(nullptr, nullptr);
}

void CIconButton::LoadIcon(UINT id)
{
    LoadPanelPicture(m_icon, id);
}
