#include "preview/PreviewLevelDropper.h"

#include "frame/Placeholder.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

IMPLEMENT_DYNAMIC(CPreviewLevelDropper, CWnd)

BEGIN_MESSAGE_MAP(CPreviewLevelDropper, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

bool CPreviewLevelDropper::Create(CWnd* parent, int id)
{
    const auto place = SPlaceholder::Remove(parent, static_cast<UINT>(id), SPlaceholder::EExtent::WholeWindow);
    return place && place->Fill(*this, /*style=*/0);
}

void CPreviewLevelDropper::SetColor(COLORREF colour)
{
    m_crColor = colour;
    if (CWnd* parent = GetParent())
    {
        const CRect chip = GetRectInParent();
        parent->InvalidateRect(&chip, TRUE);
    }
    m_timer.Start(m_hWnd, kWatchPeriodMs);
    m_hCursor = ::GetCursor();
    ShowWindow(SW_SHOW);
}

void CPreviewLevelDropper::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(GetClientRect(), m_crColor);
}

void CPreviewLevelDropper::OnTimer(UINT_PTR)
{
    Default();
    if (m_timer.IsRunning() && ::GetCursor() != m_hCursor)
    {
        m_timer.Stop();
        ShowWindow(SW_HIDE);
    }
}

void CPreviewLevelDropper::OnDestroy()
{
    CWnd::OnDestroy();
    m_timer.Stop();
}
