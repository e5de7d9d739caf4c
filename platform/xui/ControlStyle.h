#pragma once

/// The two looks of a control that has both.
enum class XUIControlStyle
{
    /// The system's colours and bevels.
    Classic = 0,
    /// Flat, in the skin's colours.
    Restyled = 1,
};
