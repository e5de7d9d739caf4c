/*
 * Drives an effect dialog's preset box and its delete and save buttons, against real preset files
 * in a temporary folder. The fixture builds a sample effect that reads and writes those files, and
 * Open puts a dialog on top of it. Picks and clicks go in as window messages or simulated input;
 * results are read from the box, the effect's levels, the files and the effect's log of preset
 * calls. Files are written before the dialog opens, so that its list holds them. Saving runs a
 * second dialog in a nested message loop, so those tests start it and carry on while it waits.
 */
#include "frame/dialogs/OptionalWarning.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "resources/picker/PickerIds.h"
#include "tests/support/ControlTest.h"

#include <filesystem>

namespace
{
constexpr EWarnType kDeleteWarning{3};
// Used both as the key of the warning preference and in the warning row, so the two places must
// agree.
constexpr int kDeleteSwitch = 41;

/// An effect dialog with its presets box in reach.
class CPresetsDialog : public CDlgWithZoomPreview
{
public:
    CPresetsDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, true, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

    CComboForPresetResources& Box() { return m_cboPresets; }
    CString Chosen()
    {
        // GetCurSel gives -1 when nothing is chosen, and the label then stays empty.
        CString label;
        if (m_cboPresets.GetCurSel() >= 0)
            m_cboPresets.GetLBText(m_cboPresets.GetCurSel(), label);
        return label;
    }
    int Find(CString label)
    {
        // Stays -1 when the name is not in the collection, which the tests read as "not listed".
        int index = -1;
        m_PresetCollection.FindByName(label, index);
        return index;
    }
    /// As a pick in the box's drop-down.
    void Choose(const CString& label)
    {
        // The collection's index is used as the box's index, so both must hold the entries in the
        // same order. A failed assertion leaves this method only; the calling test goes on.
        const int index = Find(label);
        ASSERT_GE(index, 0) << label.GetString();
        // SetCurSel sends the parent no notification, so the one a user's pick would cause is sent
        // by hand. Without it the label would change and no preset would load.
        m_cboPresets.SetCurSel(index);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EFFECT_PRESETS, CBN_SELENDOK),
                    reinterpret_cast<LPARAM>(m_cboPresets.GetSafeHwnd()));
    }
    bool DeleteEnabled() const { return GetDlgItem(IDC_EFFECT_DELETE_PRESET)->IsWindowEnabled() != FALSE; }
};

// Owns the folder, the sample effect and the dialog of one test. Nothing opens the dialog by
// itself: a test calls Open once its files and settings are in place.
class EffectPresetsTest : public CControlTest
{
protected:
    EffectPresetsTest()
    {
        folder = std::filesystem::temp_directory_path() / "vela-effect-presets";
        // The folder's name is the same for every test, so whatever an interrupted run left there
        // is cleared first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        document = CSampleDocument::Make(MakeSamplePicture(160, 100));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Levels, document);
        effect->features = {command_feature::kPresets};
        // Ends in a backslash so that a further folder can be appended as text, as the failed-save
        // test does.
        effect->presetFolder = CString(folder.wstring().c_str()) + L"\\";
        context = CSampleEffectContext::Make(document);
        host.Preferences().Sub(preference::kWarnings).Define(kDeleteSwitch, true);
    }
    ~EffectPresetsTest() override
    {
        // The static pointer may hold the address of this fixture's warningRow and would dangle in
        // the next test.
        COptionalWarning::sm_pWarnings = nullptr;
        // Closed here, while the parent window, the effect and the context still exist.
        dialog.reset();
        std::filesystem::remove_all(folder);
    }

    /// Writes a preset file with these levels, as a save would.
    void WritePreset(const wchar_t* name, int black, int white)
    {
        CSampleRepository& levels = effect->Parameters();
        // The preset is made by setting the levels for a moment, saving and putting the old ones
        // back, so a dialog opened later starts from unchanged parameters.
        const int oldBlack = Level(sample_effect::kBlack);
        const int oldWhite = Level(sample_effect::kWhite);
        levels.SetInt(sample_effect::kBlack, black, false);
        levels.SetInt(sample_effect::kWhite, white, false);
        // Expected rather than asserted, so that the levels are restored even when the save fails.
        EXPECT_FALSE(effect->SavePreset(context, name, L"", L"", L"", kPresetListKind, kFileLocationPresets).Failed());
        levels.SetInt(sample_effect::kBlack, oldBlack, false);
        levels.SetInt(sample_effect::kWhite, oldWhite, false);
        // Drops this save from the log, which then holds only what the dialog asks for.
        effect->presetCalls.clear();
    }
    // std::get throws if the parameter is stored as anything but an int.
    int Level(int id) { return std::get<int>(effect->Parameters().Peek(id)); }
    // Needs an open dialog: the value goes straight into the command's parameters, and the dialog
    // learns of it by the second call.
    void Change(int id, int value)
    {
        effect->Parameters().SetInt(id, value, false);
        dialog->PreviewDataUpdated(true);
    }

    CPresetsDialog& Open(const std::function<void(CPresetsDialog&)>& before = {})
    {
        // A dialog still held from before is destroyed only after the new one is constructed, so
        // tests that open several reset it first.
        dialog = std::make_unique<CPresetsDialog>(context, effect);
        if (before)
            before(*dialog);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    /// Deleting asks the optional warning, which is switched off here so that it gives its default answer at once.
    void AnswerDeleteWith(int answer)
    {
        host.Preferences().Sub(preference::kWarnings).Define(kDeleteSwitch, false);
        warningRow = {kDeleteWarning, IDS_PRESET_DEFAULT, 0, kDeleteSwitch, MB_YESNOCANCEL, answer, false};
        // The table is a pointer and a count, here a single row. The row is a member because the
        // pointer is used long after this method returns.
        COptionalWarning::sm_pWarnings = &warningRow;
        COptionalWarning::sm_iWarnCount = 1;
    }

    bool PresetFileExists(const wchar_t* name) const
    {
        // "Dark" is looked for as Dark.preset in the test's folder.
        return std::filesystem::exists(folder / (std::wstring(name) + L".preset"));
    }

    std::filesystem::path folder;
    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CPresetsDialog> dialog;
    COptionalWarning::SWarningInfo warningRow{};
};

TEST_F(EffectPresetsTest, TheBoxListsLastUsedThenDefaultThenTheFilesAndStartsOnTheAskedEntry)
{
    WritePreset(L"Crisp", 30, 220);
    const struct
    {
        bool lastUsed;
        bool toDefault;
        const wchar_t* first;
        const wchar_t* chosen;
    } cases[] = {
        {true, false, L"Last Used", L"Last Used"},
        {true, true, L"Last Used", L"Default"},
        // Without the last-used entry the default entry is the first, and still the one asked for.
        {false, true, L"Default", L"Default"},
        {false, false, L"Default", L"Default"},
    };
    for (const auto& c : cases)
    {
        CPresetsDialog& view = Open([&](CPresetsDialog& d) {
            d.SetAddLastUsedPreset(c.lastUsed);
            d.SetInitialPresetToDefault(c.toDefault);
        });
        CString first;
        view.Box().GetLBText(0, first);
        EXPECT_EQ(first, c.first) << c.lastUsed << c.toDefault;
        EXPECT_EQ(view.Chosen(), c.chosen) << c.lastUsed << c.toDefault;
        // With the last-used entry the order is Last Used 0, Default 1, Crisp 2; without it
        // Default is 0 and Crisp 1.
        EXPECT_EQ(view.Find(L"Crisp"), c.lastUsed ? 2 : 1);
        dialog.reset();
    }
}

TEST_F(EffectPresetsTest, TheBoxAsksForTheWindowsColours)
{
    CPresetsDialog& view = Open();
    // A memory context is enough: the handler returns the brush and sets the text and background
    // colours on the context, where they are read back.
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(view.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                                 reinterpret_cast<LPARAM>(view.Box().GetSafeHwnd())));
    LOGBRUSH fill{};
    ::GetObject(brush, sizeof fill, &fill);
    EXPECT_EQ(fill.lbColor, ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(::GetBkColor(dc), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(::GetTextColor(dc), ::GetSysColor(COLOR_WINDOWTEXT));
    ::DeleteDC(dc);
}

TEST_F(EffectPresetsTest, ChoosingAPresetLoadsItUntilAChangeDepartsFromIt)
{
    WritePreset(L"Crisp", 30, 220);
    CPresetsDialog& view = Open();
    view.Choose(L"Crisp");
    EXPECT_EQ(Level(sample_effect::kBlack), 30);
    EXPECT_EQ(Level(sample_effect::kWhite), 220);
    EXPECT_EQ(view.Chosen(), L"Crisp");
    EXPECT_TRUE(view.DeleteEnabled());
    EXPECT_TRUE(view.RepositoryMatchesPreset());
    EXPECT_TRUE(view.IsPreviewPending());

    // One step away from the preset's 30 is enough to clear the choice.
    Change(sample_effect::kBlack, 31);
    EXPECT_EQ(view.Box().GetCurSel(), -1);
    EXPECT_FALSE(view.DeleteEnabled());
    // Going back does not bring the choice back.
    Change(sample_effect::kBlack, 30);
    EXPECT_EQ(view.Box().GetCurSel(), -1);
    // The levels are 30 and 220 again, just as in the file, and still this is false: it tells
    // whether the parameters departed since the pick, not whether they are equal now.
    EXPECT_FALSE(view.RepositoryMatchesPreset());

    // The last-used entry gives back the parameters the dialog started with.
    view.Choose(L"Last Used");
    // Zero is the level at opening, since WritePreset put the old value back after saving 30.
    EXPECT_EQ(Level(sample_effect::kBlack), 0);
    EXPECT_EQ(view.Chosen(), L"Last Used");
    EXPECT_FALSE(view.DeleteEnabled());
}

TEST_F(EffectPresetsTest, TheDialogStateNeverCountsAsADeparture)
{
    // The dialog starts with a state of its own stored, which the last-used entry brings back.
    CSampleRepository& state = effect->Parameters().Sub(dialog_state::kRepository);
    // Stored before opening, so it belongs to the parameters that the last-used entry restores.
    // The true written later differs from it.
    state.SetBool(dialog_state::kMarqueeShown, false, false);
    CPresetsDialog& view = Open();
    view.Choose(L"Last Used");
    // The marquee toggle and the like write the dialog's own state into the command's parameters.
    effect->Parameters().Sub(dialog_state::kRepository).SetBool(dialog_state::kMarqueeShown, true, false);
    // The parameters now differ from the entry in the dialog's state alone, so a comparison that
    // included it would clear the choice.
    view.PreviewDataUpdated(true);
    EXPECT_EQ(view.Chosen(), L"Last Used");
    EXPECT_TRUE(view.RepositoryMatchesPreset());
}

TEST_F(EffectPresetsTest, AFailedLoadTellsTheUserAndLeavesNothingChosen)
{
    WritePreset(L"Crisp", 30, 220);
    CPresetsDialog& view = Open();
    // Removed after the box was filled: the entry can still be picked, but its file can no longer
    // be loaded.
    std::filesystem::remove(folder / L"Crisp.preset");
    view.Choose(L"Crisp");
    // Asserted because the next line reads the first element.
    ASSERT_EQ(app.messageBoxes.size(), 1u);
    EXPECT_EQ(app.messageBoxTypes[0] & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(view.Box().GetCurSel(), -1);
}

TEST_F(EffectPresetsTest, DefaultsAndRandomizeSelectTheirEntryOrNone)
{
    CPresetsDialog& view = Open();
    // Moves the level off its default, so that the click has something to reset.
    Change(sample_effect::kBlack, 40);
    user.Click(*view.GetDlgItem(IDC_EFFECT_DEFAULTS));
    EXPECT_EQ(view.Chosen(), L"Default");
    EXPECT_EQ(Level(sample_effect::kBlack), 0);
    // Shift with the click stands for the last-used entry.
    Change(sample_effect::kBlack, 40);
    user.HoldKey(VK_LSHIFT);
    user.Click(*view.GetDlgItem(IDC_EFFECT_DEFAULTS));
    // Released before going on, so that later input is not taken as shifted.
    user.ReleaseKey(VK_LSHIFT);
    EXPECT_EQ(view.Chosen(), L"Last Used");
}

TEST_F(EffectPresetsTest, DeletingAsksFirstAndOnlyYesDeletes)
{
    for (const int answer : {IDNO, IDCANCEL, IDYES})
    {
        // Written anew each round, so every answer starts with the file present.
        WritePreset(L"Crisp", 30, 220);
        AnswerDeleteWith(answer);
        CPresetsDialog& view = Open();
        view.Choose(L"Crisp");
        user.Click(*view.GetDlgItem(IDC_EFFECT_DELETE_PRESET));
        // The file and the list entry must go together, or both stay.
        EXPECT_EQ(PresetFileExists(L"Crisp"), answer != IDYES) << answer;
        EXPECT_EQ(view.Find(L"Crisp") >= 0, answer != IDYES) << answer;
        if (answer == IDYES)
        {
            // After a deletion the box falls back to its first entry instead of showing none.
            EXPECT_EQ(view.Box().GetCurSel(), 0);
        }
        dialog.reset();
    }
}

TEST_F(EffectPresetsTest, TheSpecialEntriesAreNeverDeleted)
{
    // With Yes as the ready answer, a deletion that got as far as asking would go through and show
    // in the log.
    AnswerDeleteWith(IDYES);
    CPresetsDialog& view = Open();
    for (const wchar_t* label : {L"Last Used", L"Default"})
    {
        view.Choose(label);
        // Sent straight to the dialog because a disabled button takes no click. The high word is
        // zero, which is BN_CLICKED.
        view.SendMessage(WM_COMMAND, IDC_EFFECT_DELETE_PRESET);
        EXPECT_TRUE(effect->presetCalls.empty()) << label;
    }
    view.Box().SetCurSel(-1);
    view.SendMessage(WM_COMMAND, IDC_EFFECT_DELETE_PRESET);
    EXPECT_TRUE(effect->presetCalls.empty());
}
} // namespace

namespace
{
// Adds the save dialog, a popup of the effect dialog with a message loop of its own. After it
// closes, Settle lets the save handler finish before results are checked.
class EffectPresetSaveTest : public EffectPresetsTest
{
protected:
    /// Presses the save button; the save dialog waits for the user.
    CWnd& StartSaving()
    {
        // A plain SendMessage would not return until the save dialog had closed, leaving nobody to
        // fill it in.
        user.Start([this] { dialog->SendMessage(WM_COMMAND, IDC_EFFECT_SAVE_PRESET); });
        return SaveDialog();
    }
    // Gives the effect dialog itself when it has no popup open, which is what SaveDialogIsOpen
    // tests for.
    CWnd& SaveDialog() const { return *CWnd::FromHandle(::GetLastActivePopup(*dialog)); }
    void NameAndConfirm(CWnd& save, const wchar_t* name)
    {
        save.SetDlgItemText(IDC_SAVE_PRESET_NAME, name);
        user.Click(*save.GetDlgItem(IDOK));
    }
    bool SaveDialogIsOpen() const { return &SaveDialog() != static_cast<CWnd*>(dialog.get()); }
    IParameterRepository* CommandRepository()
    {
        CComPtr<IParameterRepository> now;
        effect->GetParameterRepository(&now, false);
        // The reference taken here is released on return, so the pointer serves only to compare
        // identity, not to call through.
        return now;
    }
};

TEST_F(EffectPresetSaveTest, ASavedPresetIsWrittenListedAndChosen)
{
    CPresetsDialog& view = Open();
    Change(sample_effect::kBlack, 12);
    // Kept to check that after saving the command holds the very same repository object as before.
    IParameterRepository* own = CommandRepository();
    NameAndConfirm(StartSaving(), L"Dark");
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop());
    EXPECT_TRUE(PresetFileExists(L"Dark"));
    EXPECT_EQ(view.Chosen(), L"Dark");
    EXPECT_TRUE(view.DeleteEnabled());
    EXPECT_EQ(CommandRepository(), own);
    // Read back through the command as the box's pick does.
    Change(sample_effect::kBlack, 0);
    // The level was set to 0 just before, so the 12 can only come from the file.
    view.Choose(L"Dark");
    EXPECT_EQ(Level(sample_effect::kBlack), 12);
}

TEST_F(EffectPresetSaveTest, SavingOverAnExistingNameAsksAndNoShowsTheDialogAgain)
{
    WritePreset(L"Crisp", 30, 220);
    Open();
    Change(sample_effect::kBlack, 7);
    app.messageBoxAnswer = IDNO;
    // Typed in lower case while the file is Crisp: the clash is found regardless of case, and the
    // question quotes the name as typed.
    NameAndConfirm(StartSaving(), L"crisp");
    ASSERT_EQ(app.messageBoxes.size(), 1u);
    EXPECT_NE(app.messageBoxes[0].Find(L"crisp"), -1);
    ASSERT_TRUE(SaveDialogIsOpen());
    EXPECT_TRUE(effect->presetCalls.empty());
    user.Click(*SaveDialog().GetDlgItem(IDCANCEL));
    user.Settle();
    EXPECT_TRUE(effect->presetCalls.empty());

    app.messageBoxAnswer = IDYES;
    NameAndConfirm(StartSaving(), L"Crisp");
    user.Settle();
    // Only the confirmed save is logged; the refused and the cancelled one never reached the
    // command.
    EXPECT_EQ(effect->presetCalls, std::vector<CString>{L"S Crisp"});
}

TEST_F(EffectPresetSaveTest, SpecialPresetsGoByTheirPrefixedNameAndAreFoundByTheShownOne)
{
    // The prefix Fx and an underscore come before the shown name: Fx_Crisp is listed as Crisp,
    // while Plain has no prefix and is left out.
    WritePreset(L"Fx_Crisp", 30, 220);
    WritePreset(L"Plain", 1, 2);
    CPresetsDialog& view = Open([](CPresetsDialog& d) {
        d.HandleSpecialPresets(true);
        d.SetSpecialPresetPrefix(L"Fx");
        d.SetSpecialPresetMode(true, false);
    });
    EXPECT_EQ(view.Find(L"Plain"), -1);
    view.Choose(L"Crisp");
    EXPECT_EQ(Level(sample_effect::kBlack), 30);

    // The existing preset is known by the name that the box shows: the user is asked before it is replaced.
    app.messageBoxAnswer = IDYES;
    NameAndConfirm(StartSaving(), L"Crisp");
    user.Settle();
    EXPECT_EQ(app.messageBoxes.size(), 1u);
    EXPECT_EQ(view.Chosen(), L"Crisp");

    AnswerDeleteWith(IDYES);
    user.Click(*view.GetDlgItem(IDC_EFFECT_DELETE_PRESET));
    // The pick, the save and the deletion reach the command in this order, each with the full file
    // name although the user saw and typed Crisp.
    EXPECT_EQ(effect->presetCalls, (std::vector<CString>{L"L Fx_Crisp", L"S Fx_Crisp", L"D Fx_Crisp"}));
    EXPECT_FALSE(PresetFileExists(L"Fx_Crisp"));
}

TEST_F(EffectPresetSaveTest, TheDropDownsSaveButtonClosesTheDropDownBeforeTheSaveDialogHoldsTheEffectDialog)
{
    // Modal, as the editor runs it: the drop-down then holds the effect dialog itself.
    dialog = std::make_unique<CPresetsDialog>(context, effect);
    // Written by the started call when DoModal returns, so the dialog must end before this
    // variable goes out of scope.
    std::optional<INT_PTR> result;
    user.Start([&] { result = dialog->DoModal(); });
    CPresetsDialog& view = *dialog;
    CWnd& dropDown = view.Box().m_dropdown;
    user.Click(view.Box());
    ASSERT_TRUE(user.WaitUntil([&] { return dropDown.IsWindowVisible() != FALSE; }));
    EXPECT_FALSE(view.IsWindowEnabled()) << "the drop-down holds the effect dialog while it is open";

    user.Click(*dropDown.GetDlgItem(IDC_PRESETS_SAVE));
    // The save dialog's loop shows it only once it finds the queue empty, which comes after the click's turn: a click
    // meant for it that comes first reaches the window under it.
    ASSERT_TRUE(user.WaitUntil([&] { return SaveDialogIsOpen() && SaveDialog().IsWindowVisible(); }));
    CWnd& save = SaveDialog();
    // Were it still open, its hiding later on would give the effect dialog its input back under the save dialog.
    EXPECT_FALSE(dropDown.IsWindowVisible());
    // The save dialog now holds the effect dialog, in place of the drop-down.
    EXPECT_FALSE(view.IsWindowEnabled());

    user.Click(*save.GetDlgItem(IDCANCEL));
    user.Settle();
    EXPECT_FALSE(SaveDialogIsOpen());
    EXPECT_TRUE(view.IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), view.m_hWnd);
    EXPECT_FALSE(dropDown.IsWindowVisible());
    view.EndDialog(IDCANCEL);
    user.Settle();
    // An empty optional equals no value, so this also shows that DoModal has returned.
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(EffectPresetSaveTest, AnEffectDialogThatTheHostDeletesUnderTheSaveDialogIsNotTouchedAgain)
{
    const struct
    {
        const char* way;
        std::function<void(CPresetsDialog&)> save;
    } ways[] = {
        {"the dialog's button", [&](CPresetsDialog&) { StartSaving(); }},
        {"the drop-down's button",
         [&](CPresetsDialog& view) {
             user.Click(view.Box());
             ASSERT_TRUE(user.WaitUntil([&] { return view.Box().m_dropdown.IsWindowVisible() != FALSE; }));
             user.Click(*view.Box().m_dropdown.GetDlgItem(IDC_PRESETS_SAVE));
         }},
    };
    for (const auto& w : ways)
    {
        SCOPED_TRACE(w.way);
        CPresetsDialog& view = Open();
        // An assertion inside the lambda leaves only the lambda; this wrapper stops the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(w.save(view));
        ASSERT_TRUE(SaveDialogIsOpen());
        // The effect dialog goes while its own save handler is still waiting in the nested loop.
        // `view` is dangling from here on, and the handler must return without using the dialog's
        // members.
        dialog.reset();
        user.Settle();
        EXPECT_FALSE(user.IsInNestedLoop());
    }
}

TEST_F(EffectPresetSaveTest, AFailedSaveHandsTheCommandItsOwnRepositoryBack)
{
    CPresetsDialog& view = Open();
    IParameterRepository* own = CommandRepository();
    // No such folder is created, so the command's save fails.
    effect->presetFolder += L"missing\\";
    NameAndConfirm(StartSaving(), L"Lost");
    user.Settle();
    // The failed attempt is logged too, which shows that the command was really asked to save.
    EXPECT_EQ(effect->presetCalls, std::vector<CString>{L"S Lost"});
    EXPECT_EQ(CommandRepository(), own);
    EXPECT_TRUE(app.messageBoxes.empty());
    EXPECT_TRUE(::IsWindow(view.GetSafeHwnd()));
}
} // namespace
