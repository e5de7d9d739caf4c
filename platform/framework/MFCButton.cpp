#include "framework/MFCButton.h"

#include "framework/DeviceContext.h"

IMPLEMENT_DYNCREATE(CMFCButton, CButton)

void CMFCButton::PreSubclassWindow()
{
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CMFCButton::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    CRect rect = item->rcItem;
    OnFillBackground(&dc, rect);
    OnDrawBorder(&dc, rect, item->itemState);
    OnDraw(&dc, rect, item->itemState);
    if ((item->itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS)
        OnDrawFocusRect(&dc, rect);
}

void CMFCButton::OnFillBackground(CDC* dc, const CRect& client)
{
    dc->FillRect(client, ::GetSysColorBrush(COLOR_BTNFACE));
}

void CMFCButton::OnDrawBorder(CDC* dc, CRect& client, UINT state)
{
    ::DrawEdge(*dc, &client, state & ODS_SELECTED ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
}

void CMFCButton::OnDrawFocusRect(CDC* dc, const CRect& inside)
{
    CRect rect = inside;
    rect.DeflateRect(1, 1);
    dc->DrawFocusRect(rect);
}

void CMFCButton::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    CRect rect = state & ODS_SELECTED ? inside + CSize(1, 1) : inside;
    const auto font = dc->SelectObject(GetFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(::GetSysColor(state & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    dc->DrawText(GetWindowText(), &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
}
