/*
 * Opens the modal dialog that saves a preset on a sample effect's parameters, works it through
 * clicks and keys, and checks the flags, texts, registry entries and message boxes that result.
 * Open() starts DoModal() through the simulated user and returns while the dialog is still up; the
 * result reaches `answer` when the dialog closes. Ticks act on the shared `glow` parameters at
 * once, so they survive Cancel and the next dialog sees them. Flags and registry values that a
 * dialog should start from must therefore be set before it opens, and one dialog must be closed
 * before the next is built.
 */
#include "preview/DlgSavePreset.h"

#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedStatic.h"
#include "containers/tree/TreeViewContainer.h"
#include "frame/FrameIds.h"
#include "frame/TeskResourceManager.h"
#include "frame/dialogs/OptionalWarning.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleResources.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "tests/support/ControlTest.h"

#include <optional>

namespace
{
/// Lets the test reach the tree.
class CSavePresetUnderTest : public CDlgSavePreset
{
public:
    using CDlgSavePreset::CDlgSavePreset;
    using CDlgSavePreset::m_pTree;
};

constexpr const wchar_t* kTextsSection = L"ScriptSettings";
constexpr const wchar_t* kPlacementSection = L"GeneratePreset";

// The ids of the sample effect's parameters.
constexpr int kRadius = 1;
constexpr int kKeepColours = 2;
constexpr int kLight = 3;
// Ids count within one repository. This one and kStrength belong to the light's own, so their 1
// and 2 do not clash with kRadius and kKeepColours.
constexpr int kAngle = 1;
constexpr int kStrength = 2;
constexpr int kStops = 4;
constexpr int kSeed = 5;
constexpr int kTexture = 6;
constexpr int kHiddenGroup = 7;
constexpr int kMask = 8;

/// A glow effect's parameters: two values, a light with two of its own, a list of two stops, a value that the
/// tree does not offer, a picture, a group that the user never sees, an empty value and the dialog's state.
CComPtr<CSampleRepository> MakeGlowParameters()
{
    CComPtr<CSampleRepository> glow = CSampleHost::MakeCommandRepository();
    glow->Name(L"Soft Glow", L"SoftGlow");
    glow->Define(kRadius, 12).Name(kRadius, L"Radius", L"Glow\\Radius");
    glow->Define(kKeepColours, true).Name(kKeepColours, L"Keep Colours", L"KeepColours");
    // Both names have a backslash, and the light's line in the tree shows just the part after it,
    // "Light". Radius and Stops keep the "Glow\" in their script text.
    glow->Sub(kLight).Name(L"Effect\\Light", L"Glow\\Light");
    glow->Sub(kLight).Define(kAngle, 45).Name(kAngle, L"Angle", L"Angle");
    glow->Sub(kLight).Define(kStrength, 70).Name(kStrength, L"Strength", L"Strength");
    glow->List(kStops);
    glow->Name(kStops, L"Stops", L"Glow\\Stops");
    glow->List(kStops).Add(0, L"Start").Add(100, L"End");
    // The seed is a visible value like the others; ShowInPresets() alone keeps it out of the tree.
    glow->Define(kSeed, 3).Name(kSeed, L"Seed", L"Seed").ShowInPresets(kSeed, false);
    glow->Define(kTexture, SSampleObject{L"paper"}).Name(kTexture, L"Texture", L"Texture");
    glow->Sub(kHiddenGroup).Define(1, 5).Name(1, L"Cache", L"Cache");
    // Clearing this flag hides the group and the value inside it, so neither gets a line.
    glow->Flag(kHiddenGroup, parameter_flag::kShownGroup, false);
    // An empty value still gets a line, with None as its text.
    glow->Define(kMask, {}).Name(kMask, L"Mask", L"Mask");
    return glow;
}

class DlgSavePresetTest : public CControlTest
{
protected:
    DlgSavePresetTest()
    {
        // The registry is the machine's: the tests start from nothing stored.
        for (const wchar_t* name : {L"Author", L"Copyright"})
            host.Registry()->SetString(kTextsSection, name, L"");
        host.Registry()->SetInt(kPlacementSection, L"Expanded", 0);
    }

    // Can be called repeatedly in a test, since emplace() destroys the previous dialog and builds
    // a new one. DoModal() does not return until the dialog closes, which is why it is handed to
    // the simulated user instead of being called here.
    void Open(IRegistry* registry, bool scriptNames = true)
    {
        dialog.emplace(glow, registry, context, command, &parent);
        dialog->ShowScriptName(scriptNames);
        user.Start([this] { answer = dialog->DoModal(); });
        user.Settle();
        ASSERT_TRUE(dialog->m_hWnd);
    }
    void Expand()
    {
        // The button toggles, so a click on an expanded dialog would fold the tree away again.
        if (!Tree().IsWindowVisible())
            user.Click(*dialog->GetDlgItem(IDC_SAVE_PRESET_MORE));
    }
    CTreeViewContainer& Tree() const { return *dialog->m_pTree; }
    // The node must exist and have a button of this type in its check control.
    CHostedBitmapButton& Check(int node) const
    {
        return *dynamic_cast<CHostedBitmapButton*>(Tree().GetControl(node, CDlgSavePreset::kCheckControl));
    }
    CString ValueText(int node) const
    {
        return dynamic_cast<CHostedStatic*>(Tree().GetControl(node, CDlgSavePreset::kValueControl))->GetText();
    }
    /// In the tree's client coordinates.
    CRect ControlRect(int node, int control) const
    {
        CRect rect;
        EXPECT_TRUE(Tree().GetControlRect(node, control, rect));
        return rect;
    }
    void ClickCheck(int node) { user.Click(Tree(), ControlRect(node, CDlgSavePreset::kCheckControl).CenterPoint()); }
    bool InPreset(IParameterValue* value) const { return value->HasFlag(parameter_flag::kInPreset); }
    CComPtr<IParameterValue> Value(CSampleRepository& repository, int id) const
    {
        CComPtr<IParameterValue> value;
        repository.GetValue(id, &value);
        return value;
    }
    // Selects the old text first, so that the keys replace what the registry or the initial name
    // put into the field.
    void TypeInto(int id, const wchar_t* keys)
    {
        user.Click(*dialog->GetDlgItem(id));
        user.Type(L"{Ctrl+A}");
        user.Type(keys);
    }

    CComPtr<CSampleRepository> glow = MakeGlowParameters();
    CComPtr<CSampleContext> context = new CSampleContext;
    CComPtr<CSamplePresetCommand> command = new CSamplePresetCommand(L"glow", L"C:\\Presets\\", L"");
    // Declared after the objects it is built from and so destroyed before them.
    std::optional<CSavePresetUnderTest> dialog;
    // Open() does not reset this, so an earlier dialog's result stays until the new one closes.
    INT_PTR answer = 0;
};

TEST_F(DlgSavePresetTest, TheTreeOffersWhatAPresetCanHoldWithItsTicks)
{
    // The light is left out, and so is the list's second stop.
    glow->Flag(kLight, parameter_flag::kInPreset, false);
    glow->List(kStops).Item(1)->SetFlag(parameter_flag::kInPreset, false);
    Open(host.Registry());

    // One row for each line of the tree, in order; the other tests use these row numbers as node
    // numbers. Just the light's own flag was cleared, yet Angle and Strength are expected unticked
    // and disabled with it. A list behaves otherwise: Stops stays ticked and its items enabled
    // while one of them is out.
    const struct
    {
        const wchar_t* name;
        int level;
        int icon;
        const wchar_t* text;
        bool ticked;
        bool enabled;
    } lines[] = {
        {L"Soft Glow", 0, IDB_PRESET_NODE_REPOSITORY, L"SoftGlow", true, true},
        {L"Radius", 1, IDB_PRESET_NODE_VALUE, L"Glow\\Radius: 12", true, true},
        {L"Keep Colours", 1, IDB_PRESET_NODE_VALUE, L"KeepColours: On", true, true},
        {L"Light", 1, IDB_PRESET_NODE_REPOSITORY, L"Light", false, true},
        {L"Angle", 2, IDB_PRESET_NODE_VALUE, L"Angle: 45", false, false},
        {L"Strength", 2, IDB_PRESET_NODE_VALUE, L"Strength: 70", false, false},
        {L"Stops", 1, IDB_PRESET_NODE_LIST, L"Glow\\Stops", true, true},
        {L"Start", 2, IDB_PRESET_NODE_VALUE, L"Glow\\Stops[0]: 0", true, true},
        {L"End", 2, IDB_PRESET_NODE_VALUE, L"Glow\\Stops[1]: 100", false, true},
        {L"Texture", 1, IDB_PRESET_NODE_VALUE, L"Texture: (object)", true, true},
        {L"Mask", 1, IDB_PRESET_NODE_VALUE, L"Mask: None", true, true},
    };
    ASSERT_EQ(Tree().GetNodeCount(CTreeViewContainer::kAllNodes, 0), static_cast<int>(std::size(lines)))
        << "neither the seed, nor the hidden group, nor the dialog's state is offered";
    for (int node = 0; node < static_cast<int>(std::size(lines)); ++node)
    {
        const auto& line = lines[node];
        SCOPED_TRACE(line.name);
        EXPECT_EQ(Tree().GetNode(node)->strText, line.name);
        EXPECT_EQ(Tree().GetNode(node)->nLevel, line.level);
        EXPECT_EQ(Tree().GetNode(node)->nIconID, line.icon);
        EXPECT_EQ(ValueText(node), line.text);
        // The button's values run against intuition: kButtonOff is the ticked state, which means
        // in the preset, and kButtonOn means left out.
        EXPECT_EQ(Check(node).GetValue(), line.ticked ? kButtonOff : kButtonOn);
        EXPECT_EQ(Check(node).IsEnabled(), line.enabled);
    }
    EXPECT_EQ(Tree().MementoFromLine(1), reinterpret_cast<std::uint64_t>(Value(*glow, kRadius).p));
    // The modal loop has to end before the next Open() destroys this dialog object.
    user.Type(L"{Esc}");

    // Without script names a value shows its text alone, a group nothing.
    Open(host.Registry(), /*scriptNames=*/false);
    EXPECT_EQ(ValueText(0), L"");
    EXPECT_EQ(ValueText(1), L"12");
    EXPECT_EQ(ValueText(9), L"(object)");
    user.Type(L"{Esc}");
}

TEST_F(DlgSavePresetTest, ATickGoesToEverythingBelowItListItemsToo)
{
    Open(host.Registry());
    Expand();
    CSampleRepository::CList& stops = glow->List(kStops);

    ClickCheck(0); // the whole effect out
    // Nodes 1 to 9 are the lines from Radius to Texture, at both levels below the effect.
    for (int node = 1; node < 10; ++node)
    {
        EXPECT_EQ(Check(node).GetValue(), kButtonOn) << node;
        EXPECT_FALSE(Check(node).IsEnabled()) << node;
    }
    EXPECT_FALSE(InPreset(Value(*glow, kRadius)));
    EXPECT_FALSE(InPreset(Value(glow->Sub(kLight), kAngle))) << "through the sub-repository";
    EXPECT_FALSE(InPreset(stops.Item(0))) << "the list's items follow their buttons";
    EXPECT_FALSE(InPreset(stops.Item(1)));

    ClickCheck(0); // and in again
    for (int node = 1; node < 10; ++node)
        EXPECT_EQ(Check(node).GetValue(), kButtonOff) << node;
    EXPECT_TRUE(InPreset(Value(glow->Sub(kLight), kStrength)));
    EXPECT_TRUE(InPreset(stops.Item(1)));

    // Node 8 is the stop "End", which is item 1 of the list, and node 7 is "Start", item 0.
    ClickCheck(8); // one item out: the list and its other item stay in
    EXPECT_FALSE(InPreset(stops.Item(1)));
    EXPECT_TRUE(InPreset(stops.Item(0)));
    EXPECT_EQ(Check(7).GetValue(), kButtonOff);
    user.Type(L" "); // the space bar turns the button that has the focus back, and its flag with it
    EXPECT_EQ(Check(8).GetValue(), kButtonOff);
    EXPECT_TRUE(InPreset(stops.Item(1)));
    // Out once more, so that the check after Cancel has a changed flag to find.
    ClickCheck(8);

    // No node can be selected.
    const CRect valueText = ControlRect(1, CDlgSavePreset::kValueControl);
    // Eight pixels left of the value text, so that the click lands on the node's line and not on
    // that control.
    user.Click(Tree(), CPoint(valueText.left - 8, valueText.CenterPoint().y));
    EXPECT_EQ(Tree().GetSelectedNodeCount(), 0);
    user.Type(L"{Esc}");
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_FALSE(InPreset(stops.Item(1))) << "Cancel undoes no tick";
}

TEST_F(DlgSavePresetTest, OkRefusesANameOrTextsThatCannotBeSaved)
{
    // An apostrophe is refused in the author but accepted in the name, as the last row shows.
    // Reserved names are matched without regard to case. For message 1 the test wants exactly one
    // box and leaves its text open.
    const struct
    {
        const wchar_t* name;
        const wchar_t* author;
        UINT message; ///< 0: saved
    } cases[] = {
        {L"Dusk", L"Ann O'Hara", IDS_SAVE_PRESET_APOSTROPHE},
        {L"dEfAuLt", L"", IDS_SAVE_PRESET_RESERVED_NAME},
        {L"last used", L"", IDS_SAVE_PRESET_RESERVED_NAME},
        {L"Dusk/Dawn", L"", 1}, // the name checker's own message
        {L"Captain's Dusk", L"Ann", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open(host.Registry());
        Expand();
        TypeInto(IDC_SAVE_PRESET_NAME, c.name);
        TypeInto(IDC_SAVE_PRESET_AUTHOR, c.author);
        // Only boxes raised by the OK click are to be counted.
        app.messageBoxes.clear();
        user.Click(*dialog->GetDlgItem(IDOK));
        if (c.message == 0)
        {
            EXPECT_EQ(answer, IDOK);
            EXPECT_EQ(dialog->m_strName, c.name);
            EXPECT_TRUE(app.messageBoxes.empty());
            // OK has closed this dialog, so the checks for one that stays open do not apply.
            continue;
        }
        ASSERT_EQ(app.messageBoxes.size(), 1u);
        if (c.message != 1)
        {
            const CTeskResourceManager resources(kControlsModule);
            CString expected = LoadControlsString(c.message);
            // The reserved-name text has a place for the name, filled with it exactly as typed,
            // capitals included.
            if (c.message == IDS_SAVE_PRESET_RESERVED_NAME)
                expected = CString::Formatted(expected, c.name);
            EXPECT_EQ(app.messageBoxes[0], expected);
        }
        EXPECT_TRUE(dialog->IsWindowVisible()) << "the dialog stays open";
        // Closes the refused dialog, so that the next case can build its own.
        user.Type(L"{Esc}");
    }
}

TEST_F(DlgSavePresetTest, APresetWithNothingTickedIsRefused)
{
    Open(host.Registry());
    Expand();
    ClickCheck(0);
    TypeInto(IDC_SAVE_PRESET_NAME, L"Nothing");
    app.messageBoxes.clear();
    user.Click(*dialog->GetDlgItem(IDOK));
    ASSERT_EQ(app.messageBoxes.size(), 1u);
    {
        const CTeskResourceManager resources(kControlsModule);
        EXPECT_EQ(app.messageBoxes[0], LoadControlsString(IDS_SAVE_PRESET_NOTHING_INCLUDED));
    }
    // One value is enough, even when the command cannot tell the preset's path.
    command->failPresetPath = true;
    // The dialog is still open and keeps its name. Node 0 puts everything back in, then 1 and 2
    // take Radius and Keep Colours out, so OK has to accept a preset that holds part of the
    // effect.
    ClickCheck(0);
    ClickCheck(1);
    ClickCheck(2);
    app.messageBoxes.clear();
    user.Click(*dialog->GetDlgItem(IDOK));
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(app.messageBoxes.empty());
}

TEST_F(DlgSavePresetTest, TheRegistryKeepsAuthorCopyrightAndSizeOnlyAfterOk)
{
    Open(host.Registry());
    // Measured while folded, as the reference for the larger height after Expand().
    const int collapsed = dialog->GetWindowRect().Height();
    EXPECT_FALSE(Tree().IsWindowVisible());
    EXPECT_FALSE(Tree().IsWindowEnabled()) << "the tab order passes a folded tree by";
    Expand();
    EXPECT_GT(dialog->GetWindowRect().Height(), collapsed);
    TypeInto(IDC_SAVE_PRESET_NAME, L"Dusk");
    TypeInto(IDC_SAVE_PRESET_AUTHOR, L"Ann");
    TypeInto(IDC_SAVE_PRESET_COPYRIGHT, L"2026 Ann");
    user.Click(*dialog->GetDlgItem(IDOK));
    ASSERT_EQ(answer, IDOK);
    // The defaults "?" and -1 differ from the expected values, so an entry that was never written
    // fails the check.
    EXPECT_EQ(host.Registry()->GetString(kTextsSection, L"Author", L"?"), L"Ann");
    EXPECT_EQ(host.Registry()->GetString(kTextsSection, L"Copyright", L"?"), L"2026 Ann");
    EXPECT_EQ(host.Registry()->GetInt(kPlacementSection, L"Expanded", -1), 1);

    Open(host.Registry());
    EXPECT_TRUE(Tree().IsWindowVisible());
    EXPECT_EQ(dialog->m_strAuthor, L"Ann");
    EXPECT_EQ(dialog->GetDlgItemText(IDC_SAVE_PRESET_COPYRIGHT), L"2026 Ann");
    // Cancel stores nothing.
    user.Click(*dialog->GetDlgItem(IDC_SAVE_PRESET_MORE));
    TypeInto(IDC_SAVE_PRESET_NAME, L"Dusk");
    user.Type(L"{Esc}");
    // The tree was folded before Esc; had Cancel stored the state, this would read 0.
    EXPECT_EQ(host.Registry()->GetInt(kPlacementSection, L"Expanded", -1), 1);
}

TEST_F(DlgSavePresetTest, WithoutARegistryItStartsEmptyAndFoldedAndSavesNothing)
{
    // An author is stored on purpose: a dialog without a registry must neither show it at the
    // start nor overwrite it on OK.
    host.Registry()->SetString(kTextsSection, L"Author", L"Ann");
    dialog.emplace(glow, nullptr, context, command, &parent);
    // Has to be set between construction and DoModal(), which is why this test does not go through
    // Open().
    dialog->m_strInitialName = L"Dawn";
    user.Start([this] { answer = dialog->DoModal(); });
    user.Settle();
    ASSERT_TRUE(dialog->m_hWnd);
    EXPECT_EQ(dialog->m_strAuthor, L"");
    EXPECT_FALSE(Tree().IsWindowVisible());
    EXPECT_EQ(dialog->GetDlgItemText(IDC_SAVE_PRESET_NAME), L"Dawn");
    Expand();
    TypeInto(IDC_SAVE_PRESET_AUTHOR, L"Bo");
    user.Click(*dialog->GetDlgItem(IDOK));
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog->m_strName, L"Dawn");
    EXPECT_EQ(dialog->m_strAuthor, L"Bo");
    EXPECT_EQ(host.Registry()->GetString(kTextsSection, L"Author", L"?"), L"Ann");
}

/// Makes a material that holds its own pattern at the id.
void DefineMaterial(CSampleRepository& repository, int id)
{
    CSampleRepository& material = repository.Sub(id).Name(L"Fill", L"Fill");
    // Define() returns the repository it was called on, so the inner group lies inside the
    // material and not beside it.
    material.Define(1955, CString(L"Material")).Sub(1).Define(2, CString(L"Bricks"));
}

TEST_F(DlgSavePresetTest, MaterialsWithTheirOwnPatternAreAskedAboutOnceALevel)
{
    constexpr int kSwitch = 41;
    host.Preferences().Sub(preference::kWarnings).Define(kSwitch, true);
    // The row ties the warning to the switch set to true in the preferences just above, and asks
    // with Yes and No buttons.
    COptionalWarning::SWarningInfo row{static_cast<EWarnType>(CDlgSavePreset::kImmediatePatternWarning),
                                       IDS_SAVE_PRESET_CHECK_TIP,
                                       0,
                                       kSwitch,
                                       MB_YESNO,
                                       IDNO,
                                       false};
    const COptionalWarning registration(&row, 1);
    // The static pointer would otherwise still lead to this test's local row after the test.
    // Locals are destroyed in reverse order, so it is cleared while the row still exists.
    const TScopeExit forget([] { COptionalWarning::sm_pWarnings = nullptr; });
    // Three materials on two levels: ids 10 and 11 in the effect and one in the light. One
    // question a level makes two, not three.
    DefineMaterial(*glow, 10);
    DefineMaterial(*glow, 11);
    DefineMaterial(glow->Sub(kLight), 10);

    // The light, whose id comes first, is asked first and answered No; the effect's level Yes.
    dialog.emplace(glow, host.Registry(), context, command, &parent);
    // The questions have to be answered before the dialog can be looked at, and Open() leaves no
    // room for that.
    user.Start([this] { answer = dialog->DoModal(); });
    const wchar_t* const answers[] = {L"n", L"y"};
    int asked = 0;
    // A question is recognised by its "do not show" control. After each answer the active window
    // is fetched again, and the loop ends at the first one without that control.
    for (CWnd* popup = CWnd::FromHandle(::GetActiveWindow()); popup && popup->GetDlgItem(IDC_WARNING_DO_NOT_SHOW);
         popup = CWnd::FromHandle(::GetActiveWindow()))
    {
        // Also keeps the index inside the two prepared answers.
        ASSERT_LT(asked, 2) << "asked more than once a level";
        user.Type(answers[asked++]);
    }
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(dialog->m_hWnd);
    // Yes takes both materials of the effect's level out with one answer; No leaves the light's
    // in.
    EXPECT_FALSE(InPreset(Value(*glow, 10)));
    EXPECT_FALSE(InPreset(Value(*glow, 11)));
    EXPECT_TRUE(InPreset(Value(glow->Sub(kLight), 10)));
    user.Type(L"{Esc}");
}
} // namespace
