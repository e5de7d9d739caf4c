#include "numedit/sliders/ToolBarSliderButton.h"

#include "frame/helpers/Fonts.h"
#include "framework/DeviceContext.h"
#include "framework/FrameWnd.h"
#include "framework/GdiPlus.h"
#include "framework/VisualManager.h"
#include "framework/bars/ToolBar.h"
#include "numedit/sliders/ToolBarSliderCtrl.h"
#include "xui/Colours.h"

#include <algorithm>

IMPLEMENT_SERIAL(CToolBarSliderButton, CMFCToolBarButton, 1)

namespace
{
constexpr DWORD kSliderStyle = WS_CHILD | WS_VISIBLE | TBS_NOTICKS;
constexpr int kDefaultWidth = 150;
constexpr int kButtonThickness = 25;
/// The room that a track bar fills; a thicker one has it at its top.
constexpr int kTrackThickness = 20;
constexpr int kEndMargin = 2;
constexpr int kSideMargin = 1;
constexpr int kCaptionGap = 4;
constexpr int kBorderRounding = 8;

/// Turns a vertical button's rectangle into a horizontal one's, and back.
CRect Transposed(const CRect& rect, bool transpose)
{
    return transpose ? CRect(rect.top, rect.left, rect.bottom, rect.right) : rect;
}

CWnd* TopLevelFrameOf(CWnd* window)
{
    CWnd* frame = nullptr;
    for (; window; window = window->GetParent())
    {
        if (window->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            frame = window;
    }
    return frame;
}

void DrawRoundedBorder(CDC& dc, const CRect& rect)
{
    constexpr float kQuarterTurn = 90;
    const CRect boxes(rect.TopLeft(), rect.BottomRight() - CSize(kBorderRounding, kBorderRounding));
    CGraphics graphics(dc);
    Gdiplus::GraphicsPath border;
    float angle = 0;
    for (const CPoint corner :
         {boxes.BottomRight(), CPoint(boxes.left, boxes.bottom), boxes.TopLeft(), CPoint(boxes.right, boxes.top)})
    {
        border.AddArc(corner.x, corner.y, kBorderRounding, kBorderRounding, angle, kQuarterTurn);
        angle += kQuarterTurn;
    }
    border.CloseFigure();
    const Gdiplus::Pen pen(ToGdiPlus(XUIGetColor(COLOR_BTNSHADOW)));
    graphics.DrawPath(&pen, &border);
}

/// Draws a text from the top down, in the current font, with `at` as the top-right corner of its cell. A vertical
/// button is as narrow as a slider, and a caption written across it would be cut off.
void TextOutDownward(CDC& dc, CPoint at, const CString& text)
{
    const CFont turned = TurnedFontFrom(DescribeFont(::GetCurrentObject(dc, OBJ_FONT)), ETextDirection::Downward);
    const auto font = dc.SelectObject(&turned);
    dc.TextOut(at.x, at.y, text);
}
} // namespace

CToolBarSliderButton::CToolBarSliderButton() : CToolBarSliderButton(0, -1) {}

CToolBarSliderButton::CToolBarSliderButton(UINT id, int image, const wchar_t* text, DWORD style, int width)
    : CMFCToolBarButton(id, image, text), m_slider(std::make_unique<CToolBarSliderCtrl>(*this)),
      m_width(width == 0 ? kDefaultWidth : width), m_style(style | kSliderStyle)
{
}

CToolBarSliderButton::~CToolBarSliderButton()
{
    m_slider->DestroyWindow();
}

HWND CToolBarSliderButton::GetHwnd()
{
    return m_slider->m_hWnd;
}

int CToolBarSliderButton::GetPos(UINT id)
{
    for (CMFCToolBarButton* button : CMFCToolBar::GetCommandButtons(id))
    {
        if (auto* slider = dynamic_cast<CToolBarSliderButton*>(button); slider && slider->GetHwnd())
            return slider->m_slider->GetPos();
    }
    return -1;
}

std::vector<CToolBarSliderButton*> CToolBarSliderButton::SelfAndTwins()
{
    std::vector<CToolBarSliderButton*> all{this};
    for (CMFCToolBarButton* button : CMFCToolBar::GetCommandButtons(m_nID))
    {
        if (auto* twin = dynamic_cast<CToolBarSliderButton*>(button); twin && twin != this)
            all.push_back(twin);
    }
    return all;
}

void CToolBarSliderButton::SetRange(int minimum, int maximum)
{
    for (CToolBarSliderButton* button : SelfAndTwins())
    {
        button->m_minimum = minimum;
        button->m_maximum = maximum;
        button->m_slider->SetRange(minimum, maximum, /*redraw=*/TRUE);
    }
}

void CToolBarSliderButton::GetRange(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void CToolBarSliderButton::SetValue(int value, BOOL notify)
{
    for (CToolBarSliderButton* button : SelfAndTwins())
    {
        button->m_value = value;
        button->m_slider->SetPos(value);
    }
    if (const CWnd* owner = notify && GetHwnd() ? m_slider->GetOwner() : nullptr)
        owner->SendMessage(WM_COMMAND, m_nID);
}

void CToolBarSliderButton::Serialize(CArchive& archive)
{
    CMFCToolBarButton::Serialize(archive);
    if (archive.IsStoring())
    {
        archive << m_width << m_style << m_minimum << m_maximum << m_value;
        return;
    }
    int minimum = 0, maximum = 0, value = 0;
    archive >> m_width >> m_style >> minimum >> maximum >> value;
    SetRange(minimum, maximum);
    SetValue(value, /*notify=*/FALSE);
}

void CToolBarSliderButton::CopyFrom(const CMFCToolBarButton& source)
{
    CMFCToolBarButton::CopyFrom(source);
    const auto* other = dynamic_cast<const CToolBarSliderButton*>(&source);
    if (!other)
        return;
    m_style = other->m_style;
    m_width = other->m_width;
    m_minimum = other->m_minimum;
    m_maximum = other->m_maximum;
    m_value = other->m_value;
    m_drawBorder = other->m_drawBorder;
    m_textFront = other->m_textFront;
    m_owner = other->m_owner;
}

void CToolBarSliderButton::OnChangeParentWnd(CWnd* parent)
{
    if (GetHwnd() && parent && ::GetParent(GetHwnd()) == parent->m_hWnd)
        return;
    m_slider->DestroyWindow();
    if (!HandleOf(parent) || !m_slider->Create(m_style, m_rect, parent, m_nID))
        return;
    m_slider->SetRange(m_minimum, m_maximum);
    m_slider->SetPos(m_value);
    m_slider->SetOwner(HandleOf(m_owner) ? m_owner : TopLevelFrameOf(parent));
}

SIZE CToolBarSliderButton::OnCalculateSize(CDC* dc, const CSize&, BOOL horizontal)
{
    if (!IsVisible())
    {
        m_slider->ShowWindow(SW_HIDE);
        return CSize();
    }
    if (GetHwnd() && !IsHidden())
        m_slider->ShowWindow(SW_SHOWNOACTIVATE);
    // Also while it is hidden, or a slider that the turn makes room for would come back lying the wrong way.
    const DWORD direction = horizontal ? TBS_HORZ : TBS_VERT;
    m_style = (m_style & ~TBS_VERT) | direction;
    m_slider->ModifyStyle(TBS_VERT, direction);

    const int caption = m_strText.IsEmpty() ? 0 : dc->GetTextExtent(m_strText).cx + kCaptionGap;
    const int length = m_width + kEndMargin + caption;
    return horizontal ? CSize(length, kButtonThickness) : CSize(kButtonThickness, length);
}

bool CToolBarSliderButton::IsSliderShown() const
{
    return m_slider->m_hWnd && (m_slider->GetStyle() & WS_VISIBLE);
}

void CToolBarSliderButton::OnMove()
{
    if (!IsSliderShown())
        return;
    const CRect button = Transposed(m_rect, IsVertical());
    const int start = m_textFront ? button.right - m_width : button.left + kEndMargin;
    CRect slider(start, button.top + kSideMargin, start + m_width - kEndMargin, button.bottom - kSideMargin);
    slider.OffsetRect(0, std::max((slider.Height() - kTrackThickness) / 2, 0));
    m_slider->SetWindowPos(nullptr, Transposed(slider, IsVertical()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CToolBarSliderButton::OnSize(int size)
{
    m_width = size;
    m_rect.right = m_rect.left + size;
    CRect slider = m_rect;
    slider.DeflateRect(0, kSideMargin, kEndMargin, kSideMargin);
    if (IsSliderShown())
        m_slider->SetWindowPos(nullptr, slider, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CToolBarSliderButton::OnShow(BOOL show)
{
    m_slider->ShowWindow(show && IsVisible() ? SW_SHOWNOACTIVATE : SW_HIDE);
    OnMove();
}

void CToolBarSliderButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages*, BOOL, BOOL, BOOL, BOOL, BOOL)
{
    if (!m_strText.IsEmpty())
        DrawCaption(*dc, rect);
    if (m_drawBorder)
        DrawRoundedBorder(*dc, rect);
}

void CToolBarSliderButton::DrawCaption(CDC& dc, const CRect& rect)
{
    const CSavedDC saved(dc);
    dc.SetTextColor(m_slider->IsWindowEnabled() ? CMFCVisualManager::GetInstance()->GetToolbarButtonTextColor(
                                                      this, CMFCVisualManager::ButtonsIsRegular)
                                                : XUIGetColor(SkinColour::kDisabledText));
    const CRect button = Transposed(rect, IsVertical());
    const int textHeight = dc.GetTextExtent(m_strText).cy;
    const int along = button.left + kEndMargin + (m_textFront ? kCaptionGap : m_width);
    const int across = button.top + (button.Height() - textHeight) / 2;
    if (IsVertical())
        TextOutDownward(dc, CPoint(across + textHeight, along), m_strText);
    else
        dc.TextOut(along, across, m_strText);
}
