/*
 * A button that steps through "no group" and a range of group numbers, forwards on a left click or
 * key and backwards on a right click. The base button handles presses and toggling; this class
 * compares the value before and after the base handler and steps when it changed. Each step is
 * reported through NotifyGroup() with the new group. The limits and the "no group" label are
 * static, so one DefineGroupLimits() call applies to every such button.
 */
#include "containers/hosted/HostedLayerGroupButton.h"

#include "containers/scroll/ScrollContainer.h"
#include "framework/DeviceContext.h"
#include "xui/Colours.h"

int CHostedLayerGroupButton::sm_nSmallestGroup = kDefaultSmallestGroup;
int CHostedLayerGroupButton::sm_nLargestGroup = kDefaultLargestGroup;
CString CHostedLayerGroupButton::sm_strNoGroupLabel;

namespace
{
constexpr int kFocusInset = 2;
constexpr UINT kLabelFormat = DT_CENTER | DT_VCENTER;

/// The skin's colour whatever the control's own setting: the button always wears the skin.
COLORREF SkinLook(int index)
{
    return CXVisualColorManager::GetInstance()->GetColor(index);
}
} // namespace

CHostedLayerGroupButton::CHostedLayerGroupButton(CScrollContainer* container, CRect& rect)
    : CHostedButton(container, rect)
{
}

// Buttons are neither repainted nor checked against the new limits; each keeps its group until it
// is set or stepped.
void CHostedLayerGroupButton::DefineGroupLimits(const CString& label, int smallest, int largest)
{
    sm_strNoGroupLabel = label;
    sm_nSmallestGroup = smallest;
    sm_nLargestGroup = largest;
}

void CHostedLayerGroupButton::DefineGroupLimits(int labelStringId, int smallest, int largest)
{
    // When the string cannot be loaded the old label stays, but the limits below still change.
    if (CString label; label.LoadString(labelStringId))
        sm_strNoGroupLabel = label;
    sm_nSmallestGroup = smallest;
    sm_nLargestGroup = largest;
}

bool CHostedLayerGroupButton::SetGroup(int group)
{
    // kNoGroup is accepted whatever the limits. With limits 1 to 5, a group of 6 is refused and
    // the button keeps its old one.
    if (group != kNoGroup && (group < sm_nSmallestGroup || group > sm_nLargestGroup))
        return false;
    m_nGroup = group;
    // Only a repaint: setting the group from code sends no notification, unlike a click.
    Invalidate();
    return true;
}

// The bitmaps are kept by pointer and read at every paint, so they must outlive their use here.
void CHostedLayerGroupButton::SetBitmapPtrs(CBitmap* noGroup, CBitmap* group)
{
    m_pNoGroupBitmap = noGroup;
    m_pGroupBitmap = group;
    Invalidate();
}

bool CHostedLayerGroupButton::LoadToolbarImage(HINSTANCE module, UINT noGroupId, UINT groupId)
{
    return m_images.Load(module, noGroupId, groupId);
}

bool CHostedLayerGroupButton::IsEmpty() const
{
    return !m_pNoGroupBitmap && !m_pGroupBitmap && m_images.IsEmpty();
}

// Only the group at a limit ends the cycle; a group that narrowed limits left outside them steps by one as any other.
void CHostedLayerGroupButton::StepForward()
{
    // With limits 1 to 3 the cycle runs none, 1, 2, 3, none.
    if (m_nGroup == kNoGroup)
        m_nGroup = sm_nSmallestGroup;
    else if (m_nGroup == sm_nLargestGroup)
        m_nGroup = kNoGroup;
    else
        ++m_nGroup;
}

// The same cycle in reverse: with limits 1 to 3 it runs none, 3, 2, 1, none.
void CHostedLayerGroupButton::StepBack()
{
    if (m_nGroup == kNoGroup)
        m_nGroup = sm_nLargestGroup;
    else if (m_nGroup == sm_nSmallestGroup)
        m_nGroup = kNoGroup;
    else
        --m_nGroup;
}

void CHostedLayerGroupButton::NotifyGroup(UINT flags)
{
    // A button whose line went while it reported its click is in no line, and says nothing more.
    if (!GetDelFlag())
        m_pContainer->ChangeNotify(this, m_nGroup, flags);
}

// Turns a toggle of the base button into a group step. An unchanged value means that the base
// handler completed no click, so nothing is stepped or sent.
void CHostedLayerGroupButton::StepIfToggled(EButtonState before, UINT flags)
{
    if (m_eValue == before)
        return;
    StepForward();
    NotifyGroup(flags);
}

void CHostedLayerGroupButton::OnLButtonUp(UINT flags, CPoint point)
{
    if (!TakesInput(*this))
        return;
    // Must be read before the base handler runs, as that is what may change the value.
    const EButtonState before = m_eValue;
    CHostedButton::OnLButtonUp(flags, point);
    StepIfToggled(before, flags);
}

void CHostedLayerGroupButton::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    const EButtonState before = m_eValue;
    CHostedButton::OnKeyUp(key, repeat, flags);
    // The value comparison alone decides here: a key that toggles nothing in the base handler
    // steps nothing.
    StepIfToggled(before, flags);
}

void CHostedLayerGroupButton::OnRButtonUp(UINT flags, CPoint point)
{
    if (!TakesInput(*this) || !EndRightClick(point))
        return;
    // The step comes before both notifications, so a receiver of kRightUp already finds the new
    // group. If it deletes the line, NotifyGroup() stays silent.
    StepBack();
    m_pContainer->ClickNotify(this, ContainerClick::kRightUp, flags, -1);
    NotifyGroup(flags);
}

// Draws the picture in a square at the left end and returns the area left for the label. In an
// area 60 wide and 20 high the square takes 0 to 20 and the label gets 20 to 60. Loaded toolbar
// images go before the bitmap pointers; without a full pair of either, nothing is drawn and the
// label gets the whole area.
CRect CHostedLayerGroupButton::DrawPicture(CDC& dc, const CRect& area) const
{
    const CRect square(area.TopLeft(), CSize(area.Height(), area.Height()));
    const bool grouped = m_nGroup != kNoGroup;
    if (m_images.HasBoth())
        m_images.DrawCentredIn(dc, square, /*second=*/grouped, /*disabled=*/!IsEnabled());
    else if (m_pNoGroupBitmap && m_pGroupBitmap)
    {
        const CBitmap& bitmap = grouped ? *m_pGroupBitmap : *m_pNoGroupBitmap;
        // One pixel smaller than the square each way, so a square of 20 gives a picture of 19 by
        // 19.
        CopyBitmap(dc, bitmap, CRect(CentredIn(square, bitmap.GetSize()), square.Size() - CSize(1, 1)));
    }
    else
        return area;
    return {square.right, area.top, area.right, area.bottom};
}

void CHostedLayerGroupButton::Draw(CDC* dc, bool)
{
    if (!dc)
        return;
    CRect r = ComputeInvalidateRect();
    const COLORREF fill = SkinLook(m_nFillColor);
    dc->FillSolidRect(r, fill);
    dc->SetTextColor(SkinLook(COLOR_BTNTEXT));
    dc->SetBkColor(fill);
    // The shared label stands for "no group"; any other group shows its number, so group 3 reads
    // "3".
    CString text = sm_strNoGroupLabel;
    if (m_nGroup != kNoGroup)
        text.Format(L"%d", m_nGroup);

    CRect textRect = DrawPicture(*dc, r);
    textRect.top += 1;
    const CFont font = MakeHostedFont(m_pContainer);
    {
        const CSelection selected = dc->SelectObject(&font);
        dc->DrawText(text, &textRect, kLabelFormat);
    }

    // Idle with the default style, the button is sunken, unlike a bitmap button.
    const EBorder idle = m_eStyle == kButtonStyleFlat ? EBorder::Sunken : EBorder::Raised;
    // The border that ActiveBorder() reports wins, and the idle one is used only when it reports
    // none.
    DrawBorder(*dc, r, ActiveBorder().value_or(idle), SkinLook(COLOR_BTNHIGHLIGHT), SkinLook(COLOR_BTNSHADOW));
    if (HasFocus())
    {
        CRect focus = r;
        // The inset keeps the focus rectangle clear of the button's edge.
        focus.DeflateRect(kFocusInset, kFocusInset);
        dc->DrawFocusRect(focus);
    }
    // Last, so that the shade also covers the label, the border and the focus rectangle.
    if (!IsEnabled())
        ShadeRect(dc, r, GetColor(COLOR_BTNFACE));
}
