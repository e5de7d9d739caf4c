// A line style of the editor read into caps, cap sizes and dashes, as the styled-line thumbnails draw them.
#pragma once

#include "frame/Api.h"
#include "framework/ComPtr.h"
#include "gdi/QGeometry.h"
#include "host/GraphicObjects.h"

#include <array>
#include <memory>

struct ICommandExecutionContext;
class CRowIteratorBands;

/// The caps at the four cap positions (start and end of the line, then their second forms), the stroke width and
/// the dash pattern of a line style. Used on the stack, one for each thumbnail.
///
/// Invariant: the dash count is the number of values in the dash array, and even; 0 with no array is a solid line.
struct SStyledLineDesc
{
    static constexpr int kCapPositions = 4;
    /// Positions 2 and 3 are the second forms of 0 and 1, which they repeat unless the caps are separate.
    static constexpr int kFirstSecondForm = 2;

    explicit SStyledLineDesc(ICommandExecutionContext* context) : m_context(context) {}
    SStyledLineDesc(const SStyledLineDesc&) = delete;
    SStyledLineDesc& operator=(const SStyledLineDesc&) = delete;
    ~SStyledLineDesc() { Reset(); }

    /// No dashes, plain caps of scale 1; returns true.
    bool Reset();
    /// False when a read failed; what was read before stays. The line style is borrowed.
    bool ReadStyledLine(IQGLAttributeHolder* lineStyle, double strokeWidth);
    /// Reads one cap attribute into the position that its key names. A failing call raises CQException.
    bool ReadLineCap(CComPtr<IQGLAttribute> attribute);
    /// Reads the dash pattern; gaps are scaled by the stroke width. An odd pattern is made even by repeating its
    /// first gap (or its one dash). False when a call failed or the pattern claims more than 1,024 values, which
    /// leaves a solid line.
    bool ReadDashArray(CComPtr<IQGLAttribute> attribute);
    /// The cap shape of a name of the editor's, case ignored; 0 for an unknown name.
    static int LineCapFromName(const CString& name);

    /// Makes the target an RGB image of the rectangle's size (its fractions dropped) and draws the line style into
    /// it: one black stroke on white along the middle, from H / 2 to W - H, H / 20 wide, with its caps and dashes.
    /// A line style that cannot be read whole is drawn as far as it was read; an image that cannot be made leaves
    /// the target as far as it got. The record is reset before and after.
    void RenderStyledLineThumbnail(const SQRECT* rect, IQGLAttributeHolder* lineStyle, CRowIteratorBands* target);

    bool m_separateCaps = false;
    std::unique_ptr<double[]> m_dashes;
    int m_dashCount = 0;
    double m_strokeWidth = 1.0;
    struct SCapScale
    {
        double x = 0.0;
        double y = 0.0;
    };
    std::array<SCapScale, kCapPositions> m_capScales = {};
    std::array<int, kCapPositions> m_capShapes = {};
    /// Kept for the owner.
    ICommandExecutionContext* m_context;

private:
    void ClearDashes();
};
