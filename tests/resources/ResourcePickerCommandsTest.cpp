/*
 * Sends a picker window the messages that its grid would send and checks the answers for file
 * cells, for the immediate entry at the front and for the download entry at the end. The handler
 * in parent.onNotification plays the editor: stateAnswer and startAnswer decide which state the
 * download entry takes. A derived fixture lists the same files through a resource cache and adds a
 * purchase record to those answers. The last test stands apart and checks when the file locations
 * command is asked for.
 */
#include "frame/TeskResourceManager.h"
#include "gallery/host/SampleResourceCache.h"
#include "host/ResourceCache.h"
#include "resources/collections/CacheCollection.h"
#include "resources/picker/PickerIds.h"
#include "tests/resources/PickerFixture.h"

#include <memory>

namespace
{
using Window = TPickerWindow<CComboBox>;

/// The editor's main window as far as downloads go: it offers one, and starts it with the answer given.
class PickerDownloadTest : public PickerTest
{
protected:
    PickerDownloadTest()
    {
        parent.onNotification = [this](const SNotification& n) -> std::optional<LRESULT> {
            if (n.message == WM_CONTENT_DOWNLOAD_STATE)
            {
                // Keeps the kind of resource that the picker asked about; the initial -1 shows
                // that it has not asked yet.
                askedKind = static_cast<int>(n.lParam);
                return stateAnswer;
            }
            if (n.message == WM_CONTENT_DOWNLOAD_START)
                return startAnswer;
            // No value means that this handler has no answer to the notification.
            return std::nullopt;
        };
        AddFiles({L"Trees\\Oak.brush", L"Trees\\Elm.brush"});
        // Adds the entry that the tests see as "*" in cell 0, so the first file is in cell 1.
        collection.SetUsesImmediate(true);
        window.picker.SetPremiumContainer(kResourceBrushes);
    }
    // The handler points to this object, while `parent` belongs to the base class and lives on
    // after this destructor.
    ~PickerDownloadTest() override { parent.onNotification = nullptr; }

    // The download entry, when there is one. Counted at each call, because the number of cells
    // changes when the list is built again.
    int LastCell() const { return window.picker.GetCount() - 1; }
    void ClickCell(int cell)
    {
        // The grid would have selected the cell before reporting a click, so the selection is made
        // first. SelectEntry takes an entry's index, not a cell, hence the conversion.
        window.picker.SelectEntry(window.picker.GetResourceIndex(static_cast<UINT_PTR>(cell)));
        window.SendMessage(WM_COMMAND, MAKEWPARAM(Window::kGridId, GridCommand::kClick), 0);
    }
    CString LabelOf(int cell)
    {
        // The answer is an array that the receiver has to free. Null becomes "(none)", which keeps
        // a cell without an answer apart from one whose label is empty.
        const std::unique_ptr<wchar_t[]> label(
            reinterpret_cast<wchar_t*>(window.SendMessage(WM_GRID_LABEL, static_cast<WPARAM>(cell))));
        return label ? CString(label.get()) : CString(L"(none)");
    }
    CString TipOf(int cell)
    {
        // Three outcomes can be told apart: "(none)" for a refusal, "(unchanged)" for a yes that
        // wrote no text, and otherwise the tip, which may be empty.
        CString tip = L"(unchanged)";
        const LRESULT given =
            window.SendMessage(WM_GRID_TOOLTIP, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(&tip));
        return given ? tip : CString(L"(none)");
    }
    CSize PictureOf(int cell)
    {
        CSize size(-1, -1);
        const auto* image = reinterpret_cast<const CRowIterator*>(
            window.SendMessage(WM_GRID_DIB, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(&size)));
        // Without a picture the size is set back to -1, -1, whatever the message wrote into it.
        return image ? size : CSize(-1, -1);
    }

    LRESULT stateAnswer = kDownloadStateOffered;
    // Zero is a refusal; a test sets kDownloadStarted to let the download begin.
    LRESULT startAnswer = 0;
    int askedKind = -1;
};

/// A host's cache collection that lists the immediate entry ahead of its items, and draws it (here as nothing).
class CImmediateCacheCollection : public CResourceCollectionFromCache
{
public:
    void SetUsesImmediate(bool uses) override { m_usesImmediate = uses; }
    bool UsesImmediate() override { return m_usesImmediate; }
    const CRowIterator* GetDib(int index, CSize* size) override
    {
        // The immediate entry is no item of the cache, so it is answered here and its index never
        // reaches the base class.
        return index == PickerEntry::kImmediate ? nullptr : CResourceCollectionFromCache::GetDib(index, size);
    }
    bool GetTooltip(int index, CString* tip) override
    {
        // Noted before the base class is asked, so the request is on record whatever the answer
        // is.
        tipsAsked.push_back(index);
        return CResourceCollectionFromCache::GetTooltip(index, tip);
    }

    /// The entries whose tips were asked of the collection.
    std::vector<int> tipsAsked;

private:
    bool m_usesImmediate = false;
};

/// The same files in the sample editor's resource cache, whose editor has a purchase record of bought content for
/// every file. The cache fails a query for an index that it does not hold.
class PickerCacheDownloadTest : public PickerDownloadTest
{
protected:
    PickerCacheDownloadTest()
    {
        cache.AddFolder(folders.Folder(L"Trees"), L"Trees");
        cacheCollection.m_cacheSource = &cache;
        // The source has to be set by now, as the list is filled from it.
        cacheCollection.UpdateList(&parent);
        cacheCollection.SetUsesImmediate(true);
        shownCollection = &cacheCollection;
        // The capture copies the base fixture's handler before the assignment replaces it.
        // Purchase queries are answered here, and everything else still goes to the download
        // answers.
        parent.onNotification = [this, downloads = parent.onNotification](const SNotification& n) {
            // The editor's answer is the address of the record, so a test can change `bought`
            // later and the next query sees it.
            if (n.message == WM_CONTENT_PURCHASE_INFO)
                return std::optional<LRESULT>(reinterpret_cast<LRESULT>(&bought));
            return downloads(n);
        };
        window.picker.UseThumbnailViews(nullptr, nullptr, true);
        window.picker.SetCurView(kResourceViewLarge);
        bought.purchaseType = 1;
    }
    ~PickerCacheDownloadTest() override
    {
        // The window uses cacheCollection, which is destroyed before the base class and its
        // window. Destroying the window here ends that use while the collection still exists.
        if (window.m_hWnd)
            window.DestroyWindow();
    }

    CSampleResourceCache cache;
    CImmediateCacheCollection cacheCollection;
    SContentPurchaseRecord bought;
};

TEST_F(PickerDownloadTest, TheOfferedTileStartsADownloadAndIsNoPick)
{
    window.picker.UseThumbnailViews(nullptr, nullptr, true);
    ShowPicker();
    // The files come in order of name between the two special entries, though Oak was added first.
    EXPECT_EQ(Cells(), (std::vector<CString>{L"*", L"Elm", L"Oak", L"#"}));
    EXPECT_EQ(askedKind, kResourceBrushes);
    // Special entries have PickerEntry values in place of an index in the collection.
    EXPECT_EQ(window.picker.GetResourceIndex(LastCell()), PickerEntry::kDownloadOffered);

    ClickCell(LastCell());
    EXPECT_EQ(window.picker.GetResourceIndex(LastCell()), PickerEntry::kDownloadOffered) << "the editor refused";
    // The next click is the same as the last; only the editor's answer differs, and with it the
    // state of the tile.
    startAnswer = kDownloadStarted;
    ClickCell(LastCell());
    EXPECT_EQ(window.picker.GetResourceIndex(LastCell()), PickerEntry::kDownloading);
    // A click on a running download must be ignored as well, so the check below covers all three
    // clicks.
    ClickCell(LastCell());
    EXPECT_EQ(TakeHeard(), "") << "no click on a download tile is a pick";

    // The keys and the wheel step past it.
    EXPECT_EQ(window.picker.GetNextVisibleIndex(window.picker.GetResourceIndex(LastCell() - 1), true), -1);
}

TEST_F(PickerDownloadTest, CellsAnswerForTheirKindOfEntry)
{
    window.picker.UseThumbnailViews(nullptr, nullptr, true);
    window.picker.SetCurView(kResourceViewLarge);
    ShowPicker();
    // Four cells are listed: the immediate entry in 0, Elm in 1, Oak in 2 and the offered download
    // in 3. Cell 4 is the first one past the end.
    const int immediate = 0;
    const int offered = LastCell();
    const int past = LastCell() + 1;
    const CString offeredTip = LoadControlsString(IDS_TIP_DOWNLOAD_OFFERED);

    EXPECT_EQ(window.SendMessage(WM_GRID_COUNT), 4);
    EXPECT_EQ(window.SendMessage(WM_GRID_VALID, offered), 1);
    EXPECT_EQ(window.SendMessage(WM_GRID_VALID, past), 0);

    // A thumbnail view: the tile's picture and no label.
    EXPECT_EQ(PictureOf(offered), CSize(80, 80));
    EXPECT_EQ(LabelOf(offered), L"");
    EXPECT_EQ(TipOf(offered), offeredTip);
    EXPECT_EQ(LabelOf(immediate), L"") << "the collection knows no such index";
    EXPECT_EQ(LabelOf(1), L"Elm");
    EXPECT_EQ(LabelOf(past), L"(none)");
    EXPECT_EQ(TipOf(past), L"(none)");
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, offered), -1) << "not a cache collection";
    // Zero is the answer for a cell that does not exist, and -1 for one that exists but has no
    // details.
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, past), 0);

    // A text view: the tile's text on one line, and no picture or badge.
    window.picker.SetCurView(kResourceViewText);
    const CString text = LoadControlsString(IDS_DOWNLOAD_OFFERED);
    // Without a line break in the text, the comparison below could not show that the picker
    // removes it.
    ASSERT_NE(text.Find(L"\r\n"), -1);
    CString oneLine = text;
    oneLine.Replace(L"\r\n", L"");
    EXPECT_EQ(LabelOf(offered), oneLine);
    EXPECT_EQ(PictureOf(offered), CSize(-1, -1));
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, 1), -1);
}

TEST_F(PickerDownloadTest, TheDownloadingTileAnimatesOnItsTimer)
{
    window.picker.UseThumbnailViews(nullptr, nullptr, true);
    window.picker.SetCurView(kResourceViewLarge);
    startAnswer = kDownloadStarted;
    ShowPicker();
    ClickCell(LastCell());
    // The answer is the picture's address, which is enough to tell one frame from another. No size
    // is asked for, so the last argument is 0.
    const auto frame = [&] { return window.SendMessage(WM_GRID_DIB, static_cast<WPARAM>(LastCell()), 0); };
    const LRESULT first = frame();
    ASSERT_NE(first, 0);
    EXPECT_EQ(PictureOf(LastCell()), CSize(80, 80)) << "each frame is drawn";
    window.SendMessage(WM_TIMER, 100);
    EXPECT_NE(frame(), first);
    // With the tick above, these nine make ten, which brings the animation from the first frame
    // through all the others and back.
    for (int tick = 1; tick < 10; ++tick)
        window.SendMessage(WM_TIMER, 100);
    EXPECT_EQ(frame(), first) << "ten frames, then the first again";
    // Another timer's id must not move the animation.
    window.SendMessage(WM_TIMER, 101);
    EXPECT_EQ(frame(), first);
}

TEST_F(PickerDownloadTest, EachTileHasItsStatesColour)
{
    window.picker.UseThumbnailViews(nullptr, nullptr, true);
    window.picker.SetCurView(kResourceViewLarge);
    const auto tileColour = [&] {
        const auto* tile =
            reinterpret_cast<const CRowIterator*>(window.SendMessage(WM_GRID_DIB, static_cast<WPARAM>(LastCell()), 0));
        // Three bytes make a pixel, so this is the second pixel of row 1. They are stored as blue,
        // green, red, which is why they go to RGB in reverse.
        const BYTE* pixel = tile->GetRow(1) + 3;
        return RGB(pixel[2], pixel[1], pixel[0]);
    };
    ShowPicker();
    EXPECT_EQ(tileColour(), RGB(56, 176, 79)) << "offered";

    // Replaces the fixture's answers: the state is now 0, neither offered nor started.
    parent.onNotification = [](const SNotification& n) -> std::optional<LRESULT> {
        return n.message == WM_CONTENT_DOWNLOAD_STATE ? std::optional<LRESULT>(0) : std::nullopt;
    };
    // The picker asks for the state while building the list, so the new answer shows only after
    // this call.
    window.picker.BuildResourceList();
    ASSERT_EQ(window.picker.GetResourceIndex(LastCell()), PickerEntry::kDownloadOther);
    EXPECT_EQ(tileColour(), RGB(102, 102, 102));
}

TEST_F(PickerCacheDownloadTest, OnlyTheCachesOwnItemsAreAskedForTheirPurchase)
{
    startAnswer = kDownloadStarted;
    ShowPicker();
    ASSERT_EQ(Cells(), (std::vector<CString>{L"*", L"Elm", L"Oak", L"#"}));
    const int immediate = 0;
    const int oak = 2;
    // A cached item is asked; bought content has an empty tip.
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, oak), 1);
    EXPECT_EQ(TipOf(oak), L"");

    // The immediate entry and each state of the download entry have no purchase, and only the offered one a tip.
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, immediate), -1);
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, LastCell()), -1);
    EXPECT_EQ(TipOf(LastCell()), LoadControlsString(IDS_TIP_DOWNLOAD_OFFERED));
    ClickCell(LastCell());
    ASSERT_EQ(window.picker.GetResourceIndex(LastCell()), PickerEntry::kDownloading);
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, LastCell()), -1);
    EXPECT_EQ(TipOf(LastCell()), L"(none)");
    // The state changes only at the next build, so the entry goes from downloading to the other
    // state there.
    stateAnswer = 0;
    window.picker.BuildResourceList();
    ASSERT_EQ(window.picker.GetResourceIndex(LastCell()), PickerEntry::kDownloadOther);
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, LastCell()), -1);
    EXPECT_EQ(TipOf(LastCell()), L"(none)");
    EXPECT_EQ(cacheCollection.tipsAsked, std::vector<int>{}) << "neither bought content nor a download entry asks";
    // The editor's record changes in place, and from here on the item counts as not bought, so its
    // tip is asked of the collection.
    bought.purchaseType = 0;
    EXPECT_NE(TipOf(oak), L"(none)");
    // The collection is asked with its own index and not with the cell: the immediate entry takes
    // cell 0 and shifts the files by one.
    EXPECT_EQ(cacheCollection.tipsAsked, std::vector<int>{window.picker.GetResourceIndex(oak)});
}

TEST_F(PickerCacheDownloadTest, ACellWhoseFileWasTakenAwayIsEmptyUntilTheCellsAreListedAgain)
{
    ShowPicker();
    ASSERT_EQ(Cells(), (std::vector<CString>{L"*", L"Elm", L"Oak", L"#"}));
    const int oak = 2;
    // As the manager does while the picker shows the files: it deletes one and updates the collection.
    ASSERT_TRUE(::DeleteFileW(folders.Folder(L"Trees") + L"\\Oak.brush"));
    // The collection now has one file less, but the picker keeps its four cells, so cell 2 stands
    // for an item that is gone.
    cacheCollection.UpdateList(&parent);

    CSize size(-1, -1);
    // Sent directly rather than through PictureOf, which would hide whether the picker wrote to
    // the size.
    EXPECT_EQ(window.SendMessage(WM_GRID_DIB, oak, reinterpret_cast<LPARAM>(&size)), 0);
    EXPECT_EQ(size, CSize(-1, -1));
    EXPECT_EQ(LabelOf(oak), L"(none)");
    EXPECT_EQ(TipOf(oak), L"(none)");
    EXPECT_EQ(window.SendMessage(WM_GRID_DETAILS, oak), -1);
    // Paints at once, inside the test, so that drawing the cell without an item is tried as well.
    window.picker.GetGrid().RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    window.picker.BuildResourceList();
    EXPECT_EQ(Cells(), (std::vector<CString>{L"*", L"Elm", L"#"}));
}

/// Records the commands that the picker asks the editor to make.
class CRecordingProcessing final : public THostObject<IProcessingService>
{
public:
    CErrorAutoThrow CreateCommand(const wchar_t* name, IVelaCommand** command) override
    {
        // Success with a null command is the case of a host that makes none, and the picker has to
        // cope with it.
        created.push_back(name);
        *command = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow PrepareRun(ICommandExecutionContext*, IVelaCommand*) override { return kTeskSuccess; }
    CErrorAutoThrow RunCommand(ICommandExecutionContext*, IVelaCommand*) override { return kTeskSuccess; }

    std::vector<CString> created;
};

TEST_F(PickerTest, TheFileLocationsCommandNeedsAManagerOfAKindWithLocations)
{
    AddFiles({L"Trees\\Oak.brush"});
    CComPtr<CRecordingProcessing> processing = new CRecordingProcessing;
    context->processing = processing.p;
    constexpr int kFileLocationsId = 103;
    // The button's id is given before the window is shown, and the command below is sent with the
    // same id.
    window.picker.m_ids.fileLocationsButton = kFileLocationsId;
    ShowPicker();
    const auto press = [&] {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(kFileLocationsId, BN_CLICKED), 0);
        // Hands over the names recorded so far and empties the list, so each press reports only
        // its own commands.
        return std::exchange(processing->created, {});
    };

    window.picker.m_pCategoryMgr = nullptr;
    EXPECT_EQ(press(), std::vector<CString>{}) << "no category manager";
    // A local object, which the picker may point to only until `categories` takes its place
    // further down.
    CSampleCategoryMgr scripts(kResourceFileOpenScripts);
    window.picker.m_pCategoryMgr = &scripts;
    EXPECT_EQ(press(), std::vector<CString>{}) << "a kind without file locations";
    window.picker.m_pCategoryMgr = &categories;
    EXPECT_EQ(press(), std::vector<CString>{L"FileLocations"}) << "a host that makes no command changes nothing";
    EXPECT_EQ(window.picker.GetCount(), 1);
    // The context outlives the local `processing`, so it has to let go of it here.
    context->processing = nullptr;
}
} // namespace
