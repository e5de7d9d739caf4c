#include "controls/buttons/FlyoutBitmapButton.h"

#include "framework/MessageMap.h"
#include "xui/Pictures.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFlyoutBitmapButton, CTeskBitmapButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_FLYOUT_ITEM_CHANGE, &CFlyoutBitmapButton::OnFlyoutItemChange)
END_MESSAGE_MAP()

CFlyoutBitmapButton::CFlyoutBitmapButton() = default;

CFlyoutBitmapButton::~CFlyoutBitmapButton()
{
    DestroyFlyout();
}

BOOL CFlyoutBitmapButton::AddItem(UINT pictureId, UINT itemId, CString toolTip, BOOL enabled)
{
    if (CBitmap picture; !picture.LoadBitmap(pictureId) && !picture.Attach(WICUtility::LoadPNG(nullptr, pictureId)))
        return FALSE;
    m_items.push_back({itemId, pictureId, std::move(toolTip), enabled});
    return TRUE;
}

void CFlyoutBitmapButton::EnableItem(UINT itemId, BOOL enabled)
{
    for (SFlyoutItem& item : m_items)
    {
        if (item.itemId == itemId)
            item.enabled = enabled;
    }
}

BOOL CFlyoutBitmapButton::SetSelectedItem(UINT itemId)
{
    const auto item = std::ranges::find(m_items, itemId, &SFlyoutItem::itemId);
    if (item == m_items.end())
        return FALSE;
    m_selected = static_cast<int>(item - m_items.begin());
    SetBitmap(item->pictureId);
    UpdateToolTip();
    return TRUE;
}

UINT CFlyoutBitmapButton::GetSelectedItem() const
{
    return m_selected == CFlyoutWnd::kNoItem ? 0 : m_items[m_selected].itemId;
}

CString CFlyoutBitmapButton::CurrentToolTip() const
{
    return m_selected == CFlyoutWnd::kNoItem ? CString() : m_items[m_selected].toolTip;
}

void CFlyoutBitmapButton::AddToolTips(CToolTipCtrl& tips)
{
    tips.AddTool(this, CurrentToolTip());
    m_toolTip = &tips;
}

void CFlyoutBitmapButton::UpdateToolTip()
{
    if (m_toolTip)
        m_toolTip->UpdateTipText(CurrentToolTip(), this);
}

void CFlyoutBitmapButton::DrawItem(DRAWITEMSTRUCT* item)
{
    CTeskBitmapButton::DrawItem(item);

    constexpr int kMarkSize = 3;
    const CPoint corner = GetClientRect().BottomRight() - CSize(1, 1);
    const COLORREF ink = ::GetSysColor(item->itemState & ODS_DISABLED ? COLOR_3DSHADOW : COLOR_BTNTEXT);
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    for (int row = 0; row < kMarkSize; ++row)
        dc.FillSolidRect(CRect(corner - CSize(kMarkSize - row, row + 1), corner - CSize(0, row)), ink);
}

void CFlyoutBitmapButton::OnLButtonDown(UINT, CPoint)
{
    if (!GetCheck())
        OpenFlyout();
}

void CFlyoutBitmapButton::OpenFlyout()
{
    if (m_flyout || m_items.empty())
        return;
    auto* flyout = new CFlyoutWnd;
    const CWindowWatch watch(*flyout);
    // With a window it owns itself, and a refused window has deleted it. That leaves an exception before the attempt.
    const TScopeExit deleteIfOrphaned([&] {
        if (!watch.IsObjectDeleted() && !flyout->m_hWnd)
            delete flyout;
    });
    if (!flyout->Create(this, GetClientRect().Size() - CFlyoutWnd::kCellMargin, m_horizontal))
        return;
    for (SFlyoutItem& item : m_items)
        flyout->AddItem(&item);
    flyout->SetSelectedItem(m_selected);
    m_flyout = flyout->m_hWnd;
    flyout->ShowWindow(SW_SHOW);
}

LRESULT CFlyoutBitmapButton::OnFlyoutItemChange(WPARAM, LPARAM index)
{
    if (index >= 0 && index < std::ssize(m_items) && (index != m_selected || m_notifyAlways))
    {
        SetSelectedItem(m_items[index].itemId);
        if (const CWnd* parent = GetParent())
            parent->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
    }
    SetCheck(BST_UNCHECKED);
    m_flyout = nullptr;
    UpdateToolTip();
    return TRUE;
}

void CFlyoutBitmapButton::OnDestroy()
{
    DestroyFlyout();
    CTeskBitmapButton::OnDestroy();
}

void CFlyoutBitmapButton::DestroyFlyout()
{
    // The system takes the top-level window for the flyout's owner, so the flyout would outlive this button.
    if (const HWND flyout = std::exchange(m_flyout, nullptr))
        ::SendMessage(flyout, WM_CLOSE, 0, 0);
}
