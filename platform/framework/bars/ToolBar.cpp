#include "framework/bars/ToolBar.h"

#include "framework/MessageMap.h"
#include "framework/VisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCToolBar, CBasePane)

BEGIN_MESSAGE_MAP(CMFCToolBar, CBasePane)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETFONT()
    ON_MESSAGE(WM_GETFONT, &CMFCToolBar::OnGetFont)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    AFX_MESSAGE(WM_LBUTTONDBLCLK, Mouse, OnLButtonDown)
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
constexpr int kButtonSide = 25;

std::vector<CMFCToolBar*>& AllToolBars()
{
    // Never freed, because a global tool bar may end after this module's own objects.
    static auto& bars = *new std::vector<CMFCToolBar*>;
    return bars;
}
} // namespace

CMFCToolBar::CMFCToolBar()
{
    const int side = ::MulDiv(kButtonSide, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX), USER_DEFAULT_SCREEN_DPI);
    m_buttonSize = CSize(side, side);
    AllToolBars().push_back(this);
}

CMFCToolBar::~CMFCToolBar()
{
    std::erase(AllToolBars(), this);
    CBasePane::DestroyWindow();
}

std::vector<CMFCToolBarButton*> CMFCToolBar::GetCommandButtons(UINT id)
{
    std::vector<CMFCToolBarButton*> found;
    for (const CMFCToolBar* bar : AllToolBars())
    {
        for (const auto& button : bar->m_buttons)
        {
            if (bar->m_hWnd && button->m_nID == id)
                found.push_back(button.get());
        }
    }
    return found;
}

CMFCToolBarButton& CMFCToolBar::InsertButton(const CMFCToolBarButton& button)
{
    auto* copy = static_cast<CMFCToolBarButton*>(button.GetRuntimeClass()->CreateObject());
    if (!copy)
        throw CException("A tool-bar button must be creatable from its run-time class.");
    m_buttons.emplace_back(copy);
    copy->CopyFrom(button);
    copy->OnChangeParentWnd(this);
    return *copy;
}

CMFCToolBarButton* CMFCToolBar::GetButton(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[index].get() : nullptr;
}

void CMFCToolBar::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << GetCount();
        for (const auto& button : m_buttons)
            archive.WriteObject(*button);
        return;
    }
    UINT count = 0;
    archive >> count;
    std::vector<std::unique_ptr<CMFCToolBarButton>> loaded;
    while (loaded.size() < count)
        loaded.push_back(archive.ReadObject<CMFCToolBarButton>());

    m_hot = m_pressed = kNone;
    // The old buttons go once the new ones are in place, since their controls send messages as they end.
    std::exchange(m_buttons, std::move(loaded)).clear();
    for (const auto& button : m_buttons)
        button->OnChangeParentWnd(this);
    AdjustLayout();
}

std::vector<CRect> CMFCToolBar::Arrange(bool horizontal, int width)
{
    CClientDC dc(this);
    const auto font = dc.SelectObject(m_font);
    std::vector<CRect> places;
    CPoint next;
    for (const auto& button : m_buttons)
    {
        const CSize size = button->OnCalculateSize(&dc, m_buttonSize, horizontal);
        if (!horizontal)
        {
            places.emplace_back(CPoint((GetColumnWidth() - size.cx) / 2, next.y), size);
            next.y += size.cy;
            continue;
        }
        if (next.x > 0 && next.x + size.cx > width)
            next = CPoint(0, next.y + GetRowHeight());
        places.emplace_back(CPoint(next.x, next.y + (GetRowHeight() - size.cy) / 2), size);
        next.x += size.cx;
    }
    return places;
}

CSize CMFCToolBar::CalcSize(BOOL verticalDock)
{
    CRect all(CPoint(), m_buttonSize);
    for (const CRect& place : Arrange(!verticalDock, IsFloating() ? m_floatingWidth : INT_MAX))
        all = all | place;
    return all.Size();
}

CSize CMFCToolBar::StretchPane(int width)
{
    m_floatingWidth = width;
    return CalcSize(/*verticalDock=*/FALSE);
}

void CMFCToolBar::AdjustLayout()
{
    const CRect client = GetClientRect();
    const std::vector<CRect> places = Arrange(IsHorizontal(), client.Width());
    for (size_t i = 0; i < places.size(); ++i)
    {
        m_buttons[i]->SetRect(places[i]);
        m_buttons[i]->Show(!(places[i] & client).IsRectEmpty());
    }
    Invalidate();
}

void CMFCToolBar::OnSize(UINT, int, int)
{
    AdjustLayout();
}

void CMFCToolBar::OnSetFont(CFont* font, BOOL)
{
    m_font = font ? font->GetSafeHandle() : nullptr;
}

LRESULT CMFCToolBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_font);
}

void CMFCToolBar::OnPaint()
{
    CPaintDC target(this);
    CMemDC buffer(target, this);
    CDC& dc = buffer.GetDC();
    CMFCVisualManager& look = *CMFCVisualManager::GetInstance();
    look.OnFillBarBackground(&dc, this, GetClientRect(), CRect());
    const auto font = dc.SelectObject(m_font);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetCount(); ++i)
    {
        CMFCToolBarButton& button = *m_buttons[i];
        if (button.IsHidden() || button.Rect().IsRectEmpty())
            continue;
        const bool highlighted = i == (m_pressed == kNone ? m_hot : m_pressed);
        if (highlighted && button.HaveHotBorder())
            look.OnFillButtonInterior(&dc, button.Rect(),
                                      m_hot == m_pressed ? look.ButtonsIsPressed : look.ButtonsIsHighlighted);
        button.OnDraw(&dc, button.Rect(), m_images, IsHorizontal(), /*customiseMode=*/FALSE, highlighted);
    }
}

int CMFCToolBar::HitTest(CPoint point) const
{
    const auto found = std::ranges::find_if(
        m_buttons, [&](const auto& button) { return button->Rect().PtInRect(point) && !button->GetHwnd(); });
    return found == m_buttons.end() ? kNone : static_cast<int>(found - m_buttons.begin());
}

INT_PTR CMFCToolBar::OnToolHitTest(CPoint point, TOOLINFO* tool) const
{
    const CMFCToolBarButton* button = GetButton(HitTest(point));
    if (!button || button->m_strText.IsEmpty())
        return kNone;
    tool->hwnd = m_hWnd;
    tool->uId = button->m_nID;
    tool->rect = button->Rect();
    tool->lpszText = const_cast<wchar_t*>(button->m_strText.GetString());
    return button->m_nID;
}

void CMFCToolBar::Mark(int& which, int index)
{
    if (std::exchange(which, index) != index)
        Invalidate();
}

void CMFCToolBar::OnMouseMove(UINT, CPoint point)
{
    Mark(m_hot, HitTest(point));
    TrackMouseLeave();
}

void CMFCToolBar::OnMouseLeave()
{
    Mark(m_hot, kNone);
}

void CMFCToolBar::OnLButtonDown(UINT, CPoint point)
{
    Mark(m_hot, HitTest(point));
    if (m_hot == kNone)
        return;
    SetCapture();
    Mark(m_pressed, m_hot);
}

void CMFCToolBar::OnLButtonUp(UINT, CPoint point)
{
    const CMFCToolBarButton* clicked = HitTest(point) == m_pressed ? GetButton(m_pressed) : nullptr;
    if (HasCapture())
        ::ReleaseCapture();
    if (clicked)
        OnCommand(clicked->m_nID, 0);
}

void CMFCToolBar::OnCaptureChanged(CWnd*)
{
    Mark(m_pressed, kNone);
}

BOOL CMFCToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const CWindowWatch watch(*this);
    if (CBasePane::OnCommand(wParam, lParam) || watch.IsGone())
        return TRUE;
    if (const CWnd* owner = GetOwner())
        owner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}
