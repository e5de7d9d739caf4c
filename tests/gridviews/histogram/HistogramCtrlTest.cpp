/*
 * Tests the histogram control through its calls, simulated mouse input and the pixels it paints.
 * The fixture keeps one control under a test parent, stores the latest range notification as text,
 * and turns counted data and pixels into short strings or lists that can be compared. Show has to
 * run before any helper that needs a window, and calling it again replaces the control. Counting
 * normally goes to a thread pool, so some tests first swap two imported functions of the control
 * library to decide when, or whether, a queued count runs.
 */
#include "gridviews/histogram/HistogramCtrl.h"

#include "gallery/host/Diagnostics.h"
#include "tests/gdi/TestImages.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"

#include <map>

using namespace Histogram;

namespace
{
constexpr UINT kId = 77;
constexpr DWORD kNoScales = kNoLeftScale | kNoBottomScale;
constexpr COLORREF kBackground = RGB(1, 1, 1);

/// Stands in for the thread pool. It holds a work item back until the library waits for it, or refuses it.
class CSlowPool
{
public:
    // The answer is set before the imports change, so the first queued item already gets it. The
    // state is static because the replacements are plain function pointers with no object, so only
    // one pool may exist at a time.
    explicit CSlowPool(bool accepts = true)
    {
        sm_accepts = accepts;
        Redirect(Queue, Wait);
    }
    // Restores the real functions but does not run an item that is still held. Finish it first,
    // since a wait through the real function cannot run it.
    ~CSlowPool() { Redirect(::QueueUserWorkItem, ::WaitForSingleObject); }

    static bool IsHolding() { return sm_held != nullptr; }
    static void Finish()
    {
        // The slot is emptied before the item runs, so a wait made from inside the item cannot
        // start it a second time.
        if (sm_held)
            std::exchange(sm_held, nullptr)(sm_argument);
    }

private:
    // Only the imports of the named DLL are replaced. The qualified calls in this test still reach
    // Windows, which lets Wait pass on to the real function.
    static void Redirect(decltype(&::QueueUserWorkItem) queue, decltype(&::WaitForSingleObject) wait)
    {
        RedirectImport(L"VelaControls.dll", "QueueUserWorkItem", reinterpret_cast<const void*>(queue));
        RedirectImport(L"VelaControls.dll", "WaitForSingleObject", reinterpret_cast<const void*>(wait));
    }
    static BOOL WINAPI Queue(LPTHREAD_START_ROUTINE item, void* argument, ULONG)
    {
        // There is a single slot, so a second item queued before Finish would replace the first.
        // On refusal nothing is kept and the caller gets FALSE.
        sm_held = sm_accepts ? item : nullptr;
        sm_argument = argument;
        return sm_accepts;
    }
    static DWORD WINAPI Wait(HANDLE event, DWORD timeout)
    {
        // Only an endless wait runs the held item, on the waiting thread. Any other timeout leaves
        // it held, so an empty slot after an operation shows that the operation really waited.
        if (timeout == INFINITE)
            Finish();
        return ::WaitForSingleObject(event, timeout);
    }

    static inline bool sm_accepts = true;
    static inline LPTHREAD_START_ROUTINE sm_held = nullptr;
    static inline void* sm_argument = nullptr;
};

class HistogramCtrlTest : public CControlTest
{
protected:
    HistogramCtrlTest()
    {
        // The record is turned into text during the notification, so nothing here depends on how
        // long the pointer stays valid. Each message overwrites the one before it.
        parent.onNotification = [this](const SNotification& notification) {
            if (notification.Name() == L"Tesk_Histogram_Bin_Change")
                heard = Describe(reinterpret_cast<const BinAccum*>(notification.lParam));
            return std::nullopt;
        };
    }

    // A null record means no data, and a record without a range means nothing is pointed at.
    // Otherwise the text gives the control id, the first and last bin, and red's pixels below,
    // within and above that range.
    static std::string Describe(const BinAccum* record)
    {
        if (!record || !record->hasRange)
            return record ? "no range" : "no data";
        const auto& counts = record->counts[kRed];
        return CString::Formatted(L"%u: %d-%d, %u %u %u", record->controlId, record->firstBin, record->lastBin,
                                  counts[0], counts[1], counts[2])
            .ToUtf8();
    }

    // At the default width without scales, each bin has one column, so x equals the bin number. A
    // control from an earlier call is deleted by the assignment, even while its count is pending.
    void Show(CSize size = {256, 50}, DWORD modeFlags = kNoScales)
    {
        histogram = std::make_unique<CHistogramCtrl>();
        // Create looks for a child with this id and fails without it, so the placeholder must come
        // first.
        parent.AddPlaceholder(kId, CRect(CPoint(40, 40), size));
        EXPECT_TRUE(histogram->Create(&parent, kId, modeFlags));
        histogram->SetBackgroundColor(kBackground);
        user.Settle();
    }

    /// One pixel of that grey.
    void Add(BYTE level, bool summarise = true)
    {
        // The multiplication copies the level into all three colour bytes: 10 gives 0x0A0A0A. The
        // image goes out of scope on return, perhaps with its count still queued, so the control
        // cannot depend on the caller's object.
        const CRowIterator image = ImageOf(EQPixelFormat::Grey8, 1, {kOpaqueBlack | level * 0x010101});
        histogram->AddDIB(&image, {}, summarise);
    }

    /// Gives the bins of red and green these counts from bin 0 on, and `rest` after them.
    void SetBins(const std::vector<UINT>& red, const std::vector<UINT>& green, UINT rest)
    {
        // The total keeps its default, because drawing and pointing are tested from the bins
        // alone. Neither list may be longer than the 256 bins.
        SCounts counts;
        counts.bins[kRed].fill(rest);
        counts.bins[kGreen].fill(rest);
        std::ranges::copy(red, counts.bins[kRed].begin());
        std::ranges::copy(green, counts.bins[kGreen].begin());
        EXPECT_TRUE(histogram->SetValuesData(reinterpret_cast<BYTE*>(&counts)));
    }

    /// The levels that red has counted; -1 for no data.
    std::vector<int> CountedLevels()
    {
        // Starts at a value that is never expected, so the check below also proves that a failed
        // call writes 0.
        long size = -1;
        BYTE* data = nullptr;
        const bool valid = histogram->GetValuesData(&size, &data);
        // The caller owns the returned array. On failure the pointer stays null, and deleting that
        // does nothing.
        const std::unique_ptr<BYTE[]> owner(data);
        // Seven channels of 256 counts and one total make 1793 words of 4 bytes, which is 7172.
        EXPECT_EQ(size, valid ? 7172 : 0);
        if (!valid)
            return {-1};
        std::vector<int> levels;
        const auto* words = reinterpret_cast<const UINT*>(data);
        // Red comes first in the block. A bin holding 2 at level 10 yields 10 twice, so this suits
        // only images of a few pixels.
        for (int level = 0; level < 256; ++level)
            levels.insert(levels.end(), words[level], level);
        EXPECT_EQ(words[7 * 256], levels.size());
        return levels;
    }

    /// Rows of letters: lines in capitals, fills in lower case, 'x' for both fills; '+' and '*' are lit.
    std::string Picture(const CRect& area)
    {
        const COLORREF red = XUIGetColor(SkinColour::kHistogramRedFill);
        const COLORREF green = XUIGetColor(SkinColour::kHistogramGreenFill);
        // Where both fills overlap, their colours are combined with OR. Lighting a range does the
        // same with 0x525252, so '+' is lit background and '*' is lit red fill.
        std::map<COLORREF, char> letters = {{kBackground, '.'},
                                            {0x292929, '|'},
                                            {red, 'r'},
                                            {green, 'g'},
                                            {red | green, 'x'},
                                            {kBackground | 0x525252, '+'},
                                            {red | 0x525252, '*'},
                                            {XUIGetColor(SkinColour::kHistogramRedLine), 'R'},
                                            {XUIGetColor(SkinColour::kHistogramGreenLine), 'G'},
                                            {XUIGetColor(SkinColour::kHistogramScale), '#'}};
        std::string text;
        int written = 0;
        for (const COLORREF colour : PixelsOf(*histogram, area))
        {
            // A known colour keeps its letter; any other is entered as '?' and shows up in the
            // failed comparison.
            text += letters.try_emplace(colour, '?').first->second;
            // Every row ends with a space, the last one too, so expected strings need that
            // trailing space.
            if (++written % area.Width() == 0)
                text += ' ';
        }
        return text;
    }

    void ExpectPictures()
    {
        // The 900 counts as a spike and does not set the scale. Bars are scaled to 9, so bins 3
        // and 7 both reach the second row, while green's 6 fills three of the five rows. At 512
        // wide a bin takes two columns: bin 3 is in columns 5 and 6.
        const std::vector<UINT> peak = {2, 2, 5, 9, 5, 0, 2, 900};
        const std::vector<UINT> flat(9, 6);
        const struct
        {
            int width;
            WORD channels;
            const char* picture;
        } cases[] = {
            {256, 0, "|........ |........ |........ |........ |........ |........ "},
            {256, 1, "|........ |..R...RR |..R...Rr |..R...Rr |.RrR..Rr RRrrR.Rrr "},
            {512, 1, "|........ |....RR.. |....RR.. |....RR.. |..RRrrRR RRRrrrrrR "},
            {256, 3, "|........ |..R...RR |..R...Rr GGGRGGGRG ggRxRggRx RRxxRgRxx "},
        };
        for (const auto& c : cases)
        {
            Show({c.width, 6});
            histogram->SetEnabledChannels(c.channels);
            SetBins(peak, flat, /*rest=*/9);
            EXPECT_EQ(Picture(CRect(0, 0, 9, 6)), c.picture) << c.width << " wide, channels " << c.channels;
        }
    }

    std::string heard;
    std::unique_ptr<CHistogramCtrl> histogram;
};

TEST_F(HistogramCtrlTest, ImagesAddUpUntilTheyAreDropped)
{
    Show();
    EXPECT_EQ(histogram->GetHistoDIBInfo(), nullptr);
    Add(10, /*summarise=*/false);
    Add(30);
    EXPECT_EQ(CountedLevels(), (std::vector{10, 30}));
    EXPECT_EQ(histogram->GetHistoDIBInfo()->mean[kGrey], 20U);

    // An empty image adds nothing, but it does not drop the earlier counts either.
    const CRowIterator empty;
    histogram->AddDIB(&empty, {}, true);
    EXPECT_EQ(CountedLevels(), (std::vector{10, 30}));
    histogram->ResetDIB(true);
    Add(50);
    EXPECT_EQ(CountedLevels(), std::vector{50});

    // Unlike the empty image, an unsupported format or a null pointer discards everything,
    // including the 60 counted just before.
    const CRowIterator uncountable = ImageOf(EQPixelFormat::Rgb32, 1, {kOpaqueWhite});
    for (const CRowIterator* image : {&uncountable, static_cast<const CRowIterator*>(nullptr)})
    {
        Add(60, /*summarise=*/false);
        histogram->AddDIB(image, {}, true);
        EXPECT_EQ(CountedLevels(), std::vector{-1});
    }
}

TEST_F(HistogramCtrlTest, RefusesWhatItCannotUse)
{
    histogram = std::make_unique<CHistogramCtrl>();
    EXPECT_FALSE(histogram->Create(nullptr, kId, 0));
    EXPECT_FALSE(histogram->Create(&parent, kId, 0));
    Add(10);
    EXPECT_EQ(CountedLevels(), std::vector{-1}) << "without a window nothing is counted";
    // A mask must name exactly one channel: 0 names none, 3 names two, and 128 is the eighth bit
    // while there are seven channels.
    for (const WORD mask : {0, 3, 128})
    {
        EXPECT_FALSE(histogram->EnableChannel(mask, true));
        EXPECT_FALSE(histogram->SetChannelColor(mask, 0));
    }
}

TEST_F(HistogramCtrlTest, ACountInTheBackgroundShowsItself)
{
    Show();
    histogram->SetEnabledChannels(MaskOf(kRed));
    histogram->SetChannelColor(MaskOf(kRed), RGB(9, 8, 7));
    // Pending painting is finished before the count starts, so the colour seen below can only come
    // from the repaint that the count itself brings about.
    user.Settle();
    Add(100);
    EXPECT_TRUE(user.WaitUntil([&] { return PixelAt(*histogram, {100, 25}) == RGB(9, 8, 7); }));
}

TEST_F(HistogramCtrlTest, ARunningCountIsNeitherDrawnNorMeasured)
{
    const CSlowPool pool;
    Show();
    SetBins({}, {}, 1);
    Add(10);
    histogram->Invalidate();
    // SetBins may already have sent a notification, so the text is cleared to catch only what the
    // drag sends.
    heard.clear();
    user.Drag(*histogram, {5, 5}, {20, 5});
    EXPECT_EQ(Picture(CRect(0, 49, 2, 50)), ".. ");
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(pool.IsHolding());

    pool.Finish();
    EXPECT_EQ(Picture(CRect(0, 49, 2, 50)), "|. ");
}

TEST_F(HistogramCtrlTest, OperationsWaitForARunningCountAndANewImageAbortsIt)
{
    // Operations that only read or change the view must let both images finish, hence 10 and 20.
    // Those that replace or drop the data leave nothing of the held count.
    const struct
    {
        std::function<void()> operation;
        std::vector<int> levels;
    } cases[] = {
        {[&] { histogram->EnableChannel(MaskOf(kHue), true); }, {10, 20}},
        {[&] { histogram->SetEnabledChannels(0); }, {10, 20}},
        {[&] { histogram->RecalcSummary(); }, {10, 20}},
        {[&] { EXPECT_EQ(histogram->GetHistoDIBInfo()->mean[kRed], 15U); }, {10, 20}},
        {[&] { histogram->ResetDIB(false); }, {-1}},
        {[&] { SetBins({}, {}, 0); }, {}},
        {[&] { Add(30, /*summarise=*/false); }, {30}},
        {[&] { Show(); }, {-1}}, // deletes the control
    };
    const CSlowPool pool;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        histogram.reset();
        Show();
        Add(10, /*summarise=*/false);
        Add(20);
        // Without a held count the case would pass without testing anything.
        ASSERT_TRUE(pool.IsHolding());
        c.operation();
        EXPECT_FALSE(pool.IsHolding());
        EXPECT_EQ(CountedLevels(), c.levels);
    }
}

// When queuing fails, the count has to be made on the calling thread, so the result is there
// without any wait.
TEST_F(HistogramCtrlTest, CountsAtOnceWhenThePoolRefuses)
{
    const CSlowPool pool(/*accepts=*/false);
    Show();
    Add(10);
    EXPECT_EQ(Picture(CRect(0, 49, 2, 50)), "|. ");
    EXPECT_EQ(CountedLevels(), std::vector{10});
}

TEST_F(HistogramCtrlTest, ACountMadeAtOnceShowsWithItsSummary)
{
    Show();
    Add(10, /*summarise=*/false);
    histogram->RecalcSummary();
    EXPECT_EQ(Picture(CRect(0, 49, 2, 50)), "|. ");
}

TEST_F(HistogramCtrlTest, LargePicturesInQuickSuccessionLeaveOnlyTheLast)
{
    // Six million pixels make it likely that a count is still running when the next call arrives.
    // The real pool is used here, and the rounds vary the timing.
    CRowIterator large;
    large.CreateGreyscale(3000, 2000);
    for (int round = 0; round < 20; ++round)
    {
        Show();
        histogram->AddDIB(&large, {}, /*summarise=*/true);
        histogram->RedrawWindow();
        histogram->AddDIB(nullptr, {}, /*summarise=*/false);
        Add(30);
        ASSERT_EQ(CountedLevels(), std::vector{30});
        // The window, and then the object, end during this count.
        histogram->AddDIB(&large, {}, /*summarise=*/true);
        histogram->DestroyWindow();
    }
}

TEST_F(HistogramCtrlTest, DrawsBarsAndOutlines)
{
    ExpectPictures();
}

TEST_F(HistogramCtrlTest, WithoutTheImprovementItCountsAtOnceAndDrawsTheSame)
{
    // The switch is read once, so this needs a process of its own.
    const auto run = [&] {
        // Must be written before the first control of this process reads the switch.
        app.WriteProfileInt(L"Histogram", L"EnableImprovement", FALSE);
        ExpectPictures();
        // The pool would accept work, so an empty slot after Add shows that nothing was queued.
        const CSlowPool pool;
        histogram->ResetDIB(false);
        Add(10);
        EXPECT_FALSE(pool.IsHolding());
        EXPECT_EQ(histogram->GetHistoDIBInfo()->mean[kRed], 10U);
        ::TerminateProcess(::GetCurrentProcess(), HasFailure());
    };
    // Failed expectations in the child process do not reach the parent by themselves, so they
    // travel in the exit code: 0 means none failed.
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(HistogramCtrlTest, ScalesLineTheMarginsAndASmallPlotClearsTheFullSizeFlag)
{
    // A width of 260 is just enough: 4 columns of margin and 256 for the bins. At 259 the flag is
    // cleared.
    Show({260, 106}, kFullSize);
    EXPECT_EQ(Picture(CRect(0, 96, 15, 106)), "..##........... ...#........... ...#........... ...#........... "
                                              "...#........... ####........... ...############ ....#....#....# "
                                              "....#.........# ....#.........# ");
    EXPECT_EQ(histogram->GetHistoModeFlags(), kFullSize);

    histogram->SetEnabledChannels(MaskOf(kRed));
    // The largest possible count makes the bar scaling work at its limit, at tiny and empty sizes
    // too.
    SetBins({UINT_MAX}, {}, 1);
    for (const CSize size : {CSize(259, 106), CSize(1, 1), CSize(300, 2), CSize(0, 0)})
    {
        histogram->MoveWindow(CRect(CPoint(), size));
        histogram->RedrawWindow();
        EXPECT_EQ(histogram->GetHistoModeFlags(), 0U);
    }
}

TEST_F(HistogramCtrlTest, PointingAndDraggingSendStatistics)
{
    Show();
    user.MoveTo(*histogram, CPoint(9, 5));
    EXPECT_EQ(heard, "no data");
    SetBins({}, {}, 2);
    EXPECT_EQ(heard, "no range");
    user.MoveTo(*histogram, CPoint(10, 5));
    // Every bin holds 2, so ten bins below give 20 and the 245 above give 490.
    EXPECT_EQ(heard, "77: 10-10, 20 2 490");

    user.Press();
    user.MoveTo(*histogram, CPoint(19, 5));
    EXPECT_EQ(heard, "77: 10-19, 20 20 472");
    // During a drag the mouse is followed outside the window. The range is clamped to bin 0 and
    // put in order, though the pointer went left of its start.
    user.MoveTo(*histogram, CPoint(-20, 70));
    EXPECT_EQ(heard, "77: 0-10, 0 22 490");
    user.Release();
    EXPECT_EQ(heard, "no range");

    user.Drag(*histogram, {10, 5}, {30, 5});
    // After this release the pointer is still inside, so the single bin under it is reported
    // instead of an empty range.
    EXPECT_EQ(heard, "77: 30-30, 60 2 450");
    user.MoveTo(parent, CPoint(5, 5));
    EXPECT_TRUE(user.WaitUntil([&] { return heard == "no range"; }));
}

TEST_F(HistogramCtrlTest, ARangeIsLitUntilTheButtonOrTheCaptureIsReleased)
{
    Show({256, 6});
    histogram->SetEnabledChannels(MaskOf(kRed));
    SetBins(std::vector<UINT>(9, 5), {}, 9);
    const CRect area(1, 2, 6, 5);
    // Losing the capture must end the range just as releasing the button does.
    const std::function<void()> endings[] = {[&] { user.Release(); }, [] { ::ReleaseCapture(); }};
    for (const auto& end : endings)
    {
        user.MoveTo(*histogram, CPoint(4, 3));
        user.Press();
        user.MoveTo(*histogram, CPoint(2, 3));
        // Dragging from column 4 back to 2 lights columns 2 to 4. Background and fill change, but
        // the outline keeps its colour.
        EXPECT_EQ(Picture(area), ".+++. .+++. RRRRR ");
        EXPECT_EQ(Picture(CRect(1, 5, 6, 6)), "r***r ");
        end();
        EXPECT_EQ(Picture(area), "..... ..... RRRRR ");
    }
    // The second ending took only the capture away, so the simulated button is still down.
    user.Release();
}

TEST_F(HistogramCtrlTest, TheParentMayDeleteItOnHearingFromIt)
{
    Show();
    user.MoveTo(*histogram);
    user.Press();
    // The control is deleted while its own call is still on the stack, so it may not touch its
    // members after sending. The later release must cope with the missing window.
    parent.onNotification = [&](const SNotification&) {
        histogram.reset();
        return std::nullopt;
    };
    user.MoveTo(parent, CPoint(60, 60));
    user.Release();
    EXPECT_EQ(histogram, nullptr);
}
} // namespace
