#include "panels/msgcenter/BalloonLayout.h"

#include <algorithm>

namespace
{
constexpr int kMargin = 8;
constexpr int kTitleGap = 16;
constexpr int kIconMargin = 8;
constexpr int kIconExtra = 16;
/// How far the text rectangle reaches in from either side and up from the bottom, as a share of the size.
constexpr double kTextInset = 0.05;
/// The share of the height that the pointer takes from the body.
constexpr double kPointerShare = 0.1;
constexpr double kCornerShare = 0.15;
constexpr double kLineSpacing = 1.25;
constexpr double kIconShare = 0.75;
/// A text balloon has room for this many lines more than its text fills.
constexpr int kSpareLines = 3;

/// The pointer's corners above the balloon (from the bottom-right corner) and below it (as shares of the size).
constexpr int kPointerAboveLeft = 50;
constexpr int kPointerAboveRight = 30;
constexpr int kPointerAboveTip = 10;
constexpr int kPointerAboveDepth = 20;
constexpr double kPointerBelowLeft = 0.2;
constexpr double kPointerBelowTip = 0.35;
constexpr double kPointerBelowRight = 0.3;
constexpr double kPointerBelowDepth = 0.15;
/// The share of the width that stands left of the anchor when the balloon is below it.
constexpr double kBelowLeftShare = 0.35;
constexpr double kBelowRightShare = 0.65;
/// The room that the view's balloon leaves above the view when it stands above the anchor.
constexpr int kViewAboveRoom = 100;
constexpr int kViewAboveLeft = 6;
constexpr int kAnchorRight = 10;

int Trunc(double value)
{
    return static_cast<int>(value);
}

/// A balloon below its anchor stands mostly right of it.
CRect BelowAnchor(CPoint anchor, CSize size)
{
    return CRect(Trunc(anchor.x - kBelowLeftShare * size.cx), anchor.y, Trunc(anchor.x + kBelowRightShare * size.cx),
                 anchor.y + size.cy);
}
} // namespace

SBalloonLayout LayOutBalloon(CSize client, bool above, const SBalloonMetrics& metrics)
{
    const int w = client.cx;
    const int h = client.cy;
    const int cap = metrics.caption;
    const int iconLeft = Trunc(kIconShare * metrics.icon.cx) + kTitleGap;
    const int closeWidth = metrics.icon.cx / 2;
    const int closeHeight = metrics.icon.cy / 2;
    const int textLeft = Trunc(kTextInset * w);
    const int textRight = Trunc((1 - kTextInset) * w);
    const int textBottom = Trunc((1 - kTextInset) * h);
    SBalloonLayout layout;
    layout.cornerSize = Trunc(kCornerShare * std::min(w, h));
    if (above)
    {
        layout.title = CRect(iconLeft, kMargin, w - kTitleGap - closeHeight, cap + kMargin);
        layout.text = CRect(textLeft, cap + kMargin, textRight, textBottom);
        layout.body = CRect(0, 0, w, Trunc(h - kPointerShare * h));
        layout.pointer = {CPoint(w - kPointerAboveRight, h - kPointerAboveDepth), CPoint(w - kPointerAboveTip, h),
                          CPoint(w - kPointerAboveLeft, h - kPointerAboveDepth)};
        layout.closeButton = CRect(w - kMargin - closeWidth, kMargin, w - kMargin, closeHeight + kMargin);
    }
    else
    {
        const int pointer = Trunc(kPointerShare * h);
        layout.title = CRect(iconLeft, pointer + kMargin, w - kTitleGap - closeHeight,
                             Trunc((1 - kTextInset) * cap + kPointerShare * h + kMargin));
        layout.text = CRect(textLeft, pointer + cap, textRight, textBottom);
        layout.body = CRect(0, Trunc(h - (1 - kPointerShare) * h), w, h);
        layout.pointer = {CPoint(Trunc(kPointerBelowLeft * w), Trunc(kPointerBelowDepth * h)),
                          CPoint(Trunc(kPointerBelowTip * w), 0),
                          CPoint(Trunc(kPointerBelowRight * w), Trunc(kPointerBelowDepth * h))};
        layout.closeButton =
            CRect(w - kMargin - closeWidth, pointer + kMargin, w - kMargin, pointer + closeHeight + kMargin);
    }
    const int iconSide = Trunc(kIconShare * metrics.icon.cx) - kIconMargin;
    layout.icon = CRect(CPoint(kIconMargin, above ? kIconMargin : layout.title.top), CSize(iconSide, iconSide));
    return layout;
}

CRect TextBalloonRect(CPoint anchor, CSize lineExtent, int textLength, int charsPerLine, bool above,
                      const SBalloonMetrics& metrics)
{
    const int lines = textLength / std::max(charsPerLine, 1) + kSpareLines;
    const int width = lineExtent.cx + metrics.icon.cx + kIconExtra;
    const int height = Trunc(lineExtent.cy * (lines + 1) * kLineSpacing + metrics.caption + kMargin);
    if (above)
        return CRect(anchor.x - width + kAnchorRight, anchor.y - height, anchor.x + kAnchorRight, anchor.y);
    return BelowAnchor(anchor, CSize(width, height));
}

CRect ViewBalloonRect(CPoint anchor, CSize view, bool above)
{
    if (above)
        return CRect(anchor.x - view.cx - kViewAboveLeft, anchor.y - view.cy - kViewAboveRoom, anchor.x + kAnchorRight,
                     anchor.y);
    return BelowAnchor(anchor, view);
}
