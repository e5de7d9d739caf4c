/*
 * Drives material windows with simulated mouse, keyboard and screen reader input, and checks four
 * results: the colour held, the pixels painted, the notifications to the parent and the requests
 * to the services. The fixture plays the colour editor through a callback that answers from
 * editorAnswer. Both records are emptied when they are taken, so a test takes them before an
 * action to see that action's entries alone. The eyedropper tests also watch a state shared by all
 * material windows and the loading of the mouse hook's library.
 */
#include "colour/materials/MaterialWnd.h"

#include "colour/materials/SwatchGridWnd.h"
#include "gallery/host/SampleMaterial.h"
#include "gallery/host/SampleMaterialServices.h"
#include "gallery/host/SampleSwatches.h"
#include "hook/MouseHook.h"
#include "tests/support/ControlTest.h"
#include "tests/support/UiaClient.h"

namespace
{
constexpr UINT kMaterialId = 300;
constexpr UINT kOtherId = 301;
const CRect kPlace(20, 20, 60, 60);
const CRect kOtherPlace(100, 20, 140, 60);
// Differs in every channel from the 50, 50, 50 that the picking window starts with, so a pick
// cannot be mistaken for the old colour.
constexpr COLORREF kKnownColour = RGB(10, 200, 30);

class MaterialWndTest : public CControlTest
{
protected:
    MaterialWndTest()
    {
        // Reads editorAnswer at the time of the call, so a test may change it between two edits.
        // While it is empty the edit counts as cancelled: the callback returns false and leaves
        // the colour untouched.
        services->editColour = [this](COLORREF* colour, CWnd*) {
            if (!editorAnswer)
                return false;
            *colour = *editorAnswer;
            return true;
        };
    }

    CMaterialWnd& Show(CMaterialWnd& window, UINT id, const CRect& place, COLORREF colour)
    {
        // Create looks for a control with this id in the parent and fails without one, so the
        // placeholder has to come first.
        parent.AddPlaceholder(id, place);
        EXPECT_TRUE(window.Create(id, &parent, services, /*solidColourMode=*/true, EColorMode::Default, nullptr,
                                  /*whiteFrame=*/false));
        window.EnableUserInteraction(true);
        // Told not to notify, so that setting up leaves no change notification from this call for
        // the test to trip over.
        window.SetSolidColor(colour, /*redraw=*/true, /*notify=*/false);
        user.Settle();
        return window;
    }

    // GetModuleHandleW does not raise the library's load count, so asking cannot itself keep the
    // library loaded.
    static bool HookLibraryIsLoaded() { return ::GetModuleHandleW(kMouseHookLibrary) != nullptr; }

    /// Holds Ctrl over the window until its eyedropper runs, then lays the other window under the pointer.
    ///
    /// The pointer stays where it is while Ctrl is held: the display reports a moved pointer with the keys that it
    /// knows, and it knows nothing of keys that a test types.
    void StartDropper(CMaterialWnd& window)
    {
        user.MoveTo(window);
        window.SetFocus();
        user.HoldKey(VK_CONTROL);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(user.WaitUntil([] { return CMaterialWnd::IsDropperActive(); }));
        // The other window takes the exact place of the first, so the resting pointer is now over
        // its colour. SWP_NOACTIVATE keeps the activation where it was while Ctrl is held.
        other.SetWindowPos(HWND_TOP, window.GetRectInParent(), SWP_NOACTIVATE);
        user.Settle();
    }

    CComPtr<CSampleMaterialServices> services = new CSampleMaterialServices;
    std::optional<COLORREF> editorAnswer;
    CMaterialWnd material;
    CMaterialWnd other;
};

TEST_F(MaterialWndTest, WithoutAParentOrAPlaceholderNothingIsMade)
{
    EXPECT_FALSE(material.Create(kMaterialId, nullptr, services, true, EColorMode::Default, nullptr, false));
    EXPECT_FALSE(material.Create(kMaterialId, &parent, services, true, EColorMode::Default, nullptr, false));
    EXPECT_FALSE(material.GetSafeHwnd());
    // Without services the window cannot be made interactive.
    CMaterialWnd bare;
    // Needs no placeholder, since the rectangle is passed in directly.
    ASSERT_TRUE(
        bare.CreateDynamically(kOtherId, kOtherPlace, &parent, nullptr, true, EColorMode::Default, nullptr, false));
    bare.EnableUserInteraction(true);
    user.Click(bare);
    // Code 2 comes with the press, and 6 closes a press that led to no edit. Code 0, the change,
    // is missing.
    EXPECT_EQ(parent.TakeNotifications(), "WM_COMMAND(2) WM_COMMAND(6)");
}

TEST_F(MaterialWndTest, EditsTellTheParentInTheirOrder)
{
    // A click brings code 2 first and 3 last, with 0 between them if the colour changed, while the
    // keyboard brings 0 alone. The right button and Shift ask for EditColorEx instead of
    // EditColor. Each answer differs from the colour that the case before left behind, so a
    // leftover cannot pass for a result.
    const struct
    {
        const char* what;
        std::optional<COLORREF> answer;
        std::function<void()> act;
        const char* heard;
        const char* asked;
    } cases[] = {
        {"click with a change", RGB(1, 2, 3), [&] { user.Click(material); },
         "WM_COMMAND(2) WM_COMMAND(0) WM_COMMAND(3)", "EditColor"},
        {"click without one", std::nullopt, [&] { user.Click(material); }, "WM_COMMAND(2) WM_COMMAND(3)", "EditColor"},
        {"Space with a change", RGB(4, 5, 6), [&] { user.Type(L" "); }, "WM_COMMAND(0)", "EditColor"},
        {"Shift and Space", RGB(7, 8, 9), [&] { user.Type(L"{Shift+ }"); }, "WM_COMMAND(0)", "EditColorEx"},
        {"right click", RGB(4, 5, 6), [&] { user.Click(material, {}, EButton::Right); },
         "WM_COMMAND(2) WM_COMMAND(0) WM_COMMAND(3)", "EditColorEx"},
    };
    Show(material, kMaterialId, kPlace, RGB(50, 50, 50));
    material.SetFocus();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        user.Settle();
        parent.TakeNotifications();
        editorAnswer = c.answer;
        c.act();
        EXPECT_EQ(parent.TakeNotifications(kMaterialId), c.heard);
        EXPECT_EQ(services->TakeHeard(), c.asked);
        if (c.answer)
        {
            EXPECT_EQ(material.GetSolidColor(), *c.answer);
            // The window is 40 by 40 pixels, so this is its middle.
            EXPECT_EQ(PixelAt(material, CPoint(20, 20)), *c.answer);
        }
    }
}

TEST_F(MaterialWndTest, AScreenReaderHearsOfAClickAndMayInvokeTheEditor)
{
    CUiaClient reader;
    Show(material, kMaterialId, kPlace, RGB(50, 50, 50));
    const CComPtr<IRawElementProviderSimple> element = reader.ElementOf(material);
    ASSERT_TRUE(element);
    editorAnswer = RGB(1, 2, 3);
    user.Click(material);
    EXPECT_EQ(reader.TakeEvents(), "invoked()");
    EXPECT_EQ(services->TakeHeard(), "EditColor");
    // Drops what the click sent, so that the last check sees the notifications of Invoke alone.
    parent.TakeNotifications();
    const auto invoke = CUiaClient::Pattern<IInvokeProvider>(element, UIA_InvokePatternId);
    ASSERT_TRUE(invoke);
    editorAnswer = RGB(7, 7, 7);
    EXPECT_EQ(invoke->Invoke(), S_OK);
    EXPECT_EQ(services->TakeHeard(), "EditColor");
    EXPECT_EQ(material.GetSolidColor(), RGB(7, 7, 7));
    // Code 2 is missing because nothing was pressed, yet 3 still closes the edit, unlike after the
    // Space key.
    EXPECT_EQ(parent.TakeNotifications(kMaterialId), "WM_COMMAND(0) WM_COMMAND(3)");
}

TEST_F(MaterialWndTest, TheBorderFramesThePictureAndADisabledWindowShowsAStruckCircle)
{
    constexpr COLORREF kColour = RGB(200, 40, 40);
    Show(material, kMaterialId, kPlace, kColour);
    const struct
    {
        CMaterialWnd::EBorderType border;
        COLORREF corner;
    } cases[] = {{CMaterialWnd::kNoBorder, kColour}, {CMaterialWnd::kLine, RGB(100, 100, 100)}};
    for (const auto& c : cases)
    {
        material.SetBorderMode(c.border);
        // Sets the same colour again with a redraw, so that the pixels below are painted with the
        // new border.
        material.SetSolidColor(kColour, /*redraw=*/true, /*notify=*/false);
        EXPECT_EQ(PixelAt(material, CPoint(0, 0)), c.corner);
        EXPECT_EQ(PixelAt(material, CPoint(1, 1)), kColour);
        EXPECT_EQ(PixelAt(material, CPoint(39, 39)), c.corner);
    }
    material.EnableWindow(FALSE);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    // One part of the text colour to four parts of the face colour, for each channel. Black text
    // on a face of 240 gives (0 + 4 * 240) / 5 = 192.
    const COLORREF ink = RGB((GetRValue(text) + 4 * GetRValue(face)) / 5, (GetGValue(text) + 4 * GetGValue(face)) / 5,
                             (GetBValue(text) + 4 * GetBValue(face)) / 5);
    EXPECT_EQ(PixelAt(material, CPoint(20, 20)), ink); // the stroke through the middle
    // Near the corner and outside the circle, the plain face replaces the colour of the disabled
    // window.
    EXPECT_EQ(PixelAt(material, CPoint(3, 3)), face);
}

TEST_F(MaterialWndTest, IndexedModeKeepsTheColourAndItsPaletteIndexTogether)
{
    Show(material, kMaterialId, kPlace, RGB(50, 50, 50));
    material.SetIndexedMode(false); // still holds a colour of its own
    material.SetMaterial(CSampleMaterial::Gradient(L"Sea"), true);
    EXPECT_EQ(material.GetSolidColor(), RGB(50, 50, 50));
    material.SetIndexedMode(true);
    // In indexed mode either value sets the other: this colour leads to index 9, and index 12
    // below leads to pure blue.
    material.SetSolidColor(RGB(250, 10, 10), true, /*notify=*/true);
    EXPECT_EQ(material.GetPaletteIndex(), 9);
    material.SetPaletteIndex(12, true, /*notify=*/false);
    EXPECT_EQ(material.GetSolidColor(), RGB(0, 0, 255));
    // One notification for two changes, as the second call asked for none.
    EXPECT_EQ(parent.TakeNotifications(kMaterialId), "WM_COMMAND(0)");
    material.SetMaterial(nullptr, false);
}

TEST_F(MaterialWndTest, APressThatLeavesWithoutAnythingToDragEndsQuietly)
{
    Show(material, kMaterialId, kPlace, RGB(50, 50, 50));
    material.EnableDragDrop(true); // but no factory makes a material for the colour
    // The pointer goes from the middle to x = 80, well outside the 40 pixels of the window, which
    // is where a drag would begin.
    user.Drag(material, CPoint(20, 20), CPoint(80, 20));
    EXPECT_EQ(parent.TakeNotifications(kMaterialId), "WM_COMMAND(2) WM_COMMAND(6)");
    EXPECT_EQ(services->TakeHeard(), "");
    EXPECT_FALSE(user.IsInNestedLoop());

    // A press whose capture is taken ends too, and opens nothing at the release.
    user.MoveTo(material);
    user.Press();
    ASSERT_TRUE(user.IsInNestedLoop());
    // Takes the capture while the button is still down, so the loop of the press must end without
    // having seen a release.
    parent.SetCapture();
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop());
    ::ReleaseCapture();
    user.Release();
    EXPECT_EQ(services->TakeHeard(), "");
}

TEST_F(MaterialWndTest, ASolidColourDragsAsANewMaterialOntoASwatchGrid)
{
    CSampleSwatches swatches(3);
    CSwatchGridWnd grid;
    grid.SetDataSource(&swatches);
    ASSERT_EQ(grid.Create(&parent, CRect(200, 20, 275, 89), 302, true), 1);
    const CComPtr<CSampleObjectFactory> factory = new CSampleObjectFactory;
    Show(material, kMaterialId, kPlace, RGB(90, 80, 70));
    // A drag needs both the factory, which makes a material from the colour, and dragging enabled.
    material.SetObjectFactory(factory);
    material.EnableDragDrop(true);
    user.MoveTo(material);
    user.Press();
    // The way leads over the parent first: x = 120 is past the window's right edge at 60, so the
    // press turns into a drag before it reaches the grid.
    user.MoveTo(parent, CPoint(120, 40));
    user.MoveTo(grid, CPoint(30, 30));
    user.MoveTo(grid, CPoint(32, 32));
    user.Release();
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    EXPECT_EQ(swatches.TakeHeard(), "drop(-1)");
    ASSERT_EQ(swatches.GetSwatchCount(), 4);
    COLORREF dropped = 0;
    swatches.materials.back()->GetColor(&dropped);
    EXPECT_EQ(dropped, RGB(90, 80, 70));
    EXPECT_TRUE(swatches.materials.back()->IsSolidColor());
    EXPECT_EQ(services->TakeHeard(), "");
}

TEST_F(MaterialWndTest, TheEyedropperPicksFromTheScreenWhileCtrlIsHeldAndEndsWhenItIsLetGo)
{
    Show(material, kMaterialId, kPlace, RGB(50, 50, 50));
    Show(other, kOtherId, kOtherPlace, kKnownColour);
    StartDropper(material);
    EXPECT_TRUE(HookLibraryIsLoaded());
    parent.TakeNotifications();
    // A click on another window is taken by the eyedropper, not by that window.
    user.Press();
    user.Release();
    // editorAnswer is empty, so the colour can only have come from the screen.
    EXPECT_EQ(material.GetSolidColor(), kKnownColour);
    EXPECT_EQ(parent.TakeNotifications(kMaterialId), "WM_COMMAND(0)");
    EXPECT_EQ(parent.TakeNotifications(kOtherId), "");
    // The colour as hexadecimal red, green and blue: 10 is 0A, 200 is C8 and 30 is 1E.
    EXPECT_EQ(services->TakeHeard(), "NotifyDropperColor(0AC81E)");
    user.Press(); // another release picks again
    user.Release();
    // The pick is told again although the window already holds this very colour.
    EXPECT_EQ(parent.TakeNotifications(kMaterialId), "WM_COMMAND(0)");
    user.Type(L" "); // keys of every material window are ignored meanwhile
    EXPECT_EQ(services->TakeHeard(), "NotifyDropperColor(0AC81E)");

    user.ReleaseKey(VK_CONTROL);
    user.MoveTo(other, CPoint(3, 3));
    // The library may be unloaded later than the eyedropper ends, so the wait covers both.
    ASSERT_TRUE(user.WaitUntil([] { return !CMaterialWnd::IsDropperActive() && !HookLibraryIsLoaded(); }));
    services->TakeHeard();
    user.Click(other);
    EXPECT_EQ(services->TakeHeard(), "EditColor");
}

TEST_F(MaterialWndTest, DestroyingTheWindowOfTheEyedropperEndsIt)
{
    const struct
    {
        const char* what;
        bool inAnswerToAPick;
    } cases[] = {{"at once", false}, {"while the parent hears of a pick", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto dropper = std::make_unique<CMaterialWnd>();
        Show(*dropper, kMaterialId, kPlace, RGB(50, 50, 50));
        Show(other, kOtherId, kOtherPlace, kKnownColour);
        StartDropper(*dropper);
        if (c.inAnswerToAPick)
        {
            // The pick is told inside the hook's message, whose library must outlive it.
            parent.onNotification = [&](const SNotification& heard) -> std::optional<LRESULT> {
                // Code 0 from the eyedropper's window is the pick, so the window is destroyed
                // while it is still sending its own notification.
                if (heard.SenderId() == static_cast<int>(kMaterialId) && HIWORD(heard.wParam) == 0)
                    dropper->DestroyWindow();
                return std::nullopt;
            };
            user.Press();
            user.Release();
        }
        else
            dropper->DestroyWindow();
        // The active state has to be gone as soon as the window is, while the unloading of the
        // library below is given time.
        EXPECT_FALSE(CMaterialWnd::IsDropperActive());
        ASSERT_TRUE(user.WaitUntil([] { return !HookLibraryIsLoaded(); }));
        // The callback refers to the local dropper and so must be removed before that is reset.
        parent.onNotification = nullptr;
        // Ctrl was held until here, so it was the destruction that ended the eyedropper and not
        // the key.
        user.ReleaseKey(VK_CONTROL);
        user.Settle();
        services->TakeHeard();
        user.Click(other);
        EXPECT_EQ(services->TakeHeard(), "EditColor"); // clicks reach the windows again
        dropper.reset();
        // Show creates this window anew in the next case, so it has to go first.
        other.DestroyWindow();
        services->TakeHeard();
    }
}
} // namespace
