/*
 * Turns a change of the client size into moves of the dialog's controls. An id is first looked up
 * for its group, and the group, the pass and the layout case then give one offset; the two panes
 * have shifts per edge instead, because they grow as well as move. An empty optional means that
 * the control is left alone. The remaining functions size the dialog for its control pane and for
 * a relayout. Nothing here keeps state, so equal arguments give equal results.
 */
#include "preview/resizing/LayoutRules.h"

#include "preview/PreviewIds.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kPreviewModeSideBySide = 1;
constexpr int kPreviewModeStacked = 2;
/// The gap that the skinned frame keeps between its widened panes.
constexpr int kPaneGap = 2;

bool Beside(const SLayoutCase& layout)
{
    return (layout.flags & layout_flag::kPaneBeside) != 0;
}
} // namespace

CRect Shifted(const CRect& rect, const SEdgeShift& shift)
{
    return CRect(rect.left + shift.left, rect.top + shift.top, rect.right + shift.right, rect.bottom + shift.bottom);
}

// On false, `group` is left as the caller had it, so the result must be tested before the group is
// used.
bool LayoutGroupOf(int id, ELayoutGroup& group)
{
    static const struct
    {
        int id;
        ELayoutGroup group;
    } kGroups[] = {
        {IDC_EFFECT_AUTO_PROOF, ELayoutGroup::ProofBox},
        {IDC_EFFECT_LOCATOR, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_ZOOM_PERCENT, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_HIDE_MASK, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_ZOOM_LABEL, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_ZOOM_UNIT, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_BEST_FIT, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_ZOOM_100, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_ZOOM_RULE, ELayoutGroup::ZoomRow},
        {IDC_EFFECT_PREVIEW_CHECK, ELayoutGroup::PreviewRow},
        {IDC_EFFECT_ONSCREEN_CONTROL, ELayoutGroup::PreviewRow},
        {IDC_EFFECT_LAYOUT_RULE, ELayoutGroup::PreviewRow},
        {IDC_EFFECT_PREVIEW_MODE, ELayoutGroup::PreviewRow},
        {IDC_EFFECT_PRESETS_LABEL, ELayoutGroup::PresetsLabel},
        {IDC_EFFECT_PRESETS, ELayoutGroup::Presets},
        {IDC_EFFECT_SAVE_PRESET, ELayoutGroup::Presets},
        {IDC_EFFECT_DELETE_PRESET, ELayoutGroup::Presets},
        {IDC_EFFECT_DEFAULTS, ELayoutGroup::Presets},
        {IDC_EFFECT_RANDOMIZE, ELayoutGroup::Presets},
        {IDOK, ELayoutGroup::Buttons},
        {IDCANCEL, ELayoutGroup::Buttons},
        {IDC_EFFECT_HELP, ELayoutGroup::Buttons},
        {IDC_EFFECT_RESET, ELayoutGroup::Buttons},
        {IDC_EFFECT_APPLY, ELayoutGroup::Buttons},
        {IDC_EFFECT_USE_WIZARD, ELayoutGroup::Buttons},
        {IDC_EFFECT_SELECTION_ONLY, ELayoutGroup::Buttons},
        {IDC_EFFECT_PANE_AREA, ELayoutGroup::PaneArea},
    };
    const auto found = std::find_if(std::begin(kGroups), std::end(kGroups), [id](const auto& g) { return g.id == id; });
    if (found == std::end(kGroups))
        return false;
    group = found->group;
    return true;
}

std::optional<CSize> GroupOffset(int id, ELayoutGroup group, ELayoutPass pass, const SLayoutCase& layout, CSize d)
{
    // Half of the width change keeps a control centred between the sides. The division truncates
    // towards zero: 101 gives 50 and -101 gives -50.
    const CSize half(d.cx / 2, d.cy);
    const bool ordinary = pass == ELayoutPass::Ordinary;
    switch (group)
    {
    case ELayoutGroup::ProofBox:
        return CSize(d.cx, 0);
    case ELayoutGroup::PreviewRow:
        if (!ordinary)
            return std::nullopt;
        // In the ordinary pass this row moves exactly as the zoom row does; only the relayout pass
        // tells them apart.
        [[fallthrough]];
    case ELayoutGroup::ZoomRow:
        return ordinary && layout.skinned ? CSize(0, d.cy) : half;
    case ELayoutGroup::PresetsLabel:
        return ordinary && Beside(layout) ? d : CSize(0, d.cy);
    case ELayoutGroup::Presets:
        return ordinary && layout.skinned ? CSize(d.cx, 0) : d;
    case ELayoutGroup::Buttons:
        // Outside the skinned frame's ordinary pass the buttons share one offset, so the gaps
        // between them stay. Within it they part: the ones not named below get no offset.
        if (!ordinary || !layout.skinned)
            return half;
        if (id == IDOK || id == IDCANCEL)
            return d;
        if (id == IDC_EFFECT_HELP)
            return CSize(d.cx, 0);
        return std::nullopt;
    case ELayoutGroup::PaneArea:
        return half;
    }
    return std::nullopt;
}

std::optional<SEdgeShift> OriginalPaneShift(ELayoutPass pass, const SLayoutCase& layout, CSize d, CSize recorded,
                                            int toEffectRight)
{
    // Two panes share the added width. For d.cx = 100 the original's right edge moves 50, the
    // effect pane's left edge 50 and its right edge 100, so each pane gains 50.
    const SEdgeShift widening{0, 0, layout.bothPanes ? d.cx / 2 : d.cx, d.cy};
    if (pass == ELayoutPass::Relayout)
        return widening;
    if (!layout.showOriginal)
        return std::nullopt;
    // Stacked, the original pane takes the top half of both; in every other mode it keeps to its side, split view
    // and the original alone included, so that the panes never overlap or drift apart.
    if (layout.mode == kPreviewModeStacked && layout.bothPanes)
        return SEdgeShift{0, 0, toEffectRight + d.cx, (d.cy - recorded.cy) / 2};
    return widening;
}

SEdgeShift EffectPaneShift(ELayoutPass pass, const SLayoutCase& layout, CSize d, CSize recorded, int toOriginalLeft)
{
    const SEdgeShift alongside{d.cx / 2, 0, d.cx, d.cy};
    if (pass == ELayoutPass::Relayout)
        return alongside;
    if (!layout.showOriginal)
        return {toOriginalLeft, 0, d.cx, d.cy};
    // With a recorded height of 400 and d.cy = 100, the top moves down by 250 and the bottom by
    // 100. The original's bottom moves by (100 - 400) / 2 = -150 and so ends at that same height,
    // 250 below the common top.
    if (layout.mode == kPreviewModeStacked)
        return {toOriginalLeft, recorded.cy / 2 + d.cy / 2, d.cx, d.cy};
    return alongside;
}

SStretch StretchForPane(CSize pane, CSize placeholder, bool beside)
{
    SStretch stretch{pane - placeholder, {}};
    if (beside)
        stretch.grow.cy = std::max<LONG>(stretch.grow.cy, 0);
    else if (stretch.grow.cx < 0)
    {
        // For a pane 25 narrower, the left edge moves 12 right and the right edge 13 left. Taking
        // the second as the remainder keeps the total exact for odd numbers.
        const int narrowing = -stretch.grow.cx;
        stretch.area.left = narrowing / 2;
        stretch.area.right = narrowing / 2 - narrowing;
        stretch.grow.cx = 0;
    }
    return stretch;
}

SWidenedArea WidenPaneArea(const CRect& area, const CRect& original, const CRect& effect, int minimumWidth)
{
    SWidenedArea widened{area, original, effect};
    if (area.Width() >= minimumWidth)
        return widened;
    // For 40 missing pixels the area's left edge and the effect pane's right edge move 40 left and
    // the effect pane's left edge 20. The original pane keeps its left edge and gives up width on
    // the right.
    const int d = minimumWidth - area.Width();
    widened.narrowing = d;
    widened.area.left -= d;
    widened.effect.right -= d;
    widened.effect.left -= d / 2;
    widened.original.right = widened.effect.left - kPaneGap;
    return widened;
}

CRect ScaledRect(const CRect& rect, double scaleX, double scaleY)
{
    return CRect(static_cast<int>(rect.left * scaleX), static_cast<int>(rect.top * scaleY),
                 static_cast<int>(rect.right * scaleX), static_cast<int>(rect.bottom * scaleY));
}

CSize RelayoutWindowSize(CSize window, CSize delta, CSize restored, CPoint minimum, bool maximised)
{
    // For a window 800 wide, a delta of 50, a restored width of 700 and a minimum of 600, the
    // result is 950, or 900 while maximised. A restored size below the minimum makes its term
    // negative; the final maximum still holds the floor.
    const int dx = maximised ? 0 : delta.cx;
    const int width = window.cx + dx + (restored.cx - minimum.x);
    const int height = window.cy + delta.cy + (restored.cy - minimum.y);
    return CSize(std::max<int>(width, minimum.x), std::max<int>(height, minimum.y));
}
