#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

/// One of the four quadrants around the cursor, held so that tips shown together do not cover each other.
/// No two objects hold the same quadrant. For the user-interface thread only.
class VELA_CONTROLS_API CTipSlot
{
public:
    CTipSlot() = default;
    CTipSlot(const CTipSlot&) = delete;
    CTipSlot& operator=(const CTipSlot&) = delete;
    ~CTipSlot() { GiveBack(); }

    /// Takes the first free quadrant, unless one is held, and returns its direction: 1 or -1 along each axis.
    /// With none free, the direction is right and down.
    CSize Take();
    void GiveBack();

private:
    static constexpr int kNone = -1;

    int m_index = kNone;
};
