#include "controls/tips/CursorTip.h"

#include <algorithm>

namespace
{
constexpr int kLineGap = 1;
constexpr int kGapAboveAnchor = 20;
} // namespace

std::vector<CString> SplitTipLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int end = text.Find(L'\n'); end > start; end = text.Find(L'\n', start))
    {
        lines.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.Mid(start));
    return lines;
}

CSize MeasureTipLines(const CDC& dc, const CString& text, CSize padding)
{
    CSize size;
    if (text.IsEmpty())
        return size;
    for (const CString& line : SplitTipLines(text))
    {
        const CSize padded = dc.GetTextExtent(line) + padding;
        size = CSize(std::max(size.cx, padded.cx), size.cy + padded.cy);
    }
    return size;
}

void DrawTipLines(CDC& dc, const CString& text, CPoint origin)
{
    const int pitch = dc.GetTextExtent(text).cy + kLineGap;
    for (const CString& line : SplitTipLines(text))
    {
        dc.TextOut(origin.x, origin.y, line);
        origin.y += pitch;
    }
}

bool CreateCursorTipWindow(CWnd& tip, CWnd* owner)
{
    if (!tip.CreateEx(WS_EX_TOOLWINDOW, WC_STATIC, nullptr, WS_POPUP | WS_BORDER, CRect(), owner, 0))
        return false;
    tip.SetOwner(owner);
    return true;
}

int GetCursorOverhang()
{
    const int height = ::GetSystemMetrics(SM_CYCURSOR);
    ICONINFO cursor{};
    if (!::GetIconInfo(::GetCursor(), &cursor))
        return height;
    // The information comes with copies of the cursor's bitmaps, which are ours to free.
    CBitmap mask;
    CBitmap colours;
    mask.Attach(cursor.hbmMask);
    colours.Attach(cursor.hbmColor);
    return height - static_cast<int>(cursor.yHotspot);
}

bool IsOverOwner(const CWnd& tip, CPoint point)
{
    const CWnd* owner = tip.GetOwner();
    return !owner || owner->m_hWnd == ::GetDesktopWindow() || owner->GetWindowRect().PtInRect(point);
}

CRect KeepTipInWorkArea(CRect rect, const CRect& workArea, CPoint anchor, int heightWhenAbove)
{
    if (rect.right > workArea.right)
        rect.OffsetRect(workArea.right - rect.right, 0);
    if (rect.bottom > workArea.bottom)
    {
        rect.bottom = anchor.y - kGapAboveAnchor;
        rect.top = rect.bottom - heightWhenAbove;
    }
    return rect;
}
