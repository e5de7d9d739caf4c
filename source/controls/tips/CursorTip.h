// What the tips that place themselves at the mouse cursor have in common.
#pragma once

#include "frame/helpers/Screen.h"
#include "framework/DeviceContext.h"
#include "framework/Wnd.h"

#include <vector>

/// Where a line of text starts in such a tip.
constexpr int kTipTextLeft = 3;

/// Splits at line feeds. An empty line ends the splitting: all that follows it is one last line.
std::vector<CString> SplitTipLines(const CString& text);
/// The widest line and the sum of the heights, with the padding added to each line. Nothing for an empty text.
CSize MeasureTipLines(const CDC& dc, const CString& text, CSize padding);
void DrawTipLines(CDC& dc, const CString& text, CPoint origin);

/// Creates a hidden, bordered pop-up that the mouse passes through.
bool CreateCursorTipWindow(CWnd& tip, CWnd* owner);

/// How far the cursor's picture reaches below its hot spot.
int GetCursorOverhang();
/// Whether the screen point is over the tip's owner. The desktop is everywhere.
bool IsOverOwner(const CWnd& tip, CPoint point);

/// Moves a tip back from the work area's right edge. One that passes the bottom edge goes above the anchor instead,
/// with the given height.
CRect KeepTipInWorkArea(CRect rect, const CRect& workArea, CPoint anchor, int heightWhenAbove);
