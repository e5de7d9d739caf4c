#include "controls/combos/ComboWithDivider.h"
#include "controls/combos/CustComboBox.h"
#include "controls/combos/ListFilling.h"
#include "controls/combos/PretranslateComboBox.h"
#include "framework/DeviceContext.h"
#include "gallery/host/Diagnostics.h"
#include "gallery/host/MadeUpFonts.h"
#include "tests/support/ControlTest.h"
#include "xui/Metrics.h"

#include <algorithm>

namespace
{
constexpr UINT kId = 7;
constexpr CRect kPlace(20, 20, 220, 220);
constexpr DWORD kOwnerDrawn = WS_VISIBLE | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

template <class Text>
CString Joined(int count, Text textAt)
{
    CString all;
    for (int index = 0; index < count; ++index)
        all += L"|" + textAt(index);
    return all;
}

CString ItemsOf(const CComboBox& box)
{
    return Joined(box.GetCount(), [&](int index) { return box.GetLBText(index); });
}

/// The pixels of a row of 320 by 20 as the box draws it on white.
constexpr int kRowWidth = 320;

std::vector<COLORREF> DrawRow(CComboBox& box, int index, UINT state = 0, int height = 20)
{
    const CRect row(0, 0, kRowWidth, height);
    CClientDC screen(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, row.Width(), row.Height());
    CBitmapDC dc(bitmap);
    dc.FillSolidRect(row, RGB(255, 255, 255));
    DRAWITEMSTRUCT item{ODT_COMBOBOX, kId, static_cast<UINT>(index), ODA_DRAWENTIRE, state, box, dc, row, 0};
    box.DrawItem(&item);
    std::vector<COLORREF> pixels;
    for (int i = 0; i < row.Width() * row.Height(); ++i)
        pixels.push_back(dc.GetPixel(i % row.Width(), i / row.Width()));
    return pixels;
}

using ComboBoxesTest = CControlTest;

TEST_F(ComboBoxesTest, TheDividerBoxKeepsItsHeadAndSortsItsTail)
{
    for (const DWORD strings : {CBS_HASSTRINGS, 0L})
    {
        SCOPED_TRACE(strings);
        CWnd& item = parent.AddControl(WC_COMBOBOX, kId, kPlace, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | strings);
        for (const wchar_t* head : {L"z", L"y"})
            item.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(head));
        CComboWithDivider box;
        ASSERT_TRUE(box.SubclassDlgItem(kId, &parent));
        const auto items = [&] { return Joined(box.GetCount(), [&](int index) { return box.GetItemText(index); }); };
        const auto isRuledOff = [&](int index, UINT state = 0) {
            return DrawRow(box, index, state).back() == ::GetSysColor(COLOR_3DSHADOW);
        };
        EXPECT_FALSE(isRuledOff(1));

        for (const wchar_t* text : {L"b", L"a", L"C"})
            box.AddStringSorted(text);
        EXPECT_EQ(box.AddStringSorted(L"b"), 4);
        EXPECT_EQ(items(), L"|z|y|a|b|b|C");
        EXPECT_EQ(box.GetItemText(6), L"");
        EXPECT_TRUE(isRuledOff(1));
        EXPECT_FALSE(isRuledOff(0) || isRuledOff(1, ODS_COMBOBOXEDIT));

        box.ResetDynamicContent();
        EXPECT_EQ(items(), L"|z|y");
        box.SetDivider(9);
        EXPECT_EQ(box.GetDivider(), 1);
        box.ResetContent();
        EXPECT_EQ(box.AddStringSorted(L"a"), 0);
    }
}

TEST_F(ComboBoxesTest, DigitsReachTheBoxBeforeAnAccelerator)
{
    struct CTakesEveryKey : CWnd
    {
        BOOL PreTranslateMessage(MSG* message) override { return message->message == WM_KEYDOWN; }
    } palette;
    palette.Create(nullptr, L"", WS_VISIBLE, kPlace, &parent, 1);
    CPretranslateComboBox box;
    box.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 100, 100), &palette, kId);
    box.SetFocus();
    user.Type(L"0a9");
    EXPECT_EQ(box.GetWindowText(), L"09");
}

TEST(ListFillingTest, TheFirstCharacterDelimitsTheItems)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"|a||b", L"|kept|a||b"}, {L";a;b;", L"|kept|a|b"}, {L",x", L"|kept|x"}, {L"|", L"|kept"}, {L"", L"|kept"}};
    for (const auto& [text, expected] : cases)
    {
        std::vector<CAdapt<CString>> items{CString(L"kept")};
        BreakDelimitedString(text, items);
        EXPECT_EQ(Joined(static_cast<int>(items.size()), [&](int index) { return items[index].m_T; }), expected);
    }
}

TEST_F(ComboBoxesTest, FilledValuesFollowTheRowsOfASortedBox)
{
    CComboBox combo;
    combo.Create(CBS_DROPDOWNLIST | CBS_SORT, kPlace, &parent, kId);
    combo.AddString(L"old");
    std::vector<int> rows;
    FillComboFromString(&combo, L";b;a", /*setItemData=*/true, &rows);
    EXPECT_EQ(ItemsOf(combo), L"|a|b");
    EXPECT_EQ(rows, (std::vector{1, 0}));
    EXPECT_EQ(combo.GetItemData(0), 1u);

    CListBox list;
    list.Create(LBS_SORT, kPlace, &parent, kId + 1);
    const CString items[] = {L"d", L"c"};
    const int values[] = {40, 30};
    FillListboxItems(&list, items, 2, values, /*setItemData=*/false, &rows);
    EXPECT_EQ(rows, (std::vector{30, 40, 1, 0}));
    EXPECT_EQ(list.GetItemData(0), 0u);
    FillListboxFromString(&list, L"", /*setItemData=*/false, nullptr);
    EXPECT_EQ(list.GetCount(), 0);
}

class FontBoxTest : public CControlTest
{
protected:
    const std::vector<CMadeUpFonts::SFont> fonts = {
        {L"Quay", GREEK_CHARSET},
        {L"QUAY", ANSI_CHARSET},
        {L"@Quay"},
        {L"Dots", ANSI_CHARSET, RASTER_FONTTYPE, L"Western Europe"},
        {L"sCRIPT", ANSI_CHARSET, 0, L"Western"},
        {L"Scripted", RUSSIAN_CHARSET, DEVICE_FONTTYPE, L"Cyrillic"},
        {L"Harbour", BALTIC_CHARSET, TRUETYPE_FONTTYPE, L"Baltic"},
        {L"港 Гавань"},
    };
    const CMadeUpFonts installed{fonts};
};

TEST_F(FontBoxTest, ListsEachScalableFaceOnceWithItsFirstFont)
{
    CCustComboBox box;
    box.Create(kOwnerDrawn | CBS_DROPDOWN, kPlace, &parent, kId);
    EXPECT_EQ(ItemsOf(box), L"|Quay|Scripted|Harbour|港 Гавань");
    LOGFONT font{};
    EXPECT_EQ(box.GetSelFont(font), CB_ERR);
    box.SetCurSel(0);
    EXPECT_EQ(box.GetSelFont(font), 0);
    EXPECT_EQ(font.lfCharSet, GREEK_CHARSET);

    box.SkipVerticalFonts(false);
    box.FillFonts();
    EXPECT_EQ(ItemsOf(box), L"|Quay|@Quay|Scripted|Harbour|港 Гавань");
    EXPECT_TRUE(DrawRow(box, 4) != DrawRow(box, box.AddString(L"? ??????"))) << "a name keeps its own letters";
}

TEST_F(FontBoxTest, FreesOnlyItsOwnRecordsAndOutlivesItsWindowsReports)
{
    parent.AddControl(WC_COMBOBOX, kId, kPlace, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    auto box = std::make_unique<CCustComboBox>();
    ASSERT_TRUE(box->SubclassDlgItem(kId, &parent));
    LOGFONT hosts{};
    const int added = box->AddString(L"Added by the host");
    box->SetItemData(added, reinterpret_cast<DWORD_PTR>(&hosts));
    box->SetCurSel(added);
    LOGFONT font{};
    font.lfHeight = 7;
    EXPECT_EQ(box->GetSelFont(font), added);
    EXPECT_EQ(font.lfHeight, 7);
    box->FillFonts();
    EXPECT_EQ(ItemsOf(*box), L"|Quay|Scripted|Harbour|港 Гавань");

    // Detached, the window reports the end of its items to no object.
    const HWND window = box->UnsubclassWindow();
    box.reset();
    ::DestroyWindow(window);
    EXPECT_TRUE(IsHeapSound());
}

TEST_F(FontBoxTest, AScriptBoxStaysOneWhenItDropsDown)
{
    CCustComboBox box(CCustComboBox::kScripts);
    box.Create(kOwnerDrawn | CBS_DROPDOWNLIST, kPlace, &parent, kId);
    EXPECT_EQ(box.GetCurSel(), 0);
    box.SetCurSel(1);
    box.ShowDropDown();
    EXPECT_EQ(ItemsOf(box), L"|Western Europe|Cyrillic");
    EXPECT_EQ(box.GetCurSel(), 1);
    box.ShowDropDown(FALSE);

    box.SetNormalColors(RGB(0, 128, 0), RGB(0, 0, 0));
    EXPECT_EQ(std::ranges::count(DrawRow(box, -1), RGB(0, 128, 0)), 320 * 20);
}

TEST_F(FontBoxTest, TypingCompletesAFaceAndEnterChoosesIt)
{
    const struct
    {
        const wchar_t* keys;
        const wchar_t* text;
        DWORD selection;
    } cases[] = {
        {L"ha", L"Harbour", MAKELONG(2, 7)},          {L"ha{Backspace}", L"Ha", MAKELONG(2, 2)},
        {L"ha{Delete}r", L"Harbour", MAKELONG(3, 7)}, {L"hax", L"Hax", MAKELONG(3, 3)},
        {L"xz{Left}y", L"xyz", MAKELONG(2, 2)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.keys).ToUtf8());
        CCustComboBox box;
        box.Create(kOwnerDrawn | CBS_DROPDOWN, kPlace, &parent, kId);
        box.SetFocus();
        user.Type(c.keys);
        EXPECT_EQ(box.GetWindowText(), c.text);
        EXPECT_EQ(box.GetEditSel(), c.selection);
    }

    CCustComboBox box;
    box.Create(kOwnerDrawn | CBS_DROPDOWN, kPlace, &parent, kId);
    box.SetFocus();
    int choices = 0;
    parent.onNotification = [&](const SNotification& n) {
        choices += n.message == WM_COMMAND && n.wParam == MAKEWPARAM(kId, CBN_SELENDOK) && n.lParam == 0;
        return std::nullopt;
    };
    for (const wchar_t* keys : {L"sc{Enter}", L"{End}xx{Enter}"})
    {
        user.Type(keys);
        EXPECT_EQ(box.GetCurSel(), 1);
        EXPECT_EQ(box.GetWindowText(), L"Scripted");
        EXPECT_EQ(std::exchange(choices, 0), 1);
    }
    parent.onNotification = nullptr;

    box.SetEditSel(0, -1);
    ::SetFocus(nullptr);
    EXPECT_EQ(box.GetEditSel(), 0u) << "nothing stays highlighted without the focus";
}

TEST_F(FontBoxTest, TheListOpensWideOnTheTypedFaceAndReportsWhatIsHighlighted)
{
    CCustComboBox box;
    box.Create(kOwnerDrawn | CBS_DROPDOWN, kPlace, &parent, kId);
    box.SetFocus();
    box.SetWindowText(L"harb");
    std::optional<WPARAM> highlighted;
    parent.onNotification = [&](const SNotification& n) {
        if (n.message == WM_CUSTCOMBO_HIGHLIGHT)
            highlighted = n.wParam;
        return std::nullopt;
    };
    user.Type(L"{F4}");
    // The type mark, the gaps beside the names and the names' least column keep their pixels; the samples' column
    // grows with the screen, as their font does.
    const int leastWidth = ::GetSystemMetrics(SM_CXVSCROLL) + 15 + 5 + 150 + 5 + XUIScale(150);
    EXPECT_EQ(box.SendMessage(CB_GETDROPPEDWIDTH), leastWidth);
    EXPECT_TRUE(user.WaitUntil([&] { return highlighted == 2u; }));
    user.Type(L"{Down}");
    EXPECT_TRUE(user.WaitUntil([&] { return highlighted == 3u; }));
    box.ShowDropDown(FALSE);
    parent.onNotification = nullptr;

    constexpr COLORREF kMarkColour = RGB(0x2F, 0x6F, 0xD0);
    box.SetHilightColors(RGB(200, 0, 0), RGB(0, 0, 0));
    const std::vector<COLORREF> row = DrawRow(box, 0, ODS_SELECTED);
    EXPECT_EQ(row.front(), RGB(200, 0, 0));
    EXPECT_GT(std::ranges::count(row, kMarkColour), 0);
    // The mark stays as far below the top of a taller row.
    const auto firstMarkRow = [&](int height) {
        const std::vector<COLORREF> pixels = DrawRow(box, 0, ODS_SELECTED, height);
        return (std::ranges::find(pixels, kMarkColour) - pixels.begin()) / kRowWidth;
    };
    EXPECT_EQ(firstMarkRow(40), firstMarkRow(20));

    CFont large;
    large.CreatePointFont(600, L"Tahoma");
    box.SetFont(&large);
    box.ShowDropDown();
    EXPECT_GT(box.SendMessage(CB_GETDROPPEDWIDTH), leastWidth);
    box.DestroyWindow();
}
} // namespace
