/*
 * Tests the skinned effect dialog through what a user sees and does: pixels read back from its
 * window, menus opened by mouse and keyboard, and the state left behind by OK. SkinnedFrameTest
 * owns the document, effect, context and dialog; Open builds them in that order and shows the
 * window, and the tests then work on the reference it returns. CSkinnedDialog hands out the pane
 * rectangles and menu buttons that the tests inspect. Pane rectangles have to be asked for again
 * after a mode change, because they are returned as copies.
 */
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "numedit/field/QNumEditVariants.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"
#include "xui/XUICheckBoxButton.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{
class CSkinnedDialog : public CDlgWithZoomPreview
{
public:
    CSkinnedDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_SKINNED, context, command, /*preview=*/true, nullptr)
    {
        SetID(IDD_EFFECT_SKINNED);
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    CRect OriginalPane() const { return m_rcOriginalPane; }
    CRect EffectPane() const { return m_rcEffectPane; }
    CMFCMenuButton& ModeButton() { return m_btnPreviewMode; }
    CMFCMenuButton& PlaceButton() { return m_btnOnscreenControl; }
};

// The menu state is a set of flags, so the check mark is masked out and a greyed or disabled item
// can still count as checked.
bool IsChecked(HMENU menu, UINT command)
{
    return (::GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

/// What the dialog answers a control that asks for its colours: the brush's, the background's and the text's.
std::tuple<COLORREF, COLORREF, COLORREF> ColoursFor(CWnd& dialog, int id, UINT message)
{
    // A memory DC of the test's own receives the colours: the dialog's handler sets them on the DC
    // it is passed, and they are read back from there afterwards.
    const HDC dc = ::CreateCompatibleDC(nullptr);
    // The colour messages carry the DC in wParam and the control's window in lParam, and their
    // result is the background brush. The brush stays the dialog's, so it is not deleted here.
    const auto brush = reinterpret_cast<HBRUSH>(dialog.SendMessage(
        message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd())));
    LOGBRUSH fill{};
    ::GetObject(brush, sizeof fill, &fill);
    // Has to come before DeleteDC, as the background and text colours exist only in the DC.
    const std::tuple colours{fill.lbColor, ::GetBkColor(dc), ::GetTextColor(dc)};
    ::DeleteDC(dc);
    return colours;
}

class SkinnedFrameTest : public CControlTest
{
protected:
    // Builds the whole chain anew and returns a reference into the fixture, valid until the
    // fixture ends or Open is called again. The features are set before the dialog is constructed,
    // so that it finds them from the start.
    CSkinnedDialog& Open(CSampleEffect::EKind kind = CSampleEffect::EKind::Blur, std::vector<int> features = {})
    {
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(kind, document);
        effect->features = std::move(features);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CSkinnedDialog>(context, effect);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_SKINNED, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    // Some tests end the dialog themselves, through Cancel, OK or DestroyWindow, so the window is
    // destroyed only if there still is one. This runs before the members go; they are then
    // released in reverse order, the dialog ahead of the context, effect and document it was built
    // on.
    ~SkinnedFrameTest() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }

    /// Whether a client rectangle holds white: the labels are white text.
    bool HasWhite(const CRect& area)
    {
        // Smoothed text is nearly white at its strokes' middle.
        constexpr int kNearlyWhite = 3 * 240;
        // The three channels are added and compared with 720: RGB(240, 240, 240) just passes,
        // while pure yellow, at 510, does not. One such pixel anywhere in the area is enough.
        const std::vector<COLORREF> pixels = PixelsOf(*dialog, area);
        return std::any_of(pixels.begin(), pixels.end(), [](COLORREF pixel) {
            return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) >= kNearlyWhite;
        });
    }

    /// The bottom corner strip of a pane, where a label lies, or its top strip.
    static CRect Corner(const CRect& pane, bool right, bool bottom)
    {
        // For a pane from (10, 20) to (210, 120), the bottom right strip spans 168 to 208 across
        // and 104 to 118 down, two pixels inside the edges. The top strip starts at the pane's top
        // edge, without that gap.
        constexpr CSize kStrip(40, 14);
        const int left = right ? pane.right - 2 - kStrip.cx : pane.left + 2;
        const int top = bottom ? pane.bottom - 2 - kStrip.cy : pane.top;
        return CRect(CPoint(left, top), kStrip);
    }

    void ChooseMode(wchar_t key)
    {
        user.Click(*dialog->GetDlgItem(IDC_EFFECT_PREVIEW_MODE));
        const wchar_t keys[] = {key, 0};
        user.Type(keys);
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CSkinnedDialog> dialog;
};

TEST_F(SkinnedFrameTest, ThePanesAreLabelledBeforeAndAfterBesideOrAboveEachOther)
{
    CSkinnedDialog& view = Open();
    ASSERT_EQ(view.GetPreviewMode(), 1);
    EXPECT_TRUE(HasWhite(Corner(view.OriginalPane(), /*right=*/true, /*bottom=*/true)));
    EXPECT_TRUE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/true)));
    // The opposite corner must hold no white, which shows that the white found above comes from a
    // label and not from the picture in general.
    EXPECT_FALSE(HasWhite(Corner(view.OriginalPane(), /*right=*/false, /*bottom=*/true)));

    ChooseMode(L'a'); // above and below
    ASSERT_EQ(view.GetPreviewMode(), 2);
    EXPECT_TRUE(HasWhite(Corner(view.OriginalPane(), /*right=*/false, /*bottom=*/true)));
    EXPECT_TRUE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/false)));

    ChooseMode(L'e'); // the effect alone has no label
    ASSERT_EQ(view.GetPreviewMode(), 0);
    EXPECT_FALSE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/true)));
    EXPECT_FALSE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/false)));
}

TEST_F(SkinnedFrameTest, ThePushButtonsAndTheZoomFieldWearTheSkinAndTheButtonsStillEndTheDialog)
{
    CSkinnedDialog& view = Open();
    CWnd& ok = *view.GetDlgItem(IDOK);
    EXPECT_EQ(PixelAt(ok, CPoint(4, ok.GetClientRect().Height() / 2)), XUIGetColor(SkinColour::kEffectDialogFace));
    // The zoom field wears the skin's colours too.
    EXPECT_NE(
        dynamic_cast<CQNumEditEx*>(CWnd::FromHandlePermanent(view.GetDlgItem(IDC_EFFECT_ZOOM_PERCENT)->GetSafeHwnd())),
        nullptr);
    user.Click(*view.GetDlgItem(IDCANCEL));
    // Either outcome of Cancel passes: the window destroyed, or only hidden.
    EXPECT_FALSE(view.GetSafeHwnd() && view.IsWindowVisible());
}

TEST_F(SkinnedFrameTest, TheInsideOfTheSettingsGroupIsPaintedWithTheFace)
{
    CSkinnedDialog& view = Open();
    const CPoint inside = view.GetDlgItem(IDC_EFFECT_HOST_AREA)->GetRectInParent().CenterPoint();
    {
        // The inner scope releases the DC before the repaint. The red square marks the spot, so a
        // paint that skips the group's inside leaves red at the pixel read below.
        CClientDC dc(&view);
        dc.FillSolidRect(CRect(inside, CSize(8, 8)), RGB(255, 0, 0));
    }
    // As after a maximise: the whole client area is painted again, and nothing erases it first.
    view.Invalidate(FALSE);
    // Paints at once instead of waiting for the message loop, so the pixel is read after the
    // repaint.
    view.UpdateWindow();
    EXPECT_EQ(PixelAt(view, inside + CSize(4, 4)), XUIGetColor(SkinColour::kEffectDialogFace));
}

TEST_F(SkinnedFrameTest, EveryPreviewModeKeepsTheOverlayOnItsPane)
{
    CSkinnedDialog& view = Open();
    CClearContainer& overlay = *view.InitClearContainer();
    const auto overlayRect = [&] {
        CRect rect = overlay.GetWindowRect();
        view.ScreenToClient(&rect);
        return rect;
    };
    // Takes the pane's client area, without its border, into the dialog's client coordinates, the
    // same ones overlayRect uses.
    const auto paneRect = [&](int id) {
        CWnd& pane = *view.GetDlgItem(id);
        CRect rect = pane.GetClientRect();
        pane.MapWindowPoints(&view, &rect);
        return rect;
    };
    // The dialog opens side by side, so that mode comes second: by then it is a real change from
    // the effect alone.
    const struct
    {
        wchar_t key;
        int mode;
        bool original, effect;
    } cases[] = {
        {L'e', 0, false, true}, {L's', 1, true, true}, {L'a', 2, true, true},
        {L'o', 3, true, false}, {L'v', 4, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ChooseMode(c.key);
        EXPECT_EQ(view.GetPreviewMode(), c.mode);
        EXPECT_EQ(view.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->IsWindowVisible() != FALSE, c.original);
        EXPECT_EQ(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible() != FALSE, c.effect);
        // Holds in mode 3 too, where the effect pane is hidden: the overlay must still match its
        // rectangle.
        EXPECT_EQ(overlayRect(), paneRect(IDC_EFFECT_EFFECT_PANE));
        EXPECT_DOUBLE_EQ(overlay.GetWindowZoom(), view.GetZoomLevel());
    }
}
TEST_F(SkinnedFrameTest, BothMenuButtonsOpenFromTheKeyboardAndTheirMenusShowTheChoice)
{
    CSkinnedDialog& view = Open();
    view.InitClearContainer();
    CMFCMenuButton& modes = view.ModeButton();
    CMFCMenuButton& places = view.PlaceButton();
    ASSERT_TRUE(modes.m_hMenu && places.m_hMenu);
    EXPECT_TRUE(IsChecked(modes.m_hMenu, ID_PREVIEW_MODE_SIDE_BY_SIDE));
    EXPECT_TRUE(IsChecked(places.m_hMenu, ID_ONSCREEN_CONTROL_EFFECT));

    // The space goes to whichever control has the focus, so the button needs it first.
    modes.SetFocus();
    user.Type(L" a"); // Space opens the menu, the item's mnemonic picks "Above and below"
    EXPECT_EQ(view.GetPreviewMode(), 2);
    EXPECT_TRUE(IsChecked(modes.m_hMenu, ID_PREVIEW_MODE_STACKED));
    EXPECT_FALSE(IsChecked(modes.m_hMenu, ID_PREVIEW_MODE_SIDE_BY_SIDE));

    // The button shows the choice and keeps its own mnemonic, whichever the choice is.
    const struct
    {
        const wchar_t* keys;
        int choice;
        const wchar_t* caption;
    } cases[] = {
        {L"{Alt+O}f", ID_ONSCREEN_CONTROL_OFF, L"&Off"},
        {L"{Alt+O}e", ID_ONSCREEN_CONTROL_EFFECT, L"&On the effect"},
        {L"{Alt+O}o", ID_ONSCREEN_CONTROL_ORIGINAL, L"&On the original"},
    };
    // The captions all have O as their mnemonic, which is why Alt+O opens the menu again after
    // each choice.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caption);
        user.Type(c.keys);
        EXPECT_EQ(places.m_nMenuResult, c.choice);
        EXPECT_TRUE(IsChecked(places.m_hMenu, static_cast<UINT>(c.choice)));
        EXPECT_EQ(places.GetWindowText(), c.caption);
    }
    // Escape must close the menu alone: the last choice stands and the dialog stays open.
    user.Type(L"{Alt+O}{Esc}"); // closed without a choice
    EXPECT_EQ(places.m_nMenuResult, ID_ONSCREEN_CONTROL_ORIGINAL);
    EXPECT_TRUE(view.IsWindowVisible());

    // The effect alone has no original pane for the controls: the menu greys that place and leaves it.
    user.Type(L"{Alt+L}e");
    EXPECT_EQ(view.GetPreviewMode(), 0);
    EXPECT_TRUE(::GetMenuState(places.m_hMenu, ID_ONSCREEN_CONTROL_ORIGINAL, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(places.m_nMenuResult, ID_ONSCREEN_CONTROL_EFFECT);
    user.Type(L"{Alt+L}s");
    // Leaving the effect-only mode makes the original available again but does not select it; the
    // place stored by OK below is still the effect.
    EXPECT_FALSE(::GetMenuState(places.m_hMenu, ID_ONSCREEN_CONTROL_ORIGINAL, MF_BYCOMMAND) & MF_GRAYED);

    // OK keeps both choices as the dialog's state.
    user.Type(L"{Alt+L}a");
    view.SendMessage(WM_COMMAND, IDOK);
    // The state is read from the effect, which the fixture holds, so this works whether or not OK
    // has destroyed the window. What is stored are the menu command ids, not the mode numbers that
    // GetPreviewMode returns.
    auto& state = effect->Parameters().Sub(dialog_state::kRepository);
    EXPECT_EQ(std::get<int>(state.Peek(dialog_state::kPreviewModeCommand)), ID_PREVIEW_MODE_STACKED);
    EXPECT_EQ(std::get<int>(state.Peek(dialog_state::kOnscreenControlCommand)), ID_ONSCREEN_CONTROL_EFFECT);
}

TEST_F(SkinnedFrameTest, TheSkinnedProofBoxIsTheSkinsOwnOnTheWindowColourAndProofsTheDocument)
{
    CSkinnedDialog& view = Open(CSampleEffect::EKind::Levels, {command_feature::kAutoProof});
    CWnd& box = *view.GetDlgItem(IDC_EFFECT_AUTO_PROOF);
    EXPECT_NE(dynamic_cast<CXUICheckBoxButton*>(CWnd::FromHandlePermanent(box.GetSafeHwnd())), nullptr);
    EXPECT_EQ(box.GetWindowText(), L"&Proof on the document");
    const CRect client = box.GetClientRect();
    EXPECT_EQ(PixelAt(box, CPoint(client.right - 2, client.bottom - 2)), XUIGetColor(SkinColour::kEffectDialogWindow));
    user.Click(box);
    EXPECT_TRUE(document->IsProofed());
    EXPECT_TRUE(view.IsDocumentProofed());
    user.Click(box);
    EXPECT_FALSE(document->IsProofed());
    user.Type(L"{Alt+P}"); // its mnemonic still ticks it
    EXPECT_TRUE(document->IsProofed());
    // The proof is still on at this point, so closing the window is what has to take it off the
    // document.
    view.DestroyWindow();
    EXPECT_FALSE(document->IsProofed());
}
TEST_F(SkinnedFrameTest, TheOnscreenControlButtonStandsOnTheWindowColourAndLabelsOnTheFace)
{
    CSkinnedDialog& view = Open();
    const COLORREF window = XUIGetColor(SkinColour::kEffectDialogWindow);
    const COLORREF face = XUIGetColor(SkinColour::kEffectDialogFace);
    // If the two colours were equal, the checks below could not tell which ground a control was
    // given.
    ASSERT_NE(window, face);
    // In the order ColoursFor returns them: brush, background, text. The first two must agree, or
    // the text would stand on a patch of another colour.
    const auto onWindow = std::tuple{window, window, XUIGetColor(SkinColour::kEffectDialogWindowText)};
    EXPECT_EQ(ColoursFor(view, IDC_EFFECT_ONSCREEN_CONTROL, WM_CTLCOLORBTN), onWindow);
    EXPECT_EQ(ColoursFor(view, IDC_EFFECT_ZOOM_LABEL, WM_CTLCOLORSTATIC),
              std::tuple(face, face, XUIGetColor(SkinColour::kEffectDialogFaceText)));
}
} // namespace
