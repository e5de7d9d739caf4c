// The arithmetic of the resizable effect dialog's layout: where each control of the frame goes for a change of the
// client size, as plain numbers that know no window.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <optional>

/// The layout flags of a frame, the bits of CDlgWithZoomPreview's layout kind.
namespace layout_flag
{
/// The pane lies below the previews, which widen with the dialog.
constexpr int kPaneBelow = 1;
/// The pane lies beside the previews, which move sideways when the pane grows.
constexpr int kPaneBeside = 2;
/// The pane lies under everything else, across the client's width.
constexpr int kPaneUnderneath = 4;
} // namespace layout_flag

/// How far each edge of a rectangle moves.
struct SEdgeShift
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static SEdgeShift By(CSize offset) { return {offset.cx, offset.cy, offset.cx, offset.cy}; }
    bool operator==(const SEdgeShift&) const = default;
};

CRect Shifted(const CRect& rect, const SEdgeShift& shift);

/// The two passes: the re-layout after the previews were folded or unfolded, and the pass of every change of size.
enum class ELayoutPass
{
    Relayout,
    Ordinary,
};

/// What decides the layout besides the size: the frame's flags, whether it is the skinned frame, the preview mode
/// (1 side by side, 2 one above the other), and which panes there are and show.
struct SLayoutCase
{
    int flags = layout_flag::kPaneBelow;
    bool skinned = false;
    int mode = 1;
    bool showOriginal = true;
    bool bothPanes = true;
};

/// The frame's controls that move together, each by one offset.
enum class ELayoutGroup
{
    ProofBox,     ///< the proof check box at the right end of the top row
    ZoomRow,      ///< the zoom, its buttons and first rule, and the hide-mask check box
    PreviewRow,   ///< the effect check box, the on-screen controls, the second rule and the preview layout button
    PresetsLabel, ///< the presets box's label
    Presets,      ///< the presets box, its save and delete buttons, the defaults and randomize
    Buttons,      ///< OK, Cancel, Help, Start over, Apply, the wizard and the marquee toggle
    PaneArea,     ///< the pane's placeholder, and the pane on it
};

/// The group of a control id of the frame, or false for an id that no pass moves as a whole.
bool LayoutGroupOf(int id, ELayoutGroup& group);

/// The offset of a control of the group for the change `d` of the client size; none when the pass leaves it where it
/// is. The skinned frame's OK and Cancel keep to the right corner and its Help to the presets.
std::optional<CSize> GroupOffset(int id, ELayoutGroup group, ELayoutPass pass, const SLayoutCase& layout, CSize d);

/// The moves of the panes, whose recorded rectangles are side by side. `recorded` is the size of the pane's own;
/// `toEffectRight` is the way from the original pane's recorded right edge to the effect pane's, `toOriginalLeft`
/// from the effect pane's recorded left edge to the original pane's (0 in a frame without an original pane).
/// Stacked, each pane takes the width of both, the original the top half; the effect pane alone takes the place of
/// both; in any other mode each keeps to its side. The original pane has no move in the ordinary pass while it does
/// not show.
std::optional<SEdgeShift> OriginalPaneShift(ELayoutPass pass, const SLayoutCase& layout, CSize d, CSize recorded,
                                            int toEffectRight);
SEdgeShift EffectPaneShift(ELayoutPass pass, const SLayoutCase& layout, CSize d, CSize recorded, int toOriginalLeft);
/// The label strip over the effect pane follows its width.
inline SEdgeShift EffectLabelShift(CSize d)
{
    return {d.cx / 2, 0, d.cx, 0};
}

/// How much the dialog grows for a pane of window size `pane` on a placeholder of `placeholder`: a frame with the
/// pane beside the previews never shrinks in height; any other never shrinks in width, and a narrower pane keeps its
/// width, centred where the placeholder was: the placeholder's edges move by `area` to take it.
struct SStretch
{
    CSize grow;
    SEdgeShift area;
};
SStretch StretchForPane(CSize pane, CSize placeholder, bool beside);

/// The skinned frame's panes and pane area when the area is narrower than `minimumWidth`: the area widens to the
/// left, the effect pane narrows and moves left by half as much, the original pane ends 2 pixels before it, and
/// `narrowing` is how far OK, Cancel and the presets box's left edge move left.
struct SWidenedArea
{
    CRect area;
    CRect original;
    CRect effect;
    int narrowing = 0;
};
SWidenedArea WidenPaneArea(const CRect& area, const CRect& original, const CRect& effect, int minimumWidth);

/// A recorded rectangle scaled by the pane's growth over its placeholder, each coordinate truncated.
CRect ScaledRect(const CRect& rect, double scaleX, double scaleY);

/// The window size after the host's relayout by `delta`: the window grows by delta (its width not while maximised)
/// and by what the restored rectangle exceeds the minimum, and is never below the minimum.
CSize RelayoutWindowSize(CSize window, CSize delta, CSize restored, CPoint minimum, bool maximised);
