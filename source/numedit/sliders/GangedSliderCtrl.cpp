#include "numedit/sliders/GangedSliderCtrl.h"

#include "framework/MessageMap.h"

#include <algorithm>
#include <set>

IMPLEMENT_DYNAMIC(CGangedSliderCtrl, CBuddySliderCtrl)

BEGIN_MESSAGE_MAP(CGangedSliderCtrl, CBuddySliderCtrl)
END_MESSAGE_MAP()

void CGangedSliderCtrl::AddToGang(CGangedSliderCtrl* member)
{
    // A dialog that is run again adds its sliders again, and they would then move twice as far.
    if (std::ranges::find(m_gang, member) == m_gang.end())
        m_gang.push_back(member);
    m_gangPending = false;
}

void CGangedSliderCtrl::FindGang()
{
    const HWND parent = ::GetParent(m_hWnd);
    const auto next = [&](HWND control) { return ::GetNextDlgGroupItem(parent, control, /*previous=*/FALSE); };
    // The walk skips hidden and disabled controls, so it need not come back to this one.
    std::set<HWND> visited{m_hWnd};
    for (HWND control = next(m_hWnd); control && visited.insert(control).second; control = next(control))
    {
        if (auto* member = dynamic_cast<CGangedSliderCtrl*>(FromHandlePermanent(control)))
            AddToGang(member);
    }
    m_gangPending = false;
}

const std::vector<CGangedSliderCtrl*>& CGangedSliderCtrl::Gang()
{
    if (m_gangPending)
        FindGang();
    return m_gang;
}

std::vector<CGangedSliderCtrl*> CGangedSliderCtrl::SelfAndGang()
{
    std::vector<CGangedSliderCtrl*> all = Gang();
    all.insert(all.begin(), this);
    return all;
}

void CGangedSliderCtrl::SetLinked(BOOL linked)
{
    m_linked = linked;
    if (linked)
        m_lastPosition = GetPos();
}

void CGangedSliderCtrl::LinkAll(BOOL linked)
{
    for (CGangedSliderCtrl* slider : SelfAndGang())
        slider->SetLinked(linked);
}

void CGangedSliderCtrl::LinkAllSame(int position)
{
    for (CGangedSliderCtrl* slider : SelfAndGang())
        slider->SetPos(position);
    LinkAll(TRUE);
    for (CGangedSliderCtrl* slider : SelfAndGang())
        slider->Update();
}

void CGangedSliderCtrl::Update()
{
    CBuddySliderCtrl::Update();
    LeadGang();
}

BOOL CGangedSliderCtrl::CopyEdit()
{
    if (!CBuddySliderCtrl::CopyEdit())
        return FALSE;
    LeadGang();
    return TRUE;
}

void CGangedSliderCtrl::LeadGang()
{
    const int position = GetPos();
    UpdateGangMembers(position);
    m_lastPosition = position;
}

void CGangedSliderCtrl::UpdateGangMembers(int position)
{
    const int delta = m_linked ? position - m_lastPosition : 0;
    for (CGangedSliderCtrl* member : Gang())
    {
        if (delta != 0)
            member->Adjust(delta);
    }
}

void CGangedSliderCtrl::Adjust(int delta)
{
    m_lastPosition += delta;
    // Not this class's Update: a member that follows does not lead its own gang.
    if (CBuddySliderCtrl::Edit(m_lastPosition))
        CBuddySliderCtrl::Update();
}
