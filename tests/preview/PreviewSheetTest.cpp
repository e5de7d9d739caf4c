/*
 * Drives sheets of numbered pages by window messages and simulated keys, and checks which page is
 * active, what reaches the pages and what is painted. A test opens a sheet on pages that its
 * fixture owns, sends a message, and compares a page's members with the text in its control: where
 * the two differ, no data was exchanged with that page. Painting tests read pixels back instead. A
 * second fixture puts such pages into a host pane with a dialog, so that keys and calls travel
 * through pane and sheet to the pages.
 */
#include "preview/sheets/PreviewSheet.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/sheets/PreviewChildWithSheet.h"
#include "preview/sheets/PreviewPage.h"
#include "tests/preview/PreviewSheetIds.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"

#include <array>
#include <cstddef>

namespace
{
/// The pages keep their pane only to hand it to the host; these tests give them a stand-in that is never used.
alignas(std::max_align_t) std::byte g_paneStandIn[16];
// No CPreviewChild is ever constructed in these bytes. A page may keep the reference, but a test
// in which a page calls its pane needs a real one, as CSheetPane passes.
CPreviewChild& PaneStandIn()
{
    return *reinterpret_cast<CPreviewChild*>(g_paneStandIn);
}

/// A page with a number, which counts the restores and random values that reach it.
class CNumberPage : public CPreviewPage
{
public:
    // The index picks both the template and the tab string from consecutive ids: index 1 gives
    // dialog 3102 and string 3112.
    explicit CNumberPage(int index, CPreviewChild& pane = PaneStandIn())
        : CPreviewPage(pane, IDD_TEST_PAGE_FIRST + index, IDS_TEST_PAGE_FIRST + index)
    {
    }

    // Changes the member and leaves the control alone, so a control that shows 100 afterwards
    // proves that the sheet refreshed the page. Randomized does the same with 7.
    void RestoreParameters() override
    {
        ++restores;
        number = 100;
    }
    void Randomized() override
    {
        ++randomized;
        number = 7;
    }

    int number = 0;
    int restores = 0;
    int randomized = 0;

private:
    // The exchange runs both ways: it writes the number into the control when a page is refreshed,
    // and reads it back when the page takes its values.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, IDC_TEST_PAGE_NUMBER, number); }
};

/// Records the commands that reach the sheet, and keeps them from the framework.
template <typename Sheet>
class TRecordingSheet : public Sheet
{
public:
    using Sheet::Sheet;
    std::vector<UINT> commands;

protected:
    // The low word of wParam is the command id. Returning TRUE without calling the base class
    // marks the command as handled, so it goes no further.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

class PreviewSheetTest : public CControlTest
{
protected:
    template <typename Sheet>
    Sheet& Open(Sheet& sheet, int pageCount = 3)
    {
        // Pages are added before the window is created. The sheet gets pointers to the fixture's
        // pages, which outlive a sheet that is local to a test body. A count of 0 opens an empty
        // sheet; the array allows 3 at most.
        for (int index = 0; index < pageCount; ++index)
            sheet.AddPage(&pages[index]);
        EXPECT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT));
        return sheet;
    }

    // Reads the control, not the member, so it tells what the user would see.
    CString Text(CWnd& page) const { return page.GetDlgItemText(IDC_TEST_PAGE_NUMBER); }

    std::array<CNumberPage, 3> pages{CNumberPage(0), CNumberPage(1), CNumberPage(2)};
};

TEST_F(PreviewSheetTest, TheStepMessagesGoRoundThePagesBothWays)
{
    TRecordingSheet<CPreviewSheet> sheet(IDS_TEST_SHEET, &parent);
    Open(sheet);
    // With three pages the steps wrap at both ends: forward from 2 gives 0, and backward from 0
    // gives 2.
    const struct
    {
        int from;
        UINT message;
        int to;
    } cases[] = {
        {0, WM_PREVIEWSHEET_FORWARD, 1},
        {2, WM_PREVIEWSHEET_FORWARD, 0},
        {0, WM_PREVIEWSHEET_BACKWARD, 2},
        {2, WM_PREVIEWSHEET_BACKWARD, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " " << std::hex << c.message);
        // Sets the start anew, so that no case depends on where the one before it ended.
        sheet.SetActivePage(c.from);
        EXPECT_EQ(sheet.SendMessage(c.message), 0);
        EXPECT_EQ(sheet.GetActiveIndex(), c.to);
        EXPECT_TRUE(pages[c.to].IsWindowVisible());
    }
    // The tabs name the pages by the strings that the pages were made with.
    wchar_t title[32] = {};
    TCITEMW tab{};
    // The tab control copies the text into the caller's buffer, so both the pointer and its
    // capacity must be set before the message is sent.
    tab.mask = TCIF_TEXT;
    tab.pszText = title;
    tab.cchTextMax = 32;
    sheet.GetTabControl()->SendMessage(TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&tab));
    EXPECT_STREQ(title, L"Light");
}

TEST_F(PreviewSheetTest, RestoreAndRandomReachEveryPageAndTheActiveOneShowsItsValues)
{
    CPreviewSheet sheet(L"Settings", &parent, /*selectPage=*/1);
    Open(sheet);
    sheet.SendMessage(WM_PREVIEWSHEET_RESTORE);
    for (const CNumberPage& page : pages)
        EXPECT_EQ(page.restores, 1);
    EXPECT_EQ(Text(pages[1]), L"100");
    // Page 0 holds 100 in its member by now, but its control still shows the 0 it was created
    // with: the message refreshes the active page alone.
    EXPECT_EQ(Text(pages[0]), L"0");

    sheet.SendMessage(WM_PREVIEWSHEET_RANDOMIZED);
    for (const CNumberPage& page : pages)
        EXPECT_EQ(page.randomized, 1);
    EXPECT_EQ(Text(pages[1]), L"7");
    EXPECT_EQ(Text(pages[2]), L"0");
}

TEST_F(PreviewSheetTest, OkHasEveryPageTakeItsValuesAndCancelLeavesThemAlone)
{
    CPreviewSheet sheet(IDS_TEST_SHEET, &parent);
    Open(sheet);
    // Fills the controls with 10, 11 and 12 while the members stay 0. The sum of the members is
    // therefore 0 until the pages take their values, and 33 afterwards.
    for (int index = 0; index < 3; ++index)
        pages[index].SetDlgItemText(IDC_TEST_PAGE_NUMBER, CString::Formatted(L"%d", 10 + index));
    sheet.SendMessage(WM_PREVIEWSHEET_CANCEL);
    EXPECT_EQ(pages[0].number + pages[1].number + pages[2].number, 0);
    // Cancel does not close the sheet either, so the same sheet can go on to receive OK.
    EXPECT_TRUE(sheet.IsWindowVisible());
    sheet.SendMessage(WM_PREVIEWSHEET_OK);
    EXPECT_EQ(pages[0].number + pages[1].number + pages[2].number, 33);
}

TEST_F(PreviewSheetTest, ASheetWithoutPagesIgnoresEveryMessage)
{
    CPreviewSheet sheet(IDS_TEST_SHEET, &parent);
    Open(sheet, /*pageCount=*/0);
    // Walks the numeric range from the first message to the last, so a new sheet message is
    // covered here only if its value lies between these two.
    for (UINT message = WM_PREVIEWSHEET_FORWARD; message <= WM_PREVIEWSHEET_CANCEL; ++message)
    {
        SCOPED_TRACE(message);
        EXPECT_EQ(sheet.SendMessage(message), 0);
        // The index is 0 even with no page to activate, so it does not prove that page 0 exists.
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
    }
}

TEST_F(PreviewSheetTest, HelpWithoutAModifierAsksForTheHelpCommand)
{
    TRecordingSheet<CPreviewSheet> sheet(IDS_TEST_SHEET, &parent);
    Open(sheet);
    HELPINFO info{};
    info.cbSize = sizeof(info);
    const struct
    {
        WORD held;
        LRESULT answer;
        std::vector<UINT> commands;
    } cases[] = {{0, TRUE, {ID_HELP}}, {VK_SHIFT, FALSE, {}}, {VK_CONTROL, FALSE, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.held);
        // The help message carries no modifier, so the key has to be down while it is sent. It is
        // released before the next case, which would otherwise see it held as well.
        if (c.held)
            user.HoldKey(c.held);
        user.Settle();
        EXPECT_EQ(sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), c.answer);
        if (c.held)
            user.ReleaseKey(c.held);
        EXPECT_EQ(sheet.commands, c.commands);
        sheet.commands.clear();
    }
}

TEST_F(PreviewSheetTest, TheSkinnedSheetPaintsInTheFaceColourHidesItsTabsAndGivesTheirClassItsBrushBack)
{
    // The background brush belongs to the window class, which tab controls share, and not to a
    // single window. The plain sheet is gone when the lambda returns, which leaves its brush as
    // the value to compare with.
    const HBRUSH classBrush = [&] {
        CPreviewSheet plain(IDS_TEST_SHEET, &parent);
        Open(plain);
        return reinterpret_cast<HBRUSH>(::GetClassLongPtrW(plain.GetTabControl()->m_hWnd, GCLP_HBRBACKGROUND));
    }();
    {
        CPreviewSheetEx sheet(IDS_TEST_SHEET, &parent);
        Open(sheet);
        const COLORREF face = XUIGetColor(SkinColour::kEffectDialogFace);
        CWnd& tabs = *sheet.GetTabControl();
        EXPECT_FALSE(tabs.IsWindowVisible());
        EXPECT_NE(reinterpret_cast<HBRUSH>(::GetClassLongPtrW(tabs.m_hWnd, GCLP_HBRBACKGROUND)), classBrush);
        // Where no page lies, the sheet shows its own face.
        const CRect page = pages[0].GetRectInParent();
        const CRect client = sheet.GetClientRect();
        // The pixel read next must lie below the page; otherwise it would show the page's paint
        // instead of the sheet's.
        ASSERT_LT(page.bottom, client.bottom);
        EXPECT_EQ(PixelAt(sheet, CPoint(client.left + 1, client.bottom - 1)), face);

        // A tab drawn by its owner takes the face and the page's name in the skin's text colour.
        CClientDC screen(&sheet);
        CDC memory(::CreateCompatibleDC(screen));
        const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 80, 20);
        {
            // The block ends the selection before the bitmap is deleted, because GDI does not
            // delete a bitmap that is still selected into a device context.
            const CSelection chosen = memory.SelectObject(bitmap);
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_TAB;
            item.CtlID = static_cast<UINT>(tabs.GetDlgCtrlID());
            item.itemID = 2;
            item.hwndItem = tabs.m_hWnd;
            item.hDC = memory;
            item.rcItem = CRect(0, 0, 80, 20);
            // Magenta beforehand, so that the face colour at (1, 1) can only come from the drawing
            // code.
            memory.FillSolidRect(item.rcItem, RGB(255, 0, 255));
            sheet.SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(memory.GetPixel(1, 1), face);
            int inked = 0;
            // Text is recognised as pixels that differ from the face, whatever their exact shade,
            // since glyph edges may be smoothed.
            for (int x = 0; x < 80; ++x)
                for (int y = 0; y < 20; ++y)
                    inked += memory.GetPixel(x, y) != face;
            EXPECT_GT(inked, 0);
        }
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        sheet.DestroyWindow();
    }
    // A new tab control reads the class's present brush. Had the skinned sheet left its own there,
    // later plain sheets would get it too.
    CPreviewSheet after(IDS_TEST_SHEET, &parent);
    Open(after);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(::GetClassLongPtrW(after.GetTabControl()->m_hWnd, GCLP_HBRBACKGROUND)),
              classBrush);
}

// A corner is the client size less the picture size on the sides that the location names: 200 - 20
// = 180 and 100 - 10 = 90. For a picture of 300 x 150 this turns negative, -100 and -50, which
// keeps its bottom right part in view. NoLocation and the value 7 fall back to the top left.
TEST(PreviewPageCorner, TheLocationNamesTheCornerAndALargePictureRunsOffTheOtherSide)
{
    const CRect client(0, 0, 200, 100);
    const struct
    {
        int location;
        CSize picture;
        CPoint corner;
    } cases[] = {
        {CPreviewPage::TopLeft, {20, 10}, {0, 0}},
        {CPreviewPage::TopRight, {20, 10}, {180, 0}},
        {CPreviewPage::BottomLeft, {20, 10}, {0, 90}},
        {CPreviewPage::BottomRight, {20, 10}, {180, 90}},
        {CPreviewPage::NoLocation, {20, 10}, {0, 0}},
        {7, {20, 10}, {0, 0}},
        {CPreviewPage::BottomRight, {300, 150}, {-100, -50}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(PageBackgroundCorner(client, c.picture, static_cast<CPreviewPage::BackgroundLocation>(c.location)),
                  c.corner);
    }
}

TEST_F(PreviewSheetTest, APagePaintsItsColourAndItsPictureWhereAsked)
{
    CPreviewSheet sheet(IDS_TEST_SHEET, &parent);
    Open(sheet);
    CNumberPage& page = pages[0];
    const CRect client = page.GetClientRect();
    const CPoint farCorner(client.right - 2, client.bottom - 2);
    // Sampled before any change, so that the end of the test can tell whether the page returns to
    // it.
    const COLORREF usual = PixelAt(page, farCorner);

    constexpr COLORREF kColour = RGB(40, 160, 90);
    page.SetBackgroundColor(kColour, TRUE);
    EXPECT_EQ(PixelAt(page, farCorner), kColour);

    // A red picture of 4 x 3 pixels.
    CClientDC screen(&page);
    const HBITMAP picture = ::CreateCompatibleBitmap(screen, 4, 3);
    {
        CDC memory(::CreateCompatibleDC(screen));
        {
            const CSelection chosen = memory.SelectObject(picture);
            memory.FillSolidRect(CRect(0, 0, 4, 3), RGB(255, 0, 0));
        }
        ::DeleteDC(memory);
    }
    // At the bottom right the 4 x 3 picture covers the columns from right - 4 to right - 1, so
    // right - 5 is the first pixel beside it. At the top right it covers rows 0 to 2, so row 3
    // shows the colour again. Tiles leave no pixel free, which the -1 marks.
    const struct
    {
        CPreviewPage::BackgroundLocation location;
        CPoint red;
        CPoint coloured;
    } cases[] = {
        {CPreviewPage::BottomRight, {client.right - 1, client.bottom - 1}, {client.right - 5, client.bottom - 1}},
        {CPreviewPage::TopRight, {client.right - 4, 2}, {client.right - 1, 3}},
        {CPreviewPage::Tile, {client.right - 1, client.bottom - 1}, {-1, -1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.location);
        page.SetBackgroundImage(picture, c.location, /*own=*/FALSE, /*redraw=*/TRUE);
        EXPECT_EQ(PixelAt(page, c.red), RGB(255, 0, 0));
        if (c.coloured.x >= 0)
        {
            EXPECT_EQ(PixelAt(page, c.coloured), kColour);
        }
    }
    // The page does not own the picture, so it is taken off the page before the test deletes it.
    page.SetBackgroundImage(nullptr, CPreviewPage::TopLeft, FALSE, FALSE);
    page.SetBackgroundColor(CLR_INVALID, TRUE);
    EXPECT_EQ(PixelAt(page, farCorner), usual);
    ::DeleteObject(picture);
}
TEST_F(PreviewSheetTest, APageDeletesOnlyThePictureThatItOwns)
{
    // GetObjectType returns 0 for a handle that no longer names an object, so a deleted bitmap
    // fails the comparison.
    const auto alive = [](HBITMAP picture) { return ::GetObjectType(picture) == OBJ_BITMAP; };
    const HBITMAP kept = ::CreateBitmap(4, 3, 1, 32, nullptr);
    const HBITMAP given = ::CreateBitmap(4, 3, 1, 32, nullptr);
    const HBITMAP last = ::CreateBitmap(4, 3, 1, 32, nullptr);
    {
        CNumberPage page(0);
        page.SetBackgroundImage(given, CPreviewPage::Tile, /*own=*/TRUE, /*redraw=*/FALSE);
        // Handed again, the same picture is not deleted, and the host takes it back.
        page.SetBackgroundImage(given, CPreviewPage::TopLeft, /*own=*/FALSE, /*redraw=*/FALSE);
        // Replacing the picture would delete it if the page still owned it, but the call before
        // took the ownership back, so it survives.
        page.SetBackgroundImage(kept, CPreviewPage::TopLeft, /*own=*/FALSE, /*redraw=*/FALSE);
        EXPECT_TRUE(alive(given));
        page.SetBackgroundImage(given, CPreviewPage::TopLeft, /*own=*/TRUE, /*redraw=*/FALSE);
        // This time the page owns the picture it gives up, so clearing it deletes the bitmap.
        page.SetBackgroundImage(nullptr, CPreviewPage::TopLeft, /*own=*/TRUE, /*redraw=*/FALSE);
        EXPECT_FALSE(alive(given));
        // Still set when the block ends, so the page's destructor has to delete it.
        page.SetBackgroundImage(last, CPreviewPage::TopLeft, /*own=*/TRUE, /*redraw=*/FALSE);
    }
    EXPECT_FALSE(alive(last));
    EXPECT_TRUE(alive(kept));
    ::DeleteObject(kept);
}

/// A host's pane of three pages in the frame with the pane below the previews.
class CSheetPane : public CPreviewChildWithSheet
{
public:
    // The sheet has to exist before pages are added to it. The 2 makes the third page the active
    // one at the start. The pages are members, so they are already built when this body runs.
    CSheetPane(ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent)
        : CPreviewChildWithSheet(IDD_TEST_SHEET_PANE, context, command, parent, kDialogTemplate11930)
    {
        SetTitle(IDS_TEST_SHEET);
        CreateSheet(IDS_TEST_SHEET, 2);
        for (CNumberPage& page : pages)
            AddPage(&page);
    }

    std::array<CNumberPage, 3> pages{CNumberPage(0, *this), CNumberPage(1, *this), CNumberPage(2, *this)};
};

class PreviewChildWithSheetTest : public CControlTest
{
protected:
    PreviewChildWithSheetTest()
    {
        document = CSampleDocument::Make(MakeSamplePicture(160, 100));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        pane = std::make_unique<CSheetPane>(context, effect, &parent);
        EXPECT_TRUE(pane->Create(IDD_TEST_SHEET_PANE, &parent));
        user.Settle();
    }
    ~PreviewChildWithSheetTest() override { pane.reset(); }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CSheetPane> pane;
};

TEST_F(PreviewChildWithSheetTest, ThePaneHoldsTheSheetAndTakesTheDialogsTitle)
{
    CPreviewSheet& sheet = *pane->GetSheet();
    EXPECT_EQ(sheet.GetParent(), pane.get());
    EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_EQ(pane->GetPageCount(), 3);
    EXPECT_EQ(pane->GetActiveIndex(), 2);
    // The pane grew to hold the sheet, which is larger than the pane's own template.
    const CRect inPane = sheet.GetRectInParent();
    EXPECT_GE(inPane.left, 0);
    EXPECT_GE(inPane.top, 0);
    EXPECT_LE(inPane.right, pane->GetClientRect().right);
    EXPECT_LE(inPane.bottom, pane->GetClientRect().bottom);
    EXPECT_EQ(pane->GetDialog().GetWindowText(), L"Settings");
}

TEST_F(PreviewChildWithSheetTest, ControlWithTabAndThePageKeysStepsThroughThePages)
{
    pane->pages[2].GetDlgItem(IDC_TEST_PAGE_NUMBER)->SetFocus();
    user.Settle();
    // The steps build on one another, starting from page 2: forward wraps to 0, back to 2, forward
    // to 0, back to 2. Shift turns Page Down round as well, from 2 to 1. Without Ctrl, the last
    // two keys leave page 1 active.
    const struct
    {
        const wchar_t* keys;
        int active;
    } steps[] = {
        {L"{Ctrl+Tab}", 0},
        {L"{Ctrl+PageUp}", 2},
        {L"{Ctrl+PageDown}", 0},
        {L"{Ctrl+Shift+Tab}", 2},
        {L"{Ctrl+Shift+PageDown}", 1},
        {L"{PageDown}", 1},
        {L"{Tab}", 1},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.keys);
        // Typed keys go to the window with the focus, which may still lie outside the page that
        // the last step activated.
        if (CWnd* page = pane->GetSheet()->GetActivePage(); page && !page->IsChild(CWnd::GetFocus()))
            page->GetDlgItem(IDC_TEST_PAGE_NUMBER)->SetFocus();
        user.Type(step.keys);
        user.Settle();
        EXPECT_EQ(pane->GetActiveIndex(), step.active);
    }
}

TEST_F(PreviewChildWithSheetTest, RestoringTheParametersReachesEveryPage)
{
    // The call starts at the dialog and passes through the pane to the pages, whereas Randomized
    // below is called on the pane itself.
    pane->GetDialog().RestoreParameters();
    for (const CNumberPage& page : pane->pages)
        EXPECT_EQ(page.restores, 1);
    EXPECT_EQ(pane->pages[2].GetDlgItemText(IDC_TEST_PAGE_NUMBER), L"100");
    pane->Randomized();
    EXPECT_EQ(pane->pages[0].randomized, 1);
    EXPECT_EQ(pane->pages[2].GetDlgItemText(IDC_TEST_PAGE_NUMBER), L"7");
}
} // namespace
