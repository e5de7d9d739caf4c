/*
 * Puts slider buttons with one shared command id into a horizontal and a vertical toolbar and
 * checks layout, input, automation and saving. Buttons with the same id are twins: input on one
 * moves the other and tells the owner. Add configures a model and inserts it; the tests then work
 * on the button held by the bar and on its slider window. Expected messages are those since the
 * last TakeNotifications, so the order of steps matters.
 */
#include "numedit/sliders/ToolBarSliderButton.h"

#include "framework/CommonControls.h"
#include "framework/DeviceContext.h"
#include "framework/bars/ToolBar.h"
#include "tests/support/ControlTest.h"
#include "uia/SimpleServer.h"

#include <sstream>

namespace
{
constexpr UINT kZoom = 40;

class ToolBarSliderButtonTest : public CControlTest
{
protected:
    ToolBarSliderButtonTest()
    {
        row.Create(&parent, CBRS_ALIGN_TOP, 10);
        column.Create(&parent, CBRS_ALIGN_LEFT, 11);
    }

    CToolBarSliderButton& Add(CMFCToolBar& bar, const wchar_t* caption = nullptr, bool textFront = true)
    {
        // Only a template: InsertButton puts a copy into the bar, so the returned reference does
        // not point to this local. Range and value are set first so that the copy has them.
        CToolBarSliderButton model(kZoom, -1, caption);
        model.SetRange(0, 100);
        model.SetValue(3);
        model.SetTextFront(textFront);
        auto& button = static_cast<CToolBarSliderButton&>(bar.InsertButton(model));
        bar.DockPane(&parent, bar.GetCurrentAlignment(), &bar == &row ? CPoint(60, 10) : CPoint(10, 10));
        return button;
    }

    static CSliderCtrl& SliderOf(CMFCToolBarButton& button)
    {
        // The button must already have its slider window, because the result of the lookup is
        // dereferenced unchecked.
        return static_cast<CSliderCtrl&>(*CWnd::FromHandlePermanent(button.GetHwnd()));
    }

    // Reads an object's state from raw bytes; an exception from damaged bytes passes through to
    // the caller.
    static void Load(CObject& object, const std::string& bytes)
    {
        std::stringbuf stream(bytes);
        CArchive archive(stream, CArchive::load);
        object.Serialize(archive);
    }

    CMFCToolBar row, column;
};

TEST_F(ToolBarSliderButtonTest, TheSliderLiesAlongItsButton)
{
    CClientDC dc(&parent);
    // The extent depends on the selected font, so the parent's is selected before measuring.
    const auto font = dc.SelectObject(parent.GetFont());
    const int caption = dc.GetTextExtent(L"Zoom").cx + 4;
    // Along the bar a button is 152 long plus the caption. A caption in front moves the slider by
    // its length; behind, it only lengthens the button. In the column the same lengths run
    // downwards.
    const struct
    {
        CMFCToolBar& bar;
        const wchar_t* text;
        bool textFront;
        CSize button;
        CRect slider;
    } cases[] = {
        {row, nullptr, true, {152, 25}, {2, 2, 150, 25}},
        {row, L"Zoom", true, {152 + caption, 25}, {2 + caption, 2, 150 + caption, 25}},
        {row, L"Zoom", false, {152 + caption, 25}, {2, 2, 150, 25}},
        {column, L"Zoom", true, {25, 152 + caption}, {2, 2 + caption, 25, 150 + caption}},
    };
    for (const auto& c : cases)
    {
        CToolBarSliderButton& button = Add(c.bar, c.text, c.textFront);
        EXPECT_EQ(button.Rect().Size(), c.button);
        // Earlier cases leave their buttons in the bar, so places are taken relative to the new
        // button's corner.
        EXPECT_EQ(SliderOf(button).GetRectInParent(), c.slider + button.Rect().TopLeft());
        EXPECT_EQ((SliderOf(button).GetStyle() & TBS_VERT) != 0, &c.bar == &column);
    }
}

TEST_F(ToolBarSliderButtonTest, TheSliderIsStretchedAndHiddenWithItsButton)
{
    CToolBarSliderButton& button = Add(row);
    button.OnSize(100);
    EXPECT_EQ(SliderOf(button).GetRectInParent(), CRect(0, 1, 98, 24) + button.Rect().TopLeft());
    for (const bool visible : {false, true})
    {
        button.SetVisible(visible);
        // The button's rectangle follows the new visibility only once the layout is done again.
        row.AdjustLayout();
        EXPECT_EQ(SliderOf(button).IsWindowVisible() != FALSE, visible);
        EXPECT_EQ(button.Rect().Width(), visible ? 102 : 0);
    }
}

TEST_F(ToolBarSliderButtonTest, InputMovesTheTwinAndTellsTheOwnerOnce)
{
    CToolBarSliderButton& twin = Add(column);
    CSliderCtrl& slider = SliderOf(Add(row));
    // Each step starts from the value that the last one left. A click on the thumb tells the owner
    // even though the value stays 3, while wheel or key at the end, 0, says nothing. Dragging past
    // the right end gives 100 with one message, and the release gives another.
    const struct
    {
        std::function<void()> input;
        int value;
        const char* heard;
    } steps[] = {
        {[&] { user.Click(slider, slider.GetThumbRect().CenterPoint()); }, 3, "WM_COMMAND(0)"},
        {[&] { user.Wheel(-WHEEL_DELTA); }, 0, "WM_COMMAND(0)"},
        {[&] { user.Wheel(-WHEEL_DELTA); }, 0, ""},
        {[&] { user.Type(L"{Left}"); }, 0, ""},
        {[&] { user.Wheel(WHEEL_DELTA); }, 7, "WM_COMMAND(0)"},
        {[&] { user.Type(L"{Right}"); }, 8, "WM_COMMAND(0)"},
        {[&] { user.MoveTo(slider, slider.GetThumbRect().CenterPoint()); }, 8, ""},
        {[&] { user.Press(), user.MoveTo(slider, CPoint(300, 10)); }, 100, "WM_COMMAND(0)"},
        {[&] { user.Release(); }, 100, "WM_COMMAND(0)"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        step.input();
        EXPECT_EQ(twin.GetValue(), step.value);
        // The twin's stored value and its window's position are checked apart, since one could
        // change without the other.
        EXPECT_EQ(SliderOf(twin).GetPos(), step.value);
        EXPECT_EQ(parent.TakeNotifications(kZoom), step.heard);
    }
}

TEST_F(ToolBarSliderButtonTest, APositionSetByAutomationCountsAsInput)
{
    struct SElement : CUiaBaseWinSimpleServer
    {
        HWND UiaGetHwnd() override { return AfxGetMainWnd()->m_hWnd; }
    } element;
    // A client that has asked for an element is what switches automation on.
    constexpr LPARAM kUiaRootObjectId = -25;
    // Has to come before SetPos below, whose change is to count as input only once automation is
    // on.
    element.UiaOnGetObject(0, kUiaRootObjectId, &parent);

    CToolBarSliderButton& twin = Add(column);
    // No mouse or key is involved, yet the twin follows and the owner hears of it once.
    SliderOf(Add(row)).SetPos(60);
    EXPECT_EQ(twin.GetValue(), 60);
    EXPECT_EQ(parent.TakeNotifications(kZoom), "WM_COMMAND(0)");
}

TEST_F(ToolBarSliderButtonTest, SurvivesSavingAndLoading)
{
    CToolBarSliderButton& button = Add(row);
    button.SetRange(-5, 400);
    // Sets the value without a message, as the test expects none up to the end of the loading.
    button.SetValue(250, /*notify=*/FALSE);
    std::stringbuf stream;
    CArchive archive(stream, CArchive::store);
    row.Serialize(archive);
    const std::string saved = stream.str();
    // The last three are the range and value set above. The bytes are compared as they lie in
    // memory, so the order and size of the saved integers are fixed by this check.
    const int tail[] = {150, 0x50000010, -5, 400, 250};
    EXPECT_TRUE(saved.ends_with(std::string_view(reinterpret_cast<const char*>(tail), sizeof tail)));

    CToolBarSliderButton& twin = Add(column);
    std::string unknownClass = saved;
    // Falls inside the saved class name, so the class cannot be found.
    unknownClass[8] = 'X';
    for (const std::string& damaged : {saved.substr(0, saved.size() - 1), unknownClass, std::string(12, '\xFF')})
    {
        // A failed load must leave the bar as it was: the same button object in place, and the
        // twin still at 3.
        EXPECT_THROW(Load(row, damaged), CArchiveException);
        EXPECT_EQ(row.GetButton(0), &button);
        EXPECT_EQ(twin.GetValue(), 3);
    }

    Load(row, saved);
    // Loading makes a new button, so it is fetched from the bar again instead of through the old
    // reference.
    EXPECT_EQ(SliderOf(*row.GetButton(0)).GetPos(), 250);
    EXPECT_EQ(SliderOf(*row.GetButton(0)).GetRangeMin(), -5);
    // 250 is beyond the twin's own 0 to 100, so it must have taken over the range as well as the
    // value.
    EXPECT_EQ(SliderOf(twin).GetPos(), 250);
    EXPECT_EQ(parent.TakeNotifications(), "");

    row.DestroyWindow();
    // The column's button still answers for the id. When that is gone too, the result is -1.
    EXPECT_EQ(CToolBarSliderButton::GetPos(kZoom), 250);
    column.DestroyWindow();
    EXPECT_EQ(CToolBarSliderButton::GetPos(kZoom), -1);
}
} // namespace
