// The layout of the resizable effect dialog: where its controls start, how it grows to fit its pane, and where
// everything goes after each change of size.
#include "preview/resizing/ResizingDlgWithZoomPreview.h"

BOOL CResizingDlgWithZoomPreview::MoveDlgItem(int, CSize, BOOL)
{
    return FALSE;
}

void CResizingDlgWithZoomPreview::RecordInitialRects() {}

void CResizingDlgWithZoomPreview::AdjustChildPosWithSize() {}

void CResizingDlgWithZoomPreview::StretchDialog() {}

void CResizingDlgWithZoomPreview::StretchToFitChild() {}

void CResizingDlgWithZoomPreview::FollowBestFit(bool) {}

void CResizingDlgWithZoomPreview::RecalcLayout(CSize, BOOL) {}

void CResizingDlgWithZoomPreview::AdjustHeight(int) {}

void CResizingDlgWithZoomPreview::AdjustMaximizedLayout(int) {}
