/*
 * Tests the colour dialog as a user meets it: Open starts it modally, the simulated user types,
 * drags and clicks, and the tests compare the fields, swatches, ring and hex code with one
 * another. A change in one part has to reach the others, and the hue field shows what the ring's
 * marker reads back, which may be one below the hue set. The dialog object outlives its window, so
 * the answer and the chosen colour can be checked after it closes. Saved custom colours, the
 * profile and the stack of droppers reach beyond one dialog, so the tests set them up or take them
 * down.
 */
#include "colour/dialog/NewColorDlg.h"

#include "colour/ColourIds.h"
#include "gdi/Color.h"
#include "tests/support/ControlTest.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Stands below the dialog in the stack of droppers and shows which picks get past it.
class CPickRecorder : public CColorDropper
{
public:
    void OnColorDropper(COLORREF colour, short) override { picks.push_back(colour); }
    std::vector<COLORREF> picks;
};

class NewColorDlgTest : public CControlTest
{
protected:
    // The saved colours are static and would carry over from one test to the next, so each test
    // starts with 16 white ones.
    NewColorDlgTest() { std::fill_n(CNewColorDlg::GetSavedCustomColors(), 16, kWhite); }

    CNewColorDlg& Open(COLORREF initial)
    {
        dialog.emplace(initial, 0, &parent);
        // DoModal returns only when the dialog closes, so it runs through user.Start while the
        // test goes on. The answer holds the result only after that.
        user.Start([this] { answer = dialog->DoModal(); });
        user.Settle();
        return *dialog;
    }

    // The id has to name a numeric field, because the result of the cast is dereferenced as it is.
    CQNumEdit& Field(int id) const { return *dynamic_cast<CQNumEdit*>(dialog->GetDlgItem(id)); }
    CColorSwatch& Swatch(int id) const { return *dynamic_cast<CColorSwatch*>(dialog->GetDlgItem(id)); }
    CWnd& Cell(int swatchId, int index) const { return *Swatch(swatchId).GetRadio(index); }

    /// "red green blue / hue saturation lightness hex", as the fields show them.
    CString Shown() const
    {
        CString shown;
        // The loop relies on the ids being consecutive, in the order red, green, blue, hue,
        // saturation, lightness. The slash is written in front of the hue.
        for (int id = IDC_COLOUR_DIALOG_RED; id <= IDC_COLOUR_DIALOG_LIGHTNESS; ++id)
            shown += CString::Formatted(id == IDC_COLOUR_DIALOG_HUE ? L"/ %d " : L"%d ", Field(id).GetValue());
        return shown + dialog->GetDlgItemText(IDC_COLOUR_DIALOG_HEX);
    }

    /// Puts the text into a field as the user would, replacing what was there.
    void TypeInto(int id, const wchar_t* text)
    {
        dialog->GotoDlgCtrl(dialog->GetDlgItem(id));
        user.Type(L"{Ctrl+A}");
        user.Type(text);
        // The keys arrive one by one, so the dialog passes through shorter values first: "300" is
        // 3, then 30. The checks are meant for the state after the last key.
        user.Settle();
    }

    COLORREF NewSwatchColour() const { return Swatch(IDC_COLOUR_DIALOG_NEW).GetRadio(0)->GetColor(); }

    // An optional, because a test may open several dialogs: emplace destroys the former object,
    // whose modal loop has to be over by then.
    std::optional<CNewColorDlg> dialog;
    INT_PTR answer = 0;
};

TEST_F(NewColorDlgTest, OpensWithTheInitialColourInEveryPart)
{
    Open(RGB(47, 111, 208));
    BYTE h = 0, s = 0, l = 0;
    RGB_to_HSL(47, 111, 208, &h, &s, &l);
    // The hue is read back from the ring's marker, a pixel on a circle whose radius follows the dialog's size, so
    // it may be the colour's hue or its neighbour below.
    const SColorWheel& wheel = dynamic_cast<CColorCtrl&>(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_RING)).GetWheel();
    // Takes the hue to the marker's pixel and back on the dialog's own wheel, which gives the
    // value that the hue field has to show at this size.
    const BYTE underMarker = wheel.PointToHue(wheel.HueToPoint(h));
    EXPECT_TRUE(underMarker == h || underMarker == h - 1) << int{underMarker};
    EXPECT_EQ(Shown(), CString::Formatted(L"47 111 208 / %d %d %d #2F6FD0", underMarker, s, l));
    EXPECT_EQ(NewSwatchColour(), RGB(47, 111, 208));
    EXPECT_EQ(Swatch(IDC_COLOUR_DIALOG_INITIAL).GetRadio(0)->GetColor(), RGB(47, 111, 208));
    EXPECT_EQ(CNewColorDlg::pActive, &*dialog);
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_COLOUR_DIALOG_LINK), BST_CHECKED);

    // The basic colours, row by row.
    const COLORREF rows[6][8] = {
        {0xFF0000, 0x400000, 0x800000, 0xC00000, 0xFF4040, 0xFF8080, 0xFFC0C0, 0x000000},
        {0xFFFF00, 0x404000, 0x808000, 0xC0C000, 0xFFFF40, 0xFFFF80, 0xFFFFC0, 0x202020},
        {0x00FF00, 0x004000, 0x008000, 0x00C000, 0x40FF40, 0x80FF80, 0xC0FFC0, 0x404040},
        {0x00FFFF, 0x004040, 0x008080, 0x00C0C0, 0x40FFFF, 0x80FFFF, 0xC0FFFF, 0x808080},
        {0x0000FF, 0x000040, 0x000080, 0x0000C0, 0x4040FF, 0x8080FF, 0xC0C0FF, 0xC0C0C0},
        {0xFF00FF, 0x400040, 0x800080, 0xC000C0, 0xFF40FF, 0xFF80FF, 0xFFC0FF, 0xFFFFFF},
    };
    for (int i = 0; i < 48; ++i)
    {
        // The table is written as 0xRRGGBB, while a COLORREF keeps red in the lowest byte, so the
        // channels are taken apart and passed to RGB. Cell 8 is row 1, column 0: 0xFFFF00, yellow.
        const COLORREF rgb = rows[i / 8][i % 8];
        EXPECT_EQ(Swatch(IDC_COLOUR_DIALOG_BASIC).GetRadio(i)->GetColor(), RGB(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF))
            << i;
    }
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    // Lets DoModal return, since the answer is written only then.
    user.Settle();
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(CNewColorDlg::pActive, nullptr);
}

TEST_F(NewColorDlgTest, AHexCodeOfSixDigitsSetsTheColour)
{
    const struct
    {
        const wchar_t* typed;
        COLORREF colour;
    } cases[] = {
        {L"#00ff80", RGB(0, 255, 128)}, {L"00FF80", RGB(0, 255, 128)}, {L"#00FF80", RGB(0, 255, 128)},
        {L"#0F8", RGB(1, 2, 3)},        {L"#00FF800", RGB(1, 2, 3)},   {L"0xFF80", RGB(1, 2, 3)},
        {L"#00FG80", RGB(1, 2, 3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.typed));
        Open(RGB(1, 2, 3));
        // Pasted whole: typed one by one, "#00FF800" would pass through a code of six digits.
        dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_COLOUR_DIALOG_HEX));
        dialog->SetDlgItemText(IDC_COLOUR_DIALOG_HEX, c.typed);
        user.Settle();
        // A valid code counts at once, before the field is left. Three digits, seven digits, an
        // "x" or a "G" leave the initial colour in place.
        EXPECT_EQ(dialog->GetColor(), c.colour);
        EXPECT_EQ(NewSwatchColour(), c.colour);
        EXPECT_EQ(Field(IDC_COLOUR_DIALOG_GREEN).GetValue(), GetGValue(c.colour));
        // Leaving the field writes a taken code in its one form.
        user.Type(L"{Tab}");
        // No valid code in the table gives the initial colour, so a changed colour means that the
        // code was taken. A refused text stays as it was typed.
        const bool taken = c.colour != RGB(1, 2, 3);
        EXPECT_EQ(dialog->GetDlgItemText(IDC_COLOUR_DIALOG_HEX), taken ? CString(L"#00FF80") : CString(c.typed));
        // Enter closes the dialog even with a refused text in the field, and the last valid colour
        // is the result.
        user.Type(L"{Enter}");
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(dialog->GetColor(), c.colour);
    }
}

TEST_F(NewColorDlgTest, TypedChannelsMoveEveryOtherPart)
{
    Open(RGB(0, 0, 0));
    // 300 is above the range of a channel and is limited to 255.
    TypeInto(IDC_COLOUR_DIALOG_RED, L"300");
    EXPECT_EQ(dialog->GetColor(), RGB(255, 0, 0));
    // The hue is read back from the ring's marker, where hue 0 reads as its neighbour 255.
    EXPECT_EQ(Shown(), L"255 0 0 / 255 255 128 #FF0000");
    EXPECT_EQ(NewSwatchColour(), RGB(255, 0, 0));

    TypeInto(IDC_COLOUR_DIALOG_HUE, L"85");
    // The colour is made from the typed hue 85 itself, and the field keeps 85 and not a neighbour
    // read from the marker.
    EXPECT_EQ(dialog->GetColor(), HSL_to_RGB(85, 255, 128));
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_HUE).GetValue(), 85);

    // A grey keeps the hue that the field shows, through edits of saturation and lightness.
    TypeInto(IDC_COLOUR_DIALOG_SATURATION, L"0");
    // At saturation 0 the colour is a grey, whose red, green and blue hold no hue. The dialog has
    // to remember 85 by other means.
    EXPECT_EQ(dialog->GetColor(), HSL_to_RGB(85, 0, 128));
    TypeInto(IDC_COLOUR_DIALOG_LIGHTNESS, L"40");
    EXPECT_EQ(dialog->GetColor(), HSL_to_RGB(85, 0, 40));
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_HUE).GetValue(), 85);
    // Raising the saturation again brings the remembered hue back into the colour, which a hue
    // worked out from the grey could not do.
    TypeInto(IDC_COLOUR_DIALOG_SATURATION, L"255");
    EXPECT_EQ(dialog->GetColor(), HSL_to_RGB(85, 255, 40));
    user.Type(L"{Esc}");
}

TEST_F(NewColorDlgTest, DraggingInTheSquareAndOnTheRingMovesTheFields)
{
    Open(RGB(255, 0, 0));
    auto& ring = dynamic_cast<CColorCtrl&>(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_RING));
    const SColorWheel& wheel = ring.GetWheel();
    // The drag starts where the marker of pure red stands, at saturation 255 and lightness 128.
    user.Drag(ring, wheel.SatLumToPoint(255, 128), wheel.SatLumToPoint(128, 64));
    user.Settle();
    // The expected levels are read from the marker and not taken as 128 and 64, because the marker
    // stands on a whole pixel and may read back as a neighbour.
    const auto [saturation, lightness] = wheel.PointToSatLum(ring.GetSquareMarker());
    EXPECT_EQ(dialog->GetColor(), ring.GetColor());
    EXPECT_EQ(NewSwatchColour(), ring.GetColor());
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_SATURATION).GetValue(), saturation);
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_LIGHTNESS).GetValue(), lightness);
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_RED).GetValue(), GetRValue(ring.GetColor()));

    user.Drag(ring, wheel.HueToPoint(0), wheel.HueToPoint(64));
    user.Settle();
    // Compared with the ring's own hue and not with 64, for the same reason.
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_HUE).GetValue(), ring.GetHue());
    EXPECT_EQ(dialog->GetColor(), ring.GetColor());
    EXPECT_EQ(dialog->GetDlgItemText(IDC_COLOUR_DIALOG_HEX),
              CString::Formatted(L"#%02X%02X%02X", GetRValue(ring.GetColor()), GetGValue(ring.GetColor()),
                                 GetBValue(ring.GetColor())));
    user.Type(L"{Esc}");
}

TEST_F(NewColorDlgTest, CellsSetTheColourButTheNewColourSwatchDoesNot)
{
    Open(RGB(10, 20, 30));
    user.Click(Cell(IDC_COLOUR_DIALOG_BASIC, 8)); // yellow
    EXPECT_EQ(dialog->GetColor(), RGB(255, 255, 0));
    EXPECT_EQ(dialog->GetDlgItemText(IDC_COLOUR_DIALOG_HEX), L"#FFFF00");
    // This swatch only shows the current colour, so the click has to leave the yellow alone.
    user.Click(Cell(IDC_COLOUR_DIALOG_NEW, 0));
    user.Settle();
    EXPECT_EQ(dialog->GetColor(), RGB(255, 255, 0));
    // The initial colour can be clicked like any cell, which takes the dialog back to where it
    // began.
    user.Click(Cell(IDC_COLOUR_DIALOG_INITIAL, 0));
    user.Settle();
    EXPECT_EQ(dialog->GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(NewSwatchColour(), RGB(10, 20, 30));
    user.Type(L"{Esc}");
}

TEST_F(NewColorDlgTest, CustomColoursAndTheLinkAreKeptOnOkOnly)
{
    Open(RGB(10, 20, 30));
    // Puts the current colour into the first custom cell, which is saved[0] after OK.
    user.Click(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_ADD_CUSTOM));
    user.MoveTo(Cell(IDC_COLOUR_DIALOG_BASIC, 0));
    // A right drag copies the red of basic cell 0 into custom cell 5 without making it the
    // dialog's colour.
    user.Press(EButton::Right);
    user.MoveTo(Cell(IDC_COLOUR_DIALOG_CUSTOM, 5));
    user.Release(EButton::Right);
    user.Settle();
    user.Click(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_LINK));
    user.Click(*dialog->GetDlgItem(IDOK));
    ASSERT_EQ(answer, IDOK);
    // The array is static, so this pointer still serves after the second dialog below.
    const COLORREF* saved = CNewColorDlg::GetSavedCustomColors();
    EXPECT_EQ(saved[0], RGB(10, 20, 30));
    EXPECT_EQ(saved[5], RGB(255, 0, 0));
    EXPECT_EQ(saved[1], kWhite);
    // The default passed here is 1, so a 0 shows that OK really wrote the link's state.
    EXPECT_EQ(app.GetProfileInt(L"ColorPalette", L"LinkedColors", 1), 0u);

    // Reopened, both are there and the link is off; what Cancel ends is not kept.
    Open(RGB(0, 0, 0));
    EXPECT_EQ(Swatch(IDC_COLOUR_DIALOG_CUSTOM).GetRadio(0)->GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(Swatch(IDC_COLOUR_DIALOG_CUSTOM).GetRadio(5)->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_COLOUR_DIALOG_LINK), BST_UNCHECKED);
    user.Click(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_ADD_CUSTOM));
    user.Click(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_LINK));
    user.Click(*dialog->GetDlgItem(IDCANCEL));
    ASSERT_EQ(answer, IDCANCEL);
    // The second dialog had black added and the link clicked again, but Cancel leaves both the
    // array and the profile as OK left them.
    EXPECT_EQ(saved[0], RGB(10, 20, 30));
    EXPECT_EQ(app.GetProfileInt(L"ColorPalette", L"LinkedColors", 1), 0u);
}

TEST_F(NewColorDlgTest, TheProfileCanShowTheFieldsInHexadecimal)
{
    // The mode is written before the dialog opens, so that the fields start with it: 171 is then
    // shown as AB.
    app.WriteProfileInt(L"ColorPalette", L"DisplayMode", 1);
    Open(RGB(171, 205, 239));
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_RED).GetMode(), kQneHexadecimal);
    EXPECT_EQ(Field(IDC_COLOUR_DIALOG_RED).GetWindowText(), L"AB");
    user.Click(*dialog->GetDlgItem(IDC_COLOUR_DIALOG_HELP));
    // An assertion, so that the next line has an entry 0 to read.
    ASSERT_EQ(app.helpRequests.size(), 1u);
    EXPECT_EQ(app.helpRequests[0], std::make_pair(DWORD_PTR{142172}, UINT{HELP_CONTEXT}));
    user.Type(L"{Esc}");
}

TEST_F(NewColorDlgTest, TheEyedropperPicksIntoTheOpenDialogOnly)
{
    CPickRecorder below;
    // Enabled before the dialog, so that the dialog's own dropper comes to lie on top of it.
    below.EnableColorDropper(true);
    Open(RGB(0, 0, 0));
    CColorDropper::SetActiveColor(RGB(0, 128, 255), 0, /*left=*/true);
    user.Settle();
    EXPECT_EQ(dialog->GetColor(), RGB(0, 128, 255));
    EXPECT_EQ(dialog->GetDlgItemText(IDC_COLOUR_DIALOG_HEX), L"#0080FF");
    user.Type(L"{Enter}");
    ASSERT_EQ(answer, IDOK);

    // The dialog object lives on, and the picks go to the dropper that was on top before it.
    CColorDropper::SetActiveColor(RGB(9, 9, 9), 0, /*left=*/true);
    // One entry only: the pick made while the dialog was open did not reach this dropper.
    EXPECT_EQ(below.picks, std::vector<COLORREF>{RGB(9, 9, 9)});
    EXPECT_EQ(dialog->GetColor(), RGB(0, 128, 255));
    // Leaves the shared stack empty for the tests that follow.
    below.EnableColorDropper(false);
    EXPECT_FALSE(CColorDropper::IsActive());
}
} // namespace
