/*
 * Maps a control type to a newly allocated control of the matching class and recognises statics
 * with nothing to show, so that callers need not include the concrete classes.
 */
#include "containers/hosted/HostedControlKinds.h"

#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedDropList.h"
#include "containers/hosted/HostedLayerGroupButton.h"
#include "containers/hosted/HostedSlider.h"
#include "containers/hosted/HostedStatic.h"

CHostedControl* CreateStandardHostedControl(CScrollContainer* container, EControlType type, CRect& rect,
                                            bool rightAlign)
{
    switch (type)
    {
    case kControlStatic:
        return new CHostedStatic(container, rect, rightAlign);
    case kControlSlider:
        return new CHostedSlider(container, rect);
    case kControlOpacitySlider:
        return new CHostedOpacitySlider(container, rect);
    case kControlDropList:
        return new CHostedDropList(container, rect);
    case kControlBitmapButton:
        return new CHostedBitmapButton(container, rect);
    case kControlLayerGroupButton:
        return new CHostedLayerGroupButton(container, rect);
    // A kind without a class is no error here: the caller gets null and must test for it.
    default:
        return nullptr;
    }
}

bool IsEmptyHostedStatic(CHostedControl* control)
{
    // The cast yields null for a null pointer and for a control of another class, so both answer
    // false.
    const auto* label = dynamic_cast<const CHostedStatic*>(control);
    return label && label->IsEmpty();
}
