/*
 * Counts the levels of a picture with a histogram control and lists the statistics in a table
 * beside a preview. Every picture, whether the sample, an enlarged copy or an opened file, goes
 * through Show, which hands it to the control, starts the summary timer and repaints the preview.
 * The table is filled from two sides: OnTimer asks once for the mean and median of the whole
 * picture, and OnBinChange brings the figures for a level or range as the user points or drags.
 * Both meet in ShowStatistics.
 */
#include "framework/DeviceContext.h"
#include "framework/WinApp.h"
#include "gallery/Page.h"
#include "gallery/PictureFiles.h"
#include "gallery/host/SampleFileUtility.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/grids/HistogramIds.h"
#include "gdi/Convert.h"
#include "gdi/canvas/QDC.h"
#include "gridviews/histogram/HistogramCtrl.h"

#include <cstring>

using namespace Histogram;

namespace
{
// Windows gives the same number to everyone who registers the same text, so this string has to
// match the sender's to the letter. The number is known only at run time, hence
// ON_REGISTERED_MESSAGE in the map.
const UINT kBinChangeMessage = ::RegisterWindowMessage(L"Tesk_Histogram_Bin_Change");

constexpr COLORREF kPlotBackground = RGB(0x11, 0x11, 0x11);
constexpr CSize kPhotograph(1200, 800);
// Applied to both sides: 1200 x 800 becomes 6000 x 4000, which is 24 million pixels.
constexpr int kToTwentyFourMegapixels = 5;
/// Asking for the summary waits for the count, so the page first gives it time to finish.
constexpr UINT_PTR kSummaryTimer = 1;
constexpr UINT kSummaryDelayMs = 250;

// Indexed by channel number, which is also the row in the table, so the order must follow that of
// the channels in BinAccum.
constexpr const wchar_t* kChannelNames[] = {L"Red", L"Green", L"Blue", L"Hue", L"Saturation", L"Lightness", L"Grey"};
// The last three titles stand for the places in BinAccum, in their order.
constexpr const wchar_t* kColumnTitles[] = {L"Channel", L"Mean", L"Median", L"Below", L"In the range", L"Above"};
// One for each title. They add up to 97, so the columns stay within the table's width.
constexpr int kColumnPercents[] = {16, 10, 11, 20, 20, 20};

/// Repeats each pixel, which is much quicker than painting so large a picture.
CRowIterator Enlarged(const CRowIterator& picture, int factor)
{
    CRowIterator large;
    large.Create(picture.GetWidth() * factor, picture.GetHeight() * factor, picture.GetPixelFormat());
    // Whole bytes are copied, so this suits formats of 8 bits per pixel or a multiple, such as 3
    // bytes for 24 bits.
    const int pixelBytes = picture.GetBPP() / CHAR_BIT;
    const int width = large.GetWidth();
    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        const BYTE* from = picture.GetRow(y);
        BYTE* to = large.GetRow(y * factor);
        // Widens one line: with a factor of 5, x from 0 to 4 reads source pixel 0 and x = 5 reads
        // pixel 1.
        for (int x = 0; x < width; ++x)
            std::memcpy(&to[x * pixelBytes], &from[x / factor * pixelBytes], pixelBytes);
        for (int repeat = 1; repeat < factor; ++repeat)
            std::memcpy(large.GetRow(y * factor + repeat), to, large.GetBytesPerRow());
    }
    return large;
}

CString DescribeRange(const BinAccum* statistics)
{
    // The order of the tests matters: the pointer may be null, and the two bins are read only once
    // hasRange is known to be true.
    if (!statistics)
        return L"Nothing is counted";
    if (!statistics->hasRange)
        return L"No range";
    if (statistics->firstBin == statistics->lastBin)
        return CString::Formatted(L"Level %d", statistics->firstBin);
    return CString::Formatted(L"Levels %d to %d", statistics->firstBin, statistics->lastBin);
}

class CHistogramPage : public CGalleryPage
{
public:
    CHistogramPage() : CGalleryPage(L"PAGE_HISTOGRAM") {}

    // True from Show until the timer fires, which is the time in which the mean and median are
    // still to come.
    bool IsBusy() const override { return m_summaryTimer.IsRunning(); }

    void PoseForScreenshot() override
    {
        const CRect plot = m_histogram.GetClientRect();
        // The button is pressed but not released, which leaves a drag open. In a plot 600 wide it
        // starts at 300 and the pointer then goes to 400.
        m_histogram.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(plot.right / 2, plot.bottom / 2));
        CPoint end(plot.right * 2 / 3, plot.bottom / 2);
        // SetCursorPos wants screen coordinates, while the mouse message above takes client ones.
        m_histogram.ClientToScreen(&end);
        ::SetCursorPos(end.x, end.y);
    }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        SetUpTable();
        m_histogram.Create(this, IDC_HISTOGRAM, /*modeFlags=*/0);
        m_histogram.SetBackgroundColor(kPlotBackground);
        // CheckDlgButton sends no click, so OnChannel is called to pass each tick on to the
        // control.
        for (const int id : {IDC_HISTOGRAM_RED, IDC_HISTOGRAM_GREEN, IDC_HISTOGRAM_BLUE})
        {
            CheckDlgButton(id, BST_CHECKED);
            OnChannel(id);
        }
        Show(L"Lake", m_photograph);
        return TRUE;
    }

    void SetUpTable()
    {
        m_table = HandleOf(GetDlgItem(IDC_HISTOGRAM_TABLE));
        ListView_SetExtendedListViewStyle(m_table, LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT);
        for (int index = 0; index < std::ssize(kColumnTitles); ++index)
        {
            LVCOLUMN column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            column.fmt = index == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
            column.cx = ::MulDiv(FromHandle(m_table)->GetClientRect().Width(), kColumnPercents[index], 100);
            // The structure wants a writable pointer, but the list view only reads the text when a
            // column is inserted.
            column.pszText = const_cast<wchar_t*>(kColumnTitles[index]);
            ListView_InsertColumn(m_table, index, &column);
        }
        // The rows have to exist before ShowStatistics runs, since ListView_SetItemText changes
        // existing items and adds none.
        for (LVITEM row{}; row.iItem < kChannelCount; ++row.iItem)
            ListView_InsertItem(m_table, &row);
    }

    void Show(const CString& name, const CRowIterator& picture)
    {
        // ResetDIB would empty the bins too, but it waits for a running count, which this aborts.
        m_histogram.AddDIB(nullptr, SColorSpecRGB(), /*summarise=*/false);
        m_histogram.AddDIB(&picture, SColorSpecRGB(), /*summarise=*/true);
        // Started afresh for each picture, so that the figures that follow belong to the latest
        // one.
        m_summaryTimer.Start(m_hWnd, kSummaryDelayMs);

        // Kept for OnDrawItem, which runs later, when the preview is repainted. It fills the whole
        // box, so erasing first is not needed.
        m_shown = picture;
        GetDlgItem(IDC_HISTOGRAM_PREVIEW)->Invalidate(FALSE);
        SetDlgItemText(IDC_HISTOGRAM_NAME,
                       CString::Formatted(L"%s, %d × %d", name, picture.GetWidth(), picture.GetHeight()));
    }

    void ShowStatistics(const BinAccum* statistics, bool withRange)
    {
        // After this line withRange also means that statistics is not null and has a range, which
        // the loop over the places depends on.
        withRange = withRange && statistics && statistics->hasRange;
        SetDlgItemText(IDC_HISTOGRAM_RANGE,
                       withRange ? DescribeRange(statistics) : CString(L"Point at a level, or drag over a range."));
        for (int channel = 0; channel < kChannelCount; ++channel)
        {
            std::vector<CString> cells{kChannelNames[channel]};
            if (statistics)
            {
                cells.push_back(CString::Formatted(L"%u", statistics->mean[channel]));
                cells.push_back(CString::Formatted(L"%u", statistics->median[channel]));
            }
            for (int place = 0; withRange && place < BinAccum::kPlaceCount; ++place)
                cells.push_back(CString::Formatted(L"%u (%.1f%%)", statistics->counts[channel][place],
                                                   statistics->percentages[channel][place]));
            // Fills the row up with empty strings, so that figures from an earlier range are
            // wiped. A summary sets three cells and blanks the other three.
            cells.resize(std::size(kColumnTitles));
            for (int column = 0; column < std::ssize(cells); ++column)
                ListView_SetItemText(m_table, channel, column, const_cast<wchar_t*>(cells[column].GetString()));
        }
    }

    afx_msg LRESULT OnBinChange(WPARAM, LPARAM statistics)
    {
        // The statistics are read during the call and the pointer is not kept. Null is allowed and
        // empties the figures.
        ShowStatistics(reinterpret_cast<const BinAccum*>(statistics), /*withRange=*/true);
        return 0;
    }

    afx_msg void OnTimer(UINT_PTR)
    {
        // A window timer repeats until it is stopped, and one summary per picture is enough.
        m_summaryTimer.Stop();
        ShowStatistics(m_histogram.GetHistoDIBInfo(), /*withRange=*/false);
    }

    afx_msg void OnChannel(UINT id)
    {
        const int box = static_cast<int>(id);
        // The distance from the first box is the channel number, 2 for blue, so the ids of the
        // boxes must follow the channel order.
        m_histogram.EnableChannel(MaskOf(box - IDC_HISTOGRAM_RED), IsDlgButtonChecked(box));
    }

    afx_msg void OnColourPicture()
    {
        // Made at the first click and then kept, since the copy is large and its source does not
        // change.
        if (!m_largeColour.IsAttached())
            m_largeColour = Enlarged(m_photograph, kToTwentyFourMegapixels);
        Show(L"Lake", m_largeColour);
    }

    afx_msg void OnGreyPicture()
    {
        if (!m_largeGrey.IsAttached())
        {
            CRowIterator grey;
            // Turns grey before enlarging, so 960,000 pixels are converted instead of 24 million.
            GreyScaleDIB(nullptr, m_photograph, grey);
            m_largeGrey = Enlarged(grey, kToTwentyFourMegapixels);
        }
        Show(L"Lake in grey", m_largeGrey);
    }

    afx_msg void OnOpen()
    {
        for (const CString& path : AskForPictureFiles(*this, EFileCount::One))
        {
            CRowIterator picture;
            // Keeps the part after the last backslash: in C:\Pics\lake.jpg that is at 7, so the
            // name starts at 8. Without a backslash ReverseFind gives -1 and the whole path is
            // used. If reading fails, the previous picture stays.
            if (MakeFileUtility()->ReadImageFile(path, picture).Succeeded())
                Show(path.Mid(path.ReverseFind(L'\\') + 1), picture);
            else
                AfxMessageBox(path + L"\ncould not be read as a picture.", MB_ICONWARNING);
        }
    }

    afx_msg void OnDrawItem(int, DRAWITEMSTRUCT* item)
    {
        const CRect box = item->rcItem;
        CQDC canvas;
        if (!m_shown.IsAttached() || canvas.SetDeviceSize(box.Width(), box.Height()).Failed())
            return;
        // A COLORREF has zero in its top byte, which the canvas would take as fully transparent;
        // the mask makes 0xFF111111 of it.
        canvas.SetFillColorRGBA(kPlotBackground | 0xFF000000);
        canvas.FillCanvas();
        const SQRECT picture = CRect(CPoint(), m_shown.GetSize());
        // The smaller ratio keeps the whole picture inside. For 1200 x 800 in a box of 300 x 300
        // it is 0.25, so the picture becomes 300 x 200 with 50 free above and below.
        const double scale = std::min(box.Width() / picture.Width(), box.Height() / picture.Height());
        // The offsets are in pixels of the box, so this has to come before the scaling.
        canvas.Translate((box.Width() - picture.Width() * scale) / 2, (box.Height() - picture.Height() * scale) / 2);
        canvas.Scale(scale, scale);
        canvas.DrawImageWC(m_shown, picture);
        // Everything is drawn off screen and copied in one go, which avoids flicker. The canvas
        // starts at 0, 0 even where the box does not.
        canvas.GetCanvasImage().DrawImage(item->hDC, box, CRect(CPoint(), box.Size()));
    }

    CString Describe(const SNotification& notification) const override
    {
        // Only with this message does lParam point at statistics, so the test has to precede the
        // cast.
        if (notification.message != kBinChangeMessage)
            return {};
        return notification.Name() + L": " + DescribeRange(reinterpret_cast<const BinAccum*>(notification.lParam));
    }

    // The source of both enlarged copies, and const so that they cannot drift apart from it.
    const CRowIterator m_photograph = MakeSamplePicture(kPhotograph.cx, kPhotograph.cy);
    CRowIterator m_largeColour;
    CRowIterator m_largeGrey;
    CRowIterator m_shown;
    CHistogramCtrl m_histogram;
    HWND m_table = nullptr;
    CWindowTimer m_summaryTimer{kSummaryTimer};

    DECLARE_MESSAGE_MAP()
};

// The channel boxes are mapped as a range, so their ids must be consecutive from red to grey.
BEGIN_MESSAGE_MAP(CHistogramPage, CGalleryPage)
    ON_REGISTERED_MESSAGE(kBinChangeMessage, &CHistogramPage::OnBinChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_HISTOGRAM_RED, IDC_HISTOGRAM_GREY, &CHistogramPage::OnChannel)
    ON_BN_CLICKED(IDC_HISTOGRAM_COLOUR_PICTURE, &CHistogramPage::OnColourPicture)
    ON_BN_CLICKED(IDC_HISTOGRAM_GREY_PICTURE, &CHistogramPage::OnGreyPicture)
    ON_BN_CLICKED(IDC_HISTOGRAM_OPEN, &CHistogramPage::OnOpen)
    ON_WM_TIMER()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

const TPageEntry<CHistogramPage> kEntry(
    {EPageGroup::Grids, L"histogram", L"Histogram",
     L"CHistogramCtrl counts a picture in the background, sampling a large colour one. Tick channels, point at a "
     L"level, or drag over a range."});
} // namespace
