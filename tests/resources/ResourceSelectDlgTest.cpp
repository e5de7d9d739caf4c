/*
 * Checks the drop-down that a drop button opens over a picker: its controls, its stored size, the
 * picks it reports and its hold on the owner dialog. CreateDropdown configures the dialog, creates
 * it and hands it to the button; tests then toggle it or send it keys and read what the parent
 * heard. While the drop-down shows, the owner is disabled, so several tests hide, destroy or
 * delete it and look whether input comes back. Others check that a deleted drop-down is no longer
 * reached through its button or the list of open ones.
 */
#include "resources/picker/ResourceSelectDlg.h"
#include "framework/DataExchange.h"
#include "host/ResourceCache.h"
#include "resources/drop/TeskDropButton.h"
#include "resources/picker/PickerIds.h"
#include "resources/picker/ResourceCombo.h"
#include "tests/resources/PickerFixture.h"

namespace
{
// Notifications are collected under this id, so Heard returns only those of the drop-down.
constexpr int kNotifyId = 77;
constexpr UINT kButtonId = 40;

/// The drop-down of a drop button on the test parent, over the picker fixture's collection.
class ResourceSelectDlgTest : public PickerTest
{
protected:
    ResourceSelectDlgTest()
    {
        AddFiles({L"Flowers\\Rose.brush", L"Trees\\Oak.brush", L"Trees\\Elm.brush"});
        button.Create(L"Brush", WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 140, 44), &parent, kButtonId);
    }
    // Destroys the window while the button and the parent it belongs to still exist; members and
    // the base fixture go only after this body.
    ~ResourceSelectDlgTest() override
    {
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
    }

    // Collection, manager, context, notification and views are set before Create, and the button
    // learns of the dialog last, once it has a window. Without a manager the kind of resource
    // remains unknown.
    CResourceSelectDlg& CreateDropdown(VCategoryMgr* manager = nullptr)
    {
        dialog.SetResourceCollection(&collection);
        dialog.SetCategoryManager(manager);
        dialog.SetExecutionContext(context->Context());
        dialog.SetNotify(&parent, kNotifyId, nullptr);
        dialog.UseTextViews();
        EXPECT_TRUE(dialog.Create(0, &button, L"ignored", 0, 0));
        button.SetDropDialog(&dialog);
        return dialog;
    }
    std::string Heard()
    {
        // Lets pending messages arrive first; otherwise an expected silence could merely mean that
        // the test looked too early.
        user.Settle();
        return parent.TakeNotifications(kNotifyId);
    }

    CTeskDropButton button;
    CResourceSelectDlg dialog;
};

TEST_F(ResourceSelectDlgTest, ItsOwnTemplateAndAProfileSectionForItsKind)
{
    CreateDropdown(&categories);
    for (const int id : {IDC_PICKER_GRID, IDC_PICKER_CATEGORY, IDC_PICKER_VIEW, IDC_PICKER_MANAGER})
        EXPECT_NE(dialog.GetDlgItem(id), nullptr) << id;
    // The buttons show the pictures of the library and, for the file locations, of the skin.
    for (const int id : {IDC_PICKER_VIEW, IDC_PICKER_MANAGER, IDC_PICKER_FILE_LOCATIONS})
    {
        // FromHandlePermanent finds only objects already attached to a window, so a plain button
        // that the dialog had not taken over would give null here.
        const auto* picture = dynamic_cast<const CXMFCButton*>(CWnd::FromHandlePermanent(*dialog.GetDlgItem(id)));
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_TRUE(picture->HasImage()) << id;
    }
    EXPECT_EQ(dialog.GetResourceSelHelper()->GetCount(), 3);
    dialog.DestroyWindow();
    // The default of -1 shows up only when no value was stored, so this tells that the width was
    // written. The section is named after the manager's kind, not after the text passed to Create.
    EXPECT_NE(app.GetProfileInt(L"ResourceSelect\\Brushes", L"cx", -1), static_cast<UINT>(-1));

    CResourceSelectDlg other;
    other.SetResourceCollection(&collection);
    // Passing Brushes here does not choose the section: without a manager the size is stored under
    // misc.
    ASSERT_TRUE(other.Create(0, &button, L"Brushes", 0, 0));
    other.DestroyWindow();
    EXPECT_NE(app.GetProfileInt(L"ResourceSelect\\misc", L"cx", -1), static_cast<UINT>(-1));
}

TEST_F(ResourceSelectDlgTest, ASecondExchangeKeepsTheCategoryBox)
{
    CreateDropdown(&categories);
    CWnd* box = dialog.GetDlgItem(IDC_PICKER_CATEGORY);
    const HWND before = box->m_hWnd;
    // A control made anew by a repeated exchange would have another handle and lose its items and
    // selection, hence both checks, that the old window lives and that the id still leads to it.
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_TRUE(::IsWindow(before));
    EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, IDC_PICKER_CATEGORY), before);
}

TEST_F(ResourceSelectDlgTest, TheOwnerDialogTakesNoInputWhileItShows)
{
    CreateDropdown(&categories);
    button.ToggleDialog();
    user.Settle();
    ASSERT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(parent.IsWindowEnabled());
    button.HideDialog();
    user.Settle();
    EXPECT_TRUE(parent.IsWindowEnabled());

    // Destroyed while shown: a pop-up hears no WM_SHOWWINDOW then.
    button.ToggleDialog();
    user.Settle();
    // Makes sure that the owner is disabled at this point, or the check after DestroyWindow would
    // pass without proving anything.
    ASSERT_FALSE(parent.IsWindowEnabled());
    dialog.DestroyWindow();
    EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(ResourceSelectDlgTest, ShowingReselectsTheLastEntryByItsLabel)
{
    CreateDropdown();
    // The cells are Elm, Oak, Rose, so Oak is cell 1.
    EXPECT_EQ(dialog.SetCurSel(CString(L"Oak")), dialog.GetResourceIndex(1));
    button.ToggleDialog();
    user.Settle();
    button.HideDialog();
    // Hiding stores the label, not the index, because indices may shift before the next showing.
    EXPECT_EQ(dialog.GetResourceSelHelper()->GetInitialSel(), L"Oak");

    // Another file comes first at the next showing.
    AddFiles({L"Trees\\Ash.brush"});
    button.ToggleDialog();
    user.Settle();
    EXPECT_EQ(dialog.GetCurSelName(), L"Oak");
    // Ash now takes cell 0 and moves Oak from cell 1 to cell 2. The old cell would hold Elm.
    EXPECT_EQ(dialog.GetCurSel(), dialog.GetResourceIndex(2));
}

TEST_F(ResourceSelectDlgTest, EnterPicksOnlyAnEntryAndF4PicksEvenNone)
{
    CreateDropdown();
    dialog.SelectEntry(-1);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Heard(), "");
    // The grid passes on keys that it does not use itself. F4 closes with whatever is selected, so
    // the owner is told even of no entry, and the remembered label becomes empty.
    dialog.SendMessage(WM_GRIDVIEW_NOTIFY, GridNotify::kUnusedKey, VK_F4);
    EXPECT_EQ(Heard(), "WM_COMMAND(9)");
    EXPECT_EQ(dialog.GetResourceSelHelper()->GetInitialSel(), L"");

    dialog.SelectEntry(1);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Heard(), "WM_COMMAND(9)");
    EXPECT_EQ(dialog.GetResourceSelHelper()->GetInitialSel(), dialog.GetCurSelName());
}
TEST_F(ResourceSelectDlgTest, NoKeyPicksADownloadTile)
{
    // The parent answers the question for downloadable content with an offer, which puts the
    // download tile into the list. An empty result leaves other messages to their usual handling.
    parent.onNotification = [](const SNotification& n) -> std::optional<LRESULT> {
        if (n.message == WM_CONTENT_DOWNLOAD_STATE)
            return kDownloadStateOffered;
        return std::nullopt;
    };
    dialog.GetResourceSelHelper()->SetPremiumContainer(kResourceBrushes);
    CreateDropdown();
    dialog.SelectEntry(PickerEntry::kDownloadOffered);
    // The tile must really be selected, or the silence checked below would only repeat the case of
    // no entry.
    ASSERT_EQ(dialog.GetCurSel(), PickerEntry::kDownloadOffered);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    dialog.SendMessage(WM_GRIDVIEW_NOTIFY, GridNotify::kUnusedKey, VK_F4);
    EXPECT_EQ(Heard(), "") << "as a click on it is none";
    parent.onNotification = nullptr;
}

TEST_F(ResourceSelectDlgTest, ADropDownDeletedWhileShownGivesTheOwnerDialogItsInputBack)
{
    {
        // Lives only in this block and is deleted while its window shows, without being hidden or
        // destroyed first.
        CResourceSelectDlg doomed;
        doomed.SetResourceCollection(&collection);
        doomed.UseTextViews();
        ASSERT_TRUE(doomed.Create(0, &button, L"", 0, 0));
        button.SetDropDialog(&doomed);
        button.ToggleDialog();
        user.Settle();
        ASSERT_TRUE(doomed.IsWindowVisible());
        ASSERT_FALSE(parent.IsWindowEnabled());
    }
    EXPECT_TRUE(parent.IsWindowEnabled());
    // The deleted one is no longer among the open drop-downs that go back to their first size.
    CreateDropdown();
    const CRect first = dialog.GetWindowRect();
    // Goes through the open drop-downs. The new one still has its first size and must not change.
    CResourceSelectDlg::ResetOpenDropdownSizesToDefault();
    EXPECT_EQ(dialog.GetWindowRect(), first);
}

TEST_F(ResourceSelectDlgTest, ResettingTheSizesKeepsTheEdgesThatTouchTheButton)
{
    CreateDropdown();
    button.ToggleDialog();
    user.Settle();
    ASSERT_TRUE(dialog.IsWindowVisible());
    const CSize first = dialog.GetWindowRect().Size();
    // Tells which edges touch the button: the bottom one when placed above it, the right one when
    // right-aligned.
    const UINT placed = dialog.GetButtonLoc();
    CRect grown = dialog.GetWindowRect();
    // Grows to the right and downwards. A drop-down above the button is then moved up by the same
    // 30, so a bottom edge at 200 goes to 230 and back to 200; the horizontal case is alike.
    grown.InflateRect(0, 0, 40, 30);
    if (placed & CTeskDropDialog::kPlacedAbove)
        grown.OffsetRect(0, -30);
    if (placed & CTeskDropDialog::kRightAligned)
        grown.OffsetRect(-40, 0);
    dialog.MoveWindow(grown, TRUE);

    CResourceSelectDlg::ResetOpenDropdownSizesToDefault();
    const CRect reset = dialog.GetWindowRect();
    EXPECT_EQ(reset.Size(), first);
    // The size must shrink towards the button. Resetting it from the top left corner would open a
    // gap when the drop-down stands above or is right-aligned.
    EXPECT_EQ(placed & CTeskDropDialog::kPlacedAbove ? reset.bottom : reset.top,
              placed & CTeskDropDialog::kPlacedAbove ? grown.bottom : grown.top);
    EXPECT_EQ(placed & CTeskDropDialog::kRightAligned ? reset.right : reset.left,
              placed & CTeskDropDialog::kRightAligned ? grown.right : grown.left);
}
TEST_F(ResourceSelectDlgTest, AResourceButtonWhoseDropDownWasDeletedIgnoresKeysAndTheWheel)
{
    CResourceDropButton stepper;
    stepper.Create(L"Brush", WS_VISIBLE | WS_TABSTOP, CRect(20, 60, 140, 84), &parent, kButtonId + 1);
    {
        CResourceSelectDlg lent;
        lent.SetResourceCollection(&collection);
        lent.SetNotify(&parent, kNotifyId, nullptr);
        lent.UseTextViews();
        ASSERT_TRUE(lent.Create(0, &stepper, L"", 0, 0));
        stepper.SetDropDialog(&lent);
        // Steps to another resource without opening the drop-down, and the owner hears of it as of
        // a pick.
        stepper.SendMessage(WM_KEYDOWN, VK_DOWN);
        EXPECT_EQ(Heard(), "WM_COMMAND(9)") << "a step while the drop-down is there";
    }
    // The button has to forget the dialog when that is deleted, since the key and the wheel below
    // would otherwise reach a dead object.
    EXPECT_EQ(stepper.GetSelectDialog(), nullptr);
    stepper.SendMessage(WM_KEYDOWN, VK_DOWN);
    // The wheel's travel is a signed number in the high word: -120 is passed as 65416 and read
    // back as -120.
    EXPECT_EQ(stepper.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))), 0);
    EXPECT_EQ(Heard(), "");
}
} // namespace
