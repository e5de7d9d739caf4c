/*
 * Turns a wanted bar position into an allowed one, the first broken limit deciding.
 */
#include "gridviews/splitters/SplitterBar.h"

#include <algorithm>

int SBarTrack::Confine(int wanted) const
{
    const int last = length - barSize;
    const int roomBefore = wanted - kPaneFrames;
    const int roomAfter = last - wanted - kPaneFrames;
    if (before.minimum != kNoPaneLimit && roomBefore < before.minimum)
        return before.minimum;
    if (before.maximum != kNoPaneLimit && roomBefore > before.maximum)
        return before.maximum;
    // With a length of 400, a bar of 2 and a minimum of 100, wanting 350 leaves 44, so the result
    // is 298 less minimumMargin.
    if (after.minimum != kNoPaneLimit && roomAfter < after.minimum)
        return last - after.minimum - minimumMargin;
    if (after.maximum != kNoPaneLimit && roomAfter > after.maximum)
        return last - after.maximum;
    return wanted < -overshoot ? 0 : std::min(wanted, last);
}
