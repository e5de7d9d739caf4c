/*
 * Exercises two buttons hosted in a container, a two-state bitmap button and a layer group button
 * that steps through numbers, by mouse, by direct key calls and by drawing into an off-screen
 * bitmap. The container's messages are collected as text that Heard returns and empties, so each
 * check sees only what came since the one before. Buttons live in container lines and go with
 * them, so a reference is good only until its line is deleted. The group limits are shared by the
 * whole class and have to be put back after use.
 */
#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedLayerGroupButton.h"
#include "framework/DeviceContext.h"
#include "gallery/pictures/hosted/HostedPictureIds.h"
#include "tests/containers/HostedFixture.h"
#include "tests/containers/HostedTestIds.h"

namespace
{
constexpr CRect kButtonRect{20, 2, 40, 22};
constexpr COLORREF kRed = RGB(255, 0, 0);

class HostedButtonTest : public CHostedFixture
{
protected:
    // Loads the off and on pictures and then empties the message log, so a test hears only its own
    // actions. Deleting the line ends the returned reference.
    CHostedBitmapButton& ShowButton()
    {
        auto& button = AddLineWith<CHostedBitmapButton>(kControlBitmapButton, kButtonRect);
        EXPECT_TRUE(button.SetBitmaps(IDB_HOSTED_BUTTON_OFF, IDB_HOSTED_BUTTON_ON));
        Heard();
        return button;
    }

    /// The colour that the button draws at a point of its own, in a bitmap of the container's size.
    COLORREF DrawnAt(CHostedControl& button, CPoint inButton)
    {
        CBitmap sheet;
        // As large as the container, because a button draws at its place in the container and not
        // at the origin. With 32 bits a pixel, colours read back exactly.
        sheet.CreateBitmap(kContainerRect.Width(), kContainerRect.Height(), 1, 32, nullptr);
        CBitmapDC dc(sheet);
        // A colour that the button is not expected to use; reading it back means that nothing was
        // drawn there.
        dc.FillSolidRect(CRect(CPoint(), kContainerRect.Size()), RGB(1, 2, 3));
        button.Draw(&dc, false);
        const CPoint at = At(button, inButton);
        return dc.GetPixel(at.x, at.y);
    }
};

TEST_F(HostedButtonTest, AClickTogglesOnlyWhenReleasedOverTheButtonItWasPressedOn)
{
    const struct
    {
        const char* name;
        // The button is 20 by 20, so (60, 40) lies outside it and (8, 8) inside.
        CPoint via;
        CPoint release;
        EButtonState value;
        const char* heard;
    } cases[] = {
        {"in place", {5, 5}, {5, 5}, kButtonOn, "click 4, click 6, change 1"},
        {"out and back", {60, 40}, {8, 8}, kButtonOn, "click 4, click 6, change 1"},
        {"released outside", {60, 40}, {60, 40}, kButtonOff, "click 4"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& button = ShowButton();
        user.MoveTo(container, At(button));
        user.Press();
        user.MoveTo(container, At(button, c.via));
        user.MoveTo(container, At(button, c.release));
        user.Release();
        EXPECT_EQ(button.GetValue(), c.value);
        EXPECT_EQ(Heard(), c.heard);
        user.MoveTo(parent, CPoint(600, 400));
        EXPECT_EQ(::GetCapture(), nullptr) << "the button keeps the mouse only while the pointer is over it";
        // The next round adds its button to an empty container again.
        container.DeleteAll();
    }
}

TEST_F(HostedButtonTest, TheSpaceBarTogglesAnEnabledButtonAndOnlyTellsOfAChange)
{
    auto& button = ShowButton();
    button.OnKeyDown(VK_SPACE, 1, 0);
    // The press alone is not enough: the toggle needs key down and key up, both while the button
    // is enabled.
    button.OnKeyUp(VK_SPACE, 1, 0x39);
    EXPECT_EQ(button.GetValue(), kButtonOn);
    EXPECT_EQ(Heard(), "change 1");

    button.Enable(false);
    button.OnKeyDown(VK_SPACE, 1, 0);
    button.OnKeyUp(VK_SPACE, 1, 0);
    button.Enable(true);
    // This release has no press that counted, since the key went down while the button was
    // disabled. Enabling the button in between must not complete the toggle.
    button.OnKeyUp(VK_SPACE, 1, 0);
    EXPECT_EQ(button.GetValue(), kButtonOn) << "the disabled press came to nothing";
    // Click returns the new state, here off because the space bar had switched it on. Neither
    // Click nor SetValue sends a message.
    EXPECT_EQ(button.Click(), kButtonOff);
    button.SetValue(kButtonOn);
    EXPECT_EQ(Heard(), "") << "only the user's changes are told";
}

TEST_F(HostedButtonTest, ALineDeletedWhileTheClickIsToldHearsNoChange)
{
    auto& button = ShowButton();
    onHeard = [&](UINT message, const SContainerNotify&, LPARAM value) {
        // Deletes the button while its own release handler is still running. After telling the
        // click, the handler may not touch the button again, so the change is never sent and the
        // mouse must still be given back.
        if (message == WM_CONTAINER_CLICK && value == ContainerClick::kLeftUp)
            container.DeleteLine(0);
    };
    user.Click(container, At(button));
    EXPECT_EQ(Heard(), "click 4, click 6");
    EXPECT_EQ(container.GetLineCount(), 0);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(HostedButtonTest, DisablingOrHidingTheButtonThatHoldsTheMouseGivesItBack)
{
    for (const bool hide : {false, true})
    {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        auto& button = ShowButton();
        user.Click(container, At(button));
        EXPECT_EQ(Heard(), "click 4, click 6, change 1");
        ASSERT_EQ(container.GetCaptureControl(), &button) << "a button keeps the mouse after a click over it";
        if (hide)
            button.SetVisible(false);
        else
            button.Enable(false);
        // Both records have to clear: the container's idea of which control holds the mouse, and
        // the capture of the window itself.
        EXPECT_EQ(container.GetCaptureControl(), nullptr);
        EXPECT_EQ(::GetCapture(), nullptr);
        // Both are restored whichever was changed. The second click then switches the button off
        // again, hence change 0.
        button.Enable(true);
        button.SetVisible(true);
        user.Click(container, At(button));
        EXPECT_EQ(Heard(), "click 4, click 6, change 0") << "the button answers the mouse as before";
        // Takes the pointer off the button, which ends the capture that the last click left
        // behind, before the line is deleted.
        user.MoveTo(parent, CPoint(600, 400));
        container.DeleteAll();
    }
}

TEST_F(HostedButtonTest, BorrowedBitmapsStayAfterAColourChange)
{
    auto& button = ShowButton();
    CBitmap red;
    red.CreateBitmap(kButtonRect.Width(), kButtonRect.Height(), 1, 32, nullptr);
    // The temporary context ends with this statement. GDI lets a bitmap be selected into only one
    // memory context at a time, so it must be released before the button draws from it.
    CBitmapDC(red).FillSolidRect(CRect(CPoint(), kButtonRect.Size()), kRed);
    button.SetButtonStyle(false, kButtonStyleBare);
    button.SetBitmapPtrs(&red, &red);
    EXPECT_EQ(DrawnAt(button, {10, 10}), kRed);
    // A change of system colours makes the button renew pictures it loaded itself; those it was
    // merely given must stay in use.
    button.OnSysColorChange();
    EXPECT_EQ(DrawnAt(button, {10, 10}), kRed) << "the button's own bitmaps came back";

    CBitmap empty;
    button.SetButtonStyle(false, kButtonStyleFlat);
    // A CBitmap without a handle still counts as a bitmap, so the face is drawn. Only null
    // pointers make the button draw nothing.
    button.SetBitmapPtrs(&empty, &empty);
    EXPECT_EQ(DrawnAt(button, {10, 10}), ::GetSysColor(COLOR_BTNFACE)) << "a bitmap without a picture, on its face";
    button.SetBitmapPtrs(nullptr, nullptr);
    EXPECT_EQ(DrawnAt(button, {10, 10}), RGB(1, 2, 3)) << "no bitmap, nothing drawn";
}

TEST_F(HostedButtonTest, AFailedPictureLoadLeavesNoneSoThatARetryLoads)
{
    auto& button = ShowButton();
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    // The first id exists and the second does not. The picture that did load must not stay behind
    // as half a pair.
    EXPECT_FALSE(button.LoadToolbarImage(module, IDB_HOSTED_BUTTON_OFF, 999));
    // Removes the bitmaps set by ShowButton, so that IsEmpty then answers for the toolbar images
    // alone.
    button.SetBitmapPtrs(nullptr, nullptr);
    EXPECT_TRUE(button.IsEmpty());
    EXPECT_TRUE(button.LoadToolbarImage(module, IDB_HOSTED_BUTTON_OFF, IDB_HOSTED_BUTTON_ON));
    EXPECT_FALSE(button.IsEmpty());
    EXPECT_TRUE(button.LoadToolbarImage(module, 998, 999)) << "a loaded pair is kept";
}

TEST_F(HostedButtonTest, MappingTo3dColoursRepaintsTheGreysAndWhiteInPlace)
{
    auto& button = ShowButton();
    // The fill colour is what the lighter grey, 192, maps to. The darker grey becomes the button
    // shadow and white the window colour, while red has no mapping and stays.
    button.SetFillType(COLOR_HIGHLIGHT);
    const COLORREF source[] = {RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255), kRed};
    const COLORREF mapped[] = {::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_HIGHLIGHT),
                               ::GetSysColor(COLOR_WINDOW), kRed};
    CBitmap picture;
    // One column for each source colour, two rows high, so the check also covers pixels below the
    // first row.
    picture.CreateBitmap(static_cast<int>(std::size(source)), 2, 1, 32, nullptr);
    {
        CBitmapDC dc(picture);
        for (int x = 0; x < static_cast<int>(std::size(source)); ++x)
            dc.FillSolidRect(CRect(x, 0, x + 1, 2), source[x]);
    }
    // The mapping keeps the CBitmap object but replaces its handle, so a handle saved earlier is
    // dead afterwards; GetObjectType gives 0 for it.
    const HGDIOBJ before = picture.m_hObject;
    ASSERT_TRUE(button.MapTo3dColors(&picture));
    EXPECT_NE(picture.m_hObject, before);
    EXPECT_EQ(::GetObjectType(before), 0u) << "the old picture is deleted";
    CBitmapDC dc(picture);
    for (int x = 0; x < static_cast<int>(std::size(source)); ++x)
    {
        EXPECT_EQ(dc.GetPixel(x, 0), mapped[x]) << x;
        EXPECT_EQ(dc.GetPixel(x, 1), mapped[x]) << x;
    }
    CBitmap none;
    EXPECT_FALSE(button.MapTo3dColors(&none));
    EXPECT_FALSE(button.MapTo3dColors(nullptr));
}

TEST_F(HostedButtonTest, TheBorderFollowsStyleAndPushedInLook)
{
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const struct
    {
        EButtonStyle style;
        bool pushedIn;
        EButtonState value;
        COLORREF topLeft;
    } cases[] = {
        {kButtonStyleFlat, false, kButtonOn, face},
        {kButtonStyleBordered, false, kButtonOff, light},
        {kButtonStyleFlat, true, kButtonOn, dark},
    };
    auto& button = ShowButton();
    for (const auto& c : cases)
    {
        button.SetButtonStyle(c.pushedIn, c.style);
        button.SetValue(c.value);
        // The corner pixel belongs to the border. Bordered and off shows the highlight there; flat
        // and on shows the shadow only with the pushed-in look, otherwise the plain face.
        EXPECT_EQ(DrawnAt(button, {0, 0}), c.topLeft) << c.style << c.pushedIn;
    }
}

TEST_F(HostedButtonTest, ACopyLoadsWhatItsSourceOwnedAndOutlivesIt)
{
    auto& button = ShowButton();
    button.SetButtonStyle(false, kButtonStyleBare);
    // Taken while the source still exists; the last check uses it to show that the source really
    // had a picture to copy.
    const COLORREF drawn = DrawnAt(button, {10, 10});
    auto copy = std::make_unique<CHostedBitmapButton>(button);
    EXPECT_EQ(copy->GetLine(), nullptr) << "the copy is in no line";
    EXPECT_EQ(container.GetControl(0, kControlId), &button);
    CHostedBitmapButton assigned = button;
    // Replaces the bitmaps that the object got from its construction with those of the copy. Once
    // the line is deleted and the copy reset, each remaining button must rely on bitmaps of its
    // own.
    assigned = *copy;
    container.DeleteAll();
    EXPECT_FALSE(copy->IsEmpty());
    EXPECT_TRUE(assigned.LoadToolbarImage(::GetModuleHandleW(nullptr), IDB_HOSTED_BUTTON_OFF, IDB_HOSTED_BUTTON_ON));
    // Made after the toolbar images were loaded, so this copy covers a source that holds images as
    // well as bitmaps.
    CHostedBitmapButton withImages = assigned;
    copy.reset();
    EXPECT_FALSE(withImages.IsEmpty());
    EXPECT_FALSE(assigned.IsEmpty());
    EXPECT_NE(drawn, RGB(1, 2, 3));
}

// Sets the limits to 1 to 3 for each test and restores the defaults afterwards, because they are
// shared by all layer group buttons and would otherwise carry over into later tests.
class HostedLayerGroupTest : public CHostedFixture
{
protected:
    HostedLayerGroupTest() { CHostedLayerGroupButton::DefineGroupLimits(L"", 1, 3); }
    ~HostedLayerGroupTest() override
    {
        CHostedLayerGroupButton::DefineGroupLimits(L"", CHostedLayerGroupButton::kDefaultSmallestGroup,
                                                   CHostedLayerGroupButton::kDefaultLargestGroup);
    }
};

TEST_F(HostedLayerGroupTest, ClicksStepTheGroupRoundTheCycleAndTellEachStep)
{
    auto& button = AddLineWith<CHostedLayerGroupButton>(kControlLayerGroupButton, kButtonRect);
    std::string groups;
    for (int i = 0; i < 4; ++i)
    {
        user.Click(container, At(button));
        groups += std::to_string(button.GetGroup()) + " ";
    }
    // A left click steps up, and after the largest group comes -1 before the cycle begins again at
    // 1. A right click runs the other way, from -1 to 3 first, and tells a single click code, 2,
    // where the left button tells two.
    EXPECT_EQ(groups, "1 2 3 -1 ");
    EXPECT_EQ(Heard(), "click 4, click 6, change 1, click 4, click 6, change 2, click 4, click 6, change 3, "
                       "click 4, click 6, change -1");
    groups.clear();
    for (int i = 0; i < 4; ++i)
    {
        user.Click(container, At(button), EButton::Right);
        groups += std::to_string(button.GetGroup()) + " ";
    }
    EXPECT_EQ(groups, "3 2 1 -1 ");
    EXPECT_EQ(Heard(), "click 2, change 3, click 2, change 2, click 2, change 1, click 2, change -1");

    EXPECT_TRUE(button.SetGroup(-1));
    EXPECT_TRUE(button.SetGroup(3));
    // Outside the limits and not -1, so it is refused: the group stays 3, and as with the accepted
    // calls nothing is told.
    EXPECT_FALSE(button.SetGroup(4));
    EXPECT_EQ(button.GetGroup(), 3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(HostedLayerGroupTest, AGroupLeftOutsideNarrowedLimitsStepsOneAtATime)
{
    auto& button = AddLineWith<CHostedLayerGroupButton>(kControlLayerGroupButton, kButtonRect);
    const struct
    {
        int group;
        int smallest;
        int largest;
        const char* steps;
    } cases[] = {
        {3, 1, 2, "4 3 2 1 "}, // left, then right three times
        {1, 2, 3, "0 1 2 3 "}, // right, then left three times
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.steps);
        // Must come before the limits are narrowed, since SetGroup(3) would be refused under a
        // largest group of 2.
        EXPECT_TRUE(button.SetGroup(c.group));
        CHostedLayerGroupButton::DefineGroupLimits(L"", c.smallest, c.largest);
        // The first click leads away from the range and the others back. Group 3 above a limit of
        // 2 goes left to 4, then right through 3 and 2 to 1; group 1 below 2 goes right to 0, then
        // left up to 3. There is no jump to the range or to -1 on the way.
        const EButton first = c.group > c.largest ? EButton::Left : EButton::Right;
        const EButton then = first == EButton::Left ? EButton::Right : EButton::Left;
        std::string groups;
        for (int i = 0; i < 4; ++i)
        {
            user.Click(container, At(button), i == 0 ? first : then);
            groups += std::to_string(button.GetGroup()) + " ";
        }
        EXPECT_EQ(groups, c.steps);
        // Widens the limits again so that the next case can set its starting group.
        CHostedLayerGroupButton::DefineGroupLimits(L"", 1, 3);
    }
}

TEST_F(HostedLayerGroupTest, ALineDeletedWhileTheClickIsToldHearsNoChange)
{
    for (const EButton mouseButton : {EButton::Left, EButton::Right})
    {
        auto& button = AddLineWith<CHostedLayerGroupButton>(kControlLayerGroupButton, kButtonRect);
        Heard();
        onHeard = [&](UINT message, const SContainerNotify&, LPARAM value) {
            // The left button tells its release as 6 and the right as 2. Either way the line goes
            // while the button is still handling the click, and no change may follow.
            if (message == WM_CONTAINER_CLICK &&
                (value == ContainerClick::kLeftUp || value == ContainerClick::kRightUp))
                container.DeleteLine(0);
        };
        user.Click(container, At(button), mouseButton);
        EXPECT_EQ(Heard(), mouseButton == EButton::Left ? "click 4, click 6" : "click 2");
        EXPECT_EQ(container.GetLineCount(), 0);
        onHeard = nullptr;
    }
}

} // namespace
