#pragma once

#include "numedit/sliders/BuddySliderCtrl.h"

#include <vector>

/// A buddy slider that, while it is linked, moves the other members of its gang as far as it moves itself.
/// Unless members are added, the gang is the other ganged sliders of its dialog group.
class VELA_CONTROLS_API CGangedSliderCtrl : public CBuddySliderCtrl
{
    DECLARE_DYNAMIC(CGangedSliderCtrl)

public:
    /// The member is borrowed. It does not thereby gain this slider as a member of its own gang.
    void AddToGang(CGangedSliderCtrl* member);
    /// Linking measures later moves from the current position.
    void SetLinked(BOOL linked);
    /// SetLinked for the whole gang.
    void LinkAll(BOOL linked);
    /// Puts the whole gang at one position and links it.
    void LinkAllSame(int position);

    void Update() override;
    BOOL CopyEdit() override;

protected:
    void FindGang();
    void UpdateGangMembers(int position);
    /// Follows the move of another member.
    void Adjust(int delta);

    DECLARE_MESSAGE_MAP()

private:
    const std::vector<CGangedSliderCtrl*>& Gang();
    std::vector<CGangedSliderCtrl*> SelfAndGang();
    void LeadGang();

    bool m_linked = false;
    std::vector<CGangedSliderCtrl*> m_gang;
    bool m_gangPending = true;
    /// Not limited to the range, so that a member held at its end comes back to its old distance from the others.
    int m_lastPosition = 0;
};
