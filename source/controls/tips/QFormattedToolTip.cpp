#include "controls/tips/QFormattedToolTip.h"

#include "controls/tips/CursorTip.h"
#include "controls/tips/TipSupport.h"
#include "frame/helpers/Fonts.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"

namespace
{
constexpr int kFontHeight = 15;
constexpr CSize kLinePadding(5, 2);
constexpr CSize kTitlePadding(7, 1);
constexpr CPoint kNoCursor(-1, -1);

/// A picture that cannot be copied counts as one without pixels.
std::optional<CRowIterator> CopyOf(const CRowIterator* picture)
{
    if (!picture)
        return std::nullopt;
    CRowIterator copy;
    copy.Copy(*picture).Ignore();
    return copy;
}
} // namespace

BEGIN_MESSAGE_MAP(CQFormattedToolTip, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQFormattedToolTip::CQFormattedToolTip()
{
    UpdateColors();
}

BOOL CQFormattedToolTip::Create(CWnd* owner)
{
    return CreateCursorTipWindow(*this, owner);
}

void CQFormattedToolTip::Show(bool always, CRowIterator* picture, bool topMost, CRowIterator* secondPicture)
{
    CollapseSharedToolTip();
    MakeFont();
    if (m_text.IsEmpty() && !picture)
        return;
    const CPoint cursor = GetCursorOnScreen();
    if (std::exchange(m_lastCursor, cursor) == cursor || !(always || IsOverOwner(*this, cursor)))
        return;

    SetFont(&m_font, /*redraw=*/FALSE);
    m_picture = CopyOf(picture);
    m_secondPicture = CopyOf(secondPicture);
    const CSize size = m_layout.Arrange(MeasureContent());

    const CPoint anchor = SnapTipAnchor(cursor);
    const CRect wanted = PlaceInQuadrant(anchor, size, m_slot.Take(), GetCursorOverhang());
    SetWindowPos(topMost ? HWND_TOPMOST : HWND_TOP, KeepTipInWorkArea(wanted, GetWorkAreaAt(anchor), anchor, size.cy),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void CQFormattedToolTip::Hide()
{
    m_slot.GiveBack();
    m_picture.reset();
    m_secondPicture.reset();
    SetWindowPos(HWND_BOTTOM, CRect(), SWP_HIDEWINDOW | SWP_NOACTIVATE);
    m_skinned = false;
    m_lastCursor = kNoCursor;
}

void CQFormattedToolTip::SetSubIterator(CRowIterator* image)
{
    m_subPicture.Detach();
    if (image)
        m_subPicture.Attach(*image).Ignore();
}

void CQFormattedToolTip::UpdateColors()
{
    using namespace SkinColour;
    const CXVisualColorManager& skin = *CXVisualColorManager::GetInstance();
    m_bands = {{{skin.GetColor(kTipTopStart), skin.GetColor(kTipTopEnd)},
                {skin.GetColor(kTipMiddleStart), skin.GetColor(kTipMiddleEnd)},
                {skin.GetColor(kTipBottomStart), skin.GetColor(kTipBottomEnd)}}};
    m_skinTextColour = skin.GetColor(kTipText);
}

void CQFormattedToolTip::MakeFont()
{
    if (!m_font)
        m_font = FontFrom(DescribeFace(GetFontNameXUI(), kFontHeight));
}

STipContent CQFormattedToolTip::MeasureContent() const
{
    const CWindowDC dc(this);
    const CSelection font = dc.SelectObject(m_font);
    const auto measureTitle = [&](const CString& title) {
        return title.IsEmpty() ? CSize() : dc.GetTextExtent(title) + kTitlePadding;
    };
    return {.title = measureTitle(m_title),
            .text = MeasureTipLines(dc, m_text, kLinePadding),
            .secondTitle = measureTitle(m_secondTitle),
            .secondText = MeasureTipLines(dc, m_secondText, kLinePadding),
            .picture = m_picture ? std::optional(m_picture->GetSize()) : std::nullopt,
            .hasSecondPicture = m_secondPicture.has_value()};
}
