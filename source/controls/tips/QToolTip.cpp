#include "controls/tips/QToolTip.h"

#include "controls/tips/CursorTip.h"
#include "controls/tips/TipSupport.h"
#include "framework/MessageMap.h"

namespace
{
constexpr CSize kLinePadding(7, 1);
constexpr CSize kBottomMargin(0, 3);
} // namespace

BEGIN_MESSAGE_MAP(CQToolTip, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CQToolTip::Create(CWnd* owner)
{
    return CreateCursorTipWindow(*this, owner);
}

void CQToolTip::Show(bool always)
{
    CollapseSharedToolTip();
    MakeFont();
    const CPoint cursor = GetCursorOnScreen();
    if (m_text.IsEmpty() || !(always || IsOverOwner(*this, cursor)))
        return;

    SetFont(&m_font);
    ShowWindow(SW_HIDE);
    SetWindowPos(HWND_TOP, PlaceAt(cursor), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow();
    // The owner may be too busy to pump messages, and the tip's last place must not linger.
    if (const HWND beneath = ::WindowFromPoint(cursor))
        ::UpdateWindow(beneath);
}

void CQToolTip::Hide()
{
    SetWindowPos(nullptr, CRect(), SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CQToolTip::MakeFont()
{
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    if (!m_font && ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        m_font.CreateFontIndirect(&metrics.lfStatusFont);
}

CRect CQToolTip::PlaceAt(CPoint cursor) const
{
    const CWindowDC dc(this);
    const CSelection font = dc.SelectObject(m_font);
    const CSize text = MeasureTipLines(dc, m_text, kLinePadding);
    const CRect below(cursor + CSize(0, GetCursorOverhang()), text + kBottomMargin);
    return KeepTipInWorkArea(below, GetWorkAreaAt(cursor), cursor, text.cy);
}

void CQToolTip::OnPaint()
{
    CPaintDC dc(this);
    FillTipBackground(dc);
    const CTipTextStyle style(dc, m_font);
    DrawTipLines(dc, m_text, CPoint(kTipTextLeft, 0));
}
