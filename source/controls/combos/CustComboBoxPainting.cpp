#include "controls/combos/CustComboBox.h"

#include "frame/helpers/Fonts.h"
#include "framework/DeviceContext.h"
#include "xui/Metrics.h"

namespace
{
/// The type mark keeps its place below the row's top, as its picture keeps its pixels.
constexpr int kMarkTop = 4;
// In pixels at 96 dpi: the sample grows with the names in the box's font, which follow the screen.
constexpr int kSampleHeight = 16;
constexpr const wchar_t* kHebrewSample = L"\u05D8\u05D7\u05D6\u05D5 \u05D4\u05D3\u05D2\u05D1";

CFont CreateSampleFont(const CString& face)
{
    LOGFONT description = DescribeFace(face, -XUIScale(kSampleHeight));
    description.lfWeight = FW_NORMAL;
    description.lfQuality = ANTIALIASED_QUALITY;
    return FontFrom(description);
}

/// How far below the top of an area a text begins that is centred in it.
int CentringOffset(const CDC& dc, const CRect& area, const CString& text)
{
    return (area.Height() - dc.GetTextExtent(text).cy) / 2;
}
} // namespace

void CCustComboBox::DrawItem(DRAWITEMSTRUCT* item)
{
    if (m_style == kFonts)
        DrawFont(item);
    else if (m_style == kScripts)
        DrawScripts(item);
}

void CCustComboBox::DrawFont(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CRect row = item->rcItem;
    const int index = static_cast<int>(item->itemID);
    if (index < 0)
    {
        if (item->itemState & ODS_FOCUS)
            dc.DrawFocusRect(row);
        return;
    }

    const CSavedDC saved(dc);
    const bool selected = item->itemState & ODS_SELECTED;
    if (selected)
    {
        dc.SetTextColor(m_highlight.text);
        if (const CWnd* parent = GetParent())
            parent->PostMessage(WM_CUSTCOMBO_HIGHLIGHT, index);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(row, selected ? m_highlight.background : ::GetBkColor(dc));

    const CString face = GetLBText(index);
    const CFont sampleFont = CreateSampleFont(face);
    if (!sampleFont)
        return;
    CRect area = row;
    area.left += kMarkWidth;
    dc.TextOut(area.left + kGap, area.top + CentringOffset(dc, area, face), face);
    const int nameWidth = item->itemState & ODS_COMBOBOXEDIT ? dc.GetTextExtent(face).cx : m_nameWidth;

    const auto font = dc.SelectObject(&sampleFont);
    const CImageList& mark = dc.GetTextMetrics().tmPitchAndFamily & TMPF_TRUETYPE ? m_trueTypeMark : m_otherMark;
    mark.Draw(&dc, 0, row.TopLeft() + CSize(kGap, kMarkTop), ILD_TRANSPARENT);
    dc.SetTextColor(selected ? m_highlight.text : m_normal.text);
    DrawSample(dc, area + CSize(kGap + nameWidth + kGap, 0), FindRecord(GetItemData(index)));
}

void CCustComboBox::DrawSample(CDC& dc, CRect area, const LOGFONT* record) const
{
    area.OffsetRect(0, CentringOffset(dc, area, m_sample));
    if (record && record->lfCharSet == HEBREW_CHARSET)
        dc.DrawText(kHebrewSample, &area, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    else
        dc.TextOut(area.left, area.top, m_sample);
}

void CCustComboBox::DrawScripts(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    const SColours& colours = item->itemState & ODS_SELECTED ? m_highlight : m_normal;
    CRect row = item->rcItem;
    dc.FillSolidRect(row, colours.background);
    const int index = static_cast<int>(item->itemID);
    if (index < 0)
        return;
    dc.SetTextColor(colours.text);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(GetLBText(index), &row, DT_SINGLELINE | DT_VCENTER);
}
