/*
 * Picks one of two fixed sets of picture ids according to the screen's scale.
 */
#include "gallery/pictures/hosted/HostedPictures.h"

#include "gallery/pictures/hosted/HostedPictureIds.h"
#include "xui/Metrics.h"

bool UseLargePictures()
{
    constexpr int kLargeFromPercent = 150;
    // Scaling 100 gives the scale as a percentage: 144 dpi against the usual 96 is 150, where the
    // large set begins.
    return XUIScale(100) >= kLargeFromPercent;
}

const SHostedPictures& HostedPictures()
{
    // Both sets are filled by position, so their ids must keep the order of the fields in
    // SHostedPictures.
    static const SHostedPictures normal{IDB_HOSTED_SLIDER_THUMB, IDB_HOSTED_SLIDER_THUMB_MASK, IDB_HOSTED_DROP_LIST,
                                        IDB_HOSTED_BUTTON_OFF,   IDB_HOSTED_BUTTON_ON,         IDB_HOSTED_EYE_SHUT,
                                        IDB_HOSTED_EYE_OPEN,     IDB_HOSTED_LAYER_NO_GROUP,    IDB_HOSTED_LAYER_GROUP};
    static const SHostedPictures large{
        IDB_HOSTED_SLIDER_THUMB_144, IDB_HOSTED_SLIDER_THUMB_MASK_144, IDB_HOSTED_DROP_LIST_144,
        IDB_HOSTED_BUTTON_OFF_144,   IDB_HOSTED_BUTTON_ON_144,         IDB_HOSTED_EYE_SHUT_144,
        IDB_HOSTED_EYE_OPEN_144,     IDB_HOSTED_LAYER_NO_GROUP_144,    IDB_HOSTED_LAYER_GROUP_144};
    return UseLargePictures() ? large : normal;
}
