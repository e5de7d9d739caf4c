// The shapes that a stroke ends in, and the dashes that a stroke is cut into.
#pragma once

#include "gdi/canvas/Outline.h"

#include <span>

/// The shape at an end of a stroke. Butt ends square at the end point; the others reach beyond it.
enum class ELineCap : int
{
    Butt = 0,
    Square = 1,
    Round = 2,
    Arrow = 3,
    CadArrow = 4,
    CadCurvedTipArrow = 5,
    RingBaseArrow = 6,
    FleurDeLis = 7,
    Football = 8,
    XR71Arrow = 9,
    Lily = 10,
    Pineapple = 11,
    Ball = 12,
    Tulip = 13,
    Diamond = 14,
};
constexpr int kLineCapShapes = 15;

/// Where on a stroke a cap goes: the start and end of each line, then the starts and ends of the dashes within it.
enum class ELineCapPos : int
{
    Start = 0,
    End = 1,
    DashStart = 2,
    DashEnd = 3,
};
constexpr int kLineCapPositions = 4;

struct SLineCap
{
    ELineCap shape = ELineCap::Butt;
    /// Along the line and across it, in pen widths.
    SQPOINT scale{1, 1};
};

/// The area of a cap at `end` of a line whose direction there, pointing out of the line, is `outward` (of length
/// 1), for a pen of `width`. Its loops have a positive SignedArea, but for holes, which have a negative one, so that
/// it fills by the winding rule together with a stroke whose loops are positive too.
VELA_PLATFORM_API Outline CapOutline(const SLineCap& cap, const SQPOINT& end, const SQPOINT& outward, double width);

/// A piece of a line that a dash pattern leaves, and whether it begins or ends where the line does.
struct SDash
{
    SPolyline line;
    bool startsLine = false;
    bool endsLine = false;
};

/// Cuts the lines into dashes: the pattern's lengths alternate dash and gap, starting `offset` into it, and an odd
/// pattern is taken twice. A pattern that is empty, has a negative or non-finite length, adds up to nothing or would
/// cut the lines into more than 100,000 pieces leaves each line whole. A closed line is cut as an open one that returns
/// to its start.
VELA_PLATFORM_API std::vector<SDash> DashLines(const Outline& lines, std::span<const double> pattern, double offset);

/// Twice the signed area of a loop, by the shoelace formula; its sign tells which way the loop runs.
VELA_PLATFORM_API double SignedArea(const std::vector<SQPOINT>& loop);
