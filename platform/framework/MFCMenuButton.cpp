#include "framework/MFCMenuButton.h"

#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
/// The arrow at 96 dpi: a triangle pointing down, seven pixels wide and four high, with room on either side.
constexpr int kArrowHalfWidth = 3;
constexpr int kArrowMargin = 4;
constexpr int kDesignDpi = 96;

int ScaledToDevice(CDC& dc, int pixels)
{
    return ::MulDiv(pixels, ::GetDeviceCaps(dc, LOGPIXELSY), kDesignDpi);
}
} // namespace

IMPLEMENT_DYNCREATE(CMFCMenuButton, CMFCButton)

BEGIN_MESSAGE_MAP(CMFCMenuButton, CMFCButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CMFCMenuButton::OnClicked)
END_MESSAGE_MAP()

BOOL CMFCMenuButton::OnClicked()
{
    // Every way of clicking a button ends here, the mouse, Space, a mnemonic and BM_CLICK alike; the parent hears
    // only the pick.
    if (m_bNotifyingParent || !m_hMenu)
        return FALSE;
    OnShowMenu();
    return TRUE;
}

void CMFCMenuButton::OnShowMenu()
{
    if (!m_hMenu || m_bMenuIsActive || !m_hWnd)
        return;
    const CWindowWatch watch(*this);
    const CRect button = GetWindowRect();
    // The menu may cover anything but the button itself, so it opens above it when there is no room below.
    TPMPARAMS avoid{.cbSize = sizeof(TPMPARAMS), .rcExclude = button};
    m_bMenuIsActive = true;
    Invalidate(FALSE);
    UpdateWindow();
    const UINT picked =
        ::TrackPopupMenuEx(m_hMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL | TPM_LEFTBUTTON | TPM_RETURNCMD,
                           button.left, button.bottom, m_hWnd, &avoid);
    if (watch.IsGone())
        return;
    m_bMenuIsActive = false;
    Invalidate(FALSE);
    if (picked == 0)
        return;
    m_nMenuResult = static_cast<int>(picked);
    m_bNotifyingParent = true;
    NotifyParent(BN_CLICKED);
    if (!watch.IsObjectDeleted())
        m_bNotifyingParent = false;
}

void CMFCMenuButton::OnDrawBorder(CDC* dc, CRect& client, UINT state)
{
    CMFCButton::OnDrawBorder(dc, client, m_bMenuIsActive ? state | ODS_SELECTED : state);
}

void CMFCMenuButton::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    if (m_bMenuIsActive)
        state |= ODS_SELECTED;
    const int half = std::max(2, ScaledToDevice(*dc, kArrowHalfWidth));
    const int room = 2 * half + 1 + 2 * ScaledToDevice(*dc, kArrowMargin);
    CRect caption = inside;
    caption.right = std::max(caption.left, caption.right - room);
    CMFCButton::OnDraw(dc, caption, state);

    const bool grey = (state & ODS_DISABLED) != 0;
    const COLORREF text = GetTextColor();
    const COLORREF ink = grey || text == CLR_INVALID ? ::GetSysColor(grey ? COLOR_GRAYTEXT : COLOR_BTNTEXT) : text;
    CPoint tip((caption.right + inside.right) / 2, inside.CenterPoint().y + half / 2);
    if (state & ODS_SELECTED)
        tip += CSize(1, 1);
    // Row by row from the tip up, each two pixels wider than the one below it, so that the edges stay crisp.
    for (int row = 0; row <= half; ++row)
        dc->FillSolidRect(CRect(tip.x - row, tip.y - row, tip.x + row + 1, tip.y - row + 1), ink);
}
