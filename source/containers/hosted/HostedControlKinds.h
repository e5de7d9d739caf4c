// What the container needs to know of the concrete hosted controls: how each standard kind is made, and whether a
// static shows nothing.
#pragma once

#include "containers/ContainerTypes.h"

class CHostedControl;

/// The control of a standard kind (1, 2, 4, 5, 6 or 7) for a container at a rectangle in line coordinates; null
/// for a kind that has no class. Only a static takes the right-aligned flag.
CHostedControl* CreateStandardHostedControl(CScrollContainer* container, EControlType type, CRect& rect,
                                            bool rightAlign);

/// Whether the control is a static that shows nothing (no text, image or bitmap), which hit tests may skip.
bool IsEmptyHostedStatic(CHostedControl* control);
