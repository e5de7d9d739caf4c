/*
 * Checks the integer arithmetic that lays out an effect dialog's panes, controls and window, using
 * plain rectangles and sizes with no window created. Most tests walk a table of cases and compare
 * exact results, so a change in rounding of a single pixel fails. Edge shifts are signed and
 * listed as left, top, right, bottom: a positive right or bottom enlarges a rectangle, a positive
 * left or top shrinks it. The tests share no state beyond one constant growth, so they can run in
 * any order.
 */
#include "preview/resizing/LayoutRules.h"
#include "preview/PreviewIds.h"

#include <gtest/gtest.h>

namespace
{
// The two extents differ, and half the width equals the whole height: an expected x of 20 is half
// the horizontal growth, while a y of 20 is all of the vertical growth.
constexpr CSize kGrowth(40, 20);

TEST(LayoutRules, APaneLargerThanItsAreaGrowsTheDialogAndANarrowerOneIsCentred)
{
    // Below the controls, a pane narrower than its area leaves the dialog's width alone and is
    // centred. Width 201 in 300 leaves 99 over: the left edge moves in by 49 and the right by the
    // remaining 50, which keeps exactly 201. Beside the controls, the dialog shrinks instead, so
    // width 200 gives a growth of -100. Height follows the pane in both directions, with or
    // without centring.
    const struct
    {
        CSize pane, area;
        bool beside;
        CSize grow;
        int left, right; // how the placeholder's edges move
    } cases[] = {
        {{400, 200}, {300, 150}, false, {100, 50}, 0, 0},   {{200, 200}, {300, 150}, false, {0, 50}, 50, -50},
        {{201, 100}, {300, 150}, false, {0, -50}, 49, -50}, {{200, 100}, {300, 150}, true, {-100, 0}, 0, 0},
        {{350, 180}, {300, 150}, true, {50, 30}, 0, 0},     {{300, 150}, {300, 150}, false, {0, 0}, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pane.cx << "x" << c.pane.cy << (c.beside ? " beside" : " below"));
        const SStretch stretch = StretchForPane(c.pane, c.area, c.beside);
        EXPECT_EQ(stretch.grow, c.grow);
        EXPECT_EQ(stretch.area, (SEdgeShift{c.left, 0, c.right, 0}));
    }
}

TEST(LayoutRules, EachGroupMovesByItsShareOfTheGrowth)
{
    const SLayoutCase below{.flags = layout_flag::kPaneBelow};
    const SLayoutCase beside{.flags = layout_flag::kPaneBeside};
    const SLayoutCase skinned{.flags = layout_flag::kPaneBeside, .skinned = true};
    using enum ELayoutPass;
    // The same control can move differently by pass, pane position and skin, so ids recur with one
    // input changed. An empty offset means that no move is given for that pass, which is distinct
    // from a move of zero.
    const struct
    {
        int id;
        ELayoutPass pass;
        SLayoutCase layout;
        std::optional<CSize> offset;
    } cases[] = {
        {IDC_EFFECT_AUTO_PROOF, Ordinary, below, CSize(40, 0)},
        {IDC_EFFECT_ZOOM_PERCENT, Relayout, skinned, CSize(20, 20)},
        {IDC_EFFECT_ZOOM_PERCENT, Ordinary, below, CSize(20, 20)},
        {IDC_EFFECT_ZOOM_PERCENT, Ordinary, skinned, CSize(0, 20)},
        {IDC_EFFECT_PREVIEW_MODE, Relayout, below, std::nullopt},
        {IDC_EFFECT_PREVIEW_MODE, Ordinary, below, CSize(20, 20)},
        {IDC_EFFECT_PRESETS_LABEL, Ordinary, below, CSize(0, 20)},
        {IDC_EFFECT_PRESETS_LABEL, Ordinary, beside, CSize(40, 20)},
        {IDC_EFFECT_PRESETS_LABEL, Relayout, beside, CSize(0, 20)},
        {IDC_EFFECT_PRESETS, Ordinary, beside, CSize(40, 20)},
        {IDC_EFFECT_PRESETS, Ordinary, skinned, CSize(40, 0)},
        {IDOK, Ordinary, below, CSize(20, 20)},
        {IDOK, Ordinary, skinned, CSize(40, 20)},
        {IDC_EFFECT_HELP, Ordinary, skinned, CSize(40, 0)},
        {IDC_EFFECT_APPLY, Ordinary, skinned, std::nullopt},
        {IDC_EFFECT_APPLY, Relayout, skinned, CSize(20, 20)},
        {IDC_EFFECT_SELECTION_ONLY, Ordinary, beside, CSize(20, 20)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << (c.pass == Ordinary ? " ordinary" : " re-layout"));
        // Filled by the lookup and then handed to the offset calculation. The assertion ends the
        // test when the lookup fails, so an unset group is never used.
        ELayoutGroup group;
        ASSERT_TRUE(LayoutGroupOf(c.id, group));
        EXPECT_EQ(GroupOffset(c.id, group, c.pass, c.layout, kGrowth), c.offset);
    }
    ELayoutGroup group;
    EXPECT_FALSE(LayoutGroupOf(IDC_EFFECT_PREVIEWS_VISIBLE, group));
}

TEST(LayoutRules, ThePanesKeepTheirModesArrangementInEveryFrame)
{
    // Two panes 100 x 80 side by side, 10 apart: the ways from one's left edge to the other's, and between the right
    // edges.
    const CSize recorded(100, 80);
    // Measured from the effect pane's left edge back to the original's, hence negative: 100 of
    // pane plus the gap of 10.
    constexpr int kToOriginalLeft = -110;
    constexpr int kToEffectRight = 110;
    using enum ELayoutPass;
    const SLayoutCase below{.flags = layout_flag::kPaneBelow};
    const SLayoutCase beside{.flags = layout_flag::kPaneBeside};
    // Takes the layout by value, so the shared constants stay unchanged. Mode 0 is the one that
    // also hides the original pane.
    const auto in = [](SLayoutCase layout, int mode) {
        layout.mode = mode;
        layout.showOriginal = mode != 0;
        return layout;
    };
    // Each pane takes half of the 40 in width and the full 20 in height. The original's right edge
    // and the effect's left edge both move by 20, so the gap stays 10.
    const SEdgeShift sideBySideOriginal{0, 0, 20, 20}, sideBySideEffect{20, 0, 40, 20};
    // Stacked panes span the joint width, 100 + 10 + 100 + 40 = 250. The original's right edge
    // therefore moves by 110 + 40 = 150, and the effect's left edge by -110. The grown height of
    // 80 + 20 = 100 is halved: the original's bottom rises by 30 to leave 50, and the effect's top
    // drops by 50.
    const SEdgeShift stackedOriginal{0, 0, 150, -30}, stackedEffect{-110, 50, 40, 20};
    const SEdgeShift effectAlone{-110, 0, 40, 20};
    const struct
    {
        const char* name;
        ELayoutPass pass;
        SLayoutCase layout;
        int toOriginalLeft;
        std::optional<SEdgeShift> original;
        SEdgeShift effect;
    } cases[] = {
        {"below", Ordinary, below, kToOriginalLeft, sideBySideOriginal, sideBySideEffect},
        {"beside", Ordinary, beside, kToOriginalLeft, sideBySideOriginal, sideBySideEffect},
        {"skinned",
         Ordinary,
         {.flags = layout_flag::kPaneBeside, .skinned = true},
         kToOriginalLeft,
         sideBySideOriginal,
         sideBySideEffect},
        {"one pane",
         Ordinary,
         {.flags = layout_flag::kPaneBelow, .bothPanes = false},
         kToOriginalLeft,
         SEdgeShift{0, 0, 40, 20},
         sideBySideEffect},
        {"stacked, beside", Ordinary, in(beside, 2), kToOriginalLeft, stackedOriginal, stackedEffect},
        {"stacked, below", Ordinary, in(below, 2), kToOriginalLeft, stackedOriginal, stackedEffect},
        {"original alone, beside", Ordinary, in(beside, 3), kToOriginalLeft, sideBySideOriginal, sideBySideEffect},
        {"split, beside", Ordinary, in(beside, 4), kToOriginalLeft, sideBySideOriginal, sideBySideEffect},
        {"effect alone, below", Ordinary, in(below, 0), kToOriginalLeft, std::nullopt, effectAlone},
        {"effect alone, skinned", Ordinary, in({.flags = layout_flag::kPaneBeside, .skinned = true}, 0),
         kToOriginalLeft, std::nullopt, effectAlone},
        {"no original pane",
         Ordinary,
         {.flags = layout_flag::kPaneBelow, .showOriginal = false},
         0,
         std::nullopt,
         {0, 0, 40, 20}},
        {"re-layout, stacked", Relayout, in(beside, 2), kToOriginalLeft, sideBySideOriginal, sideBySideEffect},
    };
    // Both shifts are computed from the same recorded size, each with its own distance to the
    // other pane. The re-layout row expects the side-by-side result although its mode is the
    // stacked one.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OriginalPaneShift(c.pass, c.layout, kGrowth, recorded, kToEffectRight), c.original);
        EXPECT_EQ(EffectPaneShift(c.pass, c.layout, kGrowth, recorded, c.toOriginalLeft), c.effect);
    }
    EXPECT_EQ(Shifted(CRect(10, 10, 110, 90), {0, 0, 140, -30}), CRect(10, 10, 250, 60));
}

TEST(LayoutRules, TheSkinnedPaneAreaWidensToItsMinimumAtTheExpenseOfTheEffectPane)
{
    const CRect original(10, 30, 300, 400), effect(306, 30, 600, 400);
    // The area is 250 wide, so reaching 309 takes 59 from its left. The effect's right edge moves
    // by the full 59, keeping the gap of 10 to the area, while its left moves by 29, half rounded
    // down. The original then ends 2 before the effect's new left edge, at 275.
    const SWidenedArea narrow = WidenPaneArea(CRect(610, 30, 860, 500), original, effect, 309);
    EXPECT_EQ(narrow.narrowing, 59);
    EXPECT_EQ(narrow.area, CRect(551, 30, 860, 500));
    EXPECT_EQ(narrow.effect, CRect(277, 30, 541, 400));
    EXPECT_EQ(narrow.original, CRect(10, 30, 275, 400));

    // Exactly the minimum width, 919 - 610 = 309, already counts as wide enough.
    const SWidenedArea wide = WidenPaneArea(CRect(610, 30, 919, 500), original, effect, 309);
    EXPECT_EQ(wide.narrowing, 0);
    EXPECT_EQ(wide.area, CRect(610, 30, 919, 500));
    EXPECT_EQ(wide.effect, effect);
}

TEST(LayoutRules, TheHostsRelayoutScalesAndSizesAsIntegers)
{
    // Edges are scaled individually and fractions dropped: the bottom, 70 * 1.25 = 87.5, becomes
    // 87.
    EXPECT_EQ(ScaledRect(CRect(10, 20, 110, 70), 1.5, 1.25), CRect(15, 25, 165, 87));
    // Normally the growth is added on both axes, 600 + 40 by 420 + 20. When maximised, the width
    // stays 600 and only the height grows. An empty restored size yields the 500 by 400 passed as
    // the point, without growth.
    const struct
    {
        bool maximised;
        CSize restored;
        CSize size;
    } cases[] = {
        {false, {500, 400}, {640, 440}},
        {true, {500, 400}, {600, 440}},
        {false, {0, 0}, {500, 400}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.maximised);
        EXPECT_EQ(RelayoutWindowSize({600, 420}, {40, 20}, c.restored, CPoint(500, 400), c.maximised), c.size);
    }
}
} // namespace
