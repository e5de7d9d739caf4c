#include "frame/dialogs/HighDpiRefit.h"
#include "frame/dialogs/PositionedDialog.h"
#include "host/ParameterIds.h"
#include "tests/frame/DialogTestIds.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr const wchar_t* kSection = L"Dialogs\\Test";
constexpr CRect kPlace(210, 130, 710, 430);

/// As an effect dialog does, it supplies its repository on demand.
class CEffectDialog : public CPositionedDialogRepository
{
public:
    explicit CEffectDialog(IParameterRepository* repository)
        : CPositionedDialogRepository(IDD_TEST_RESIZABLE), m_supplied(repository)
    {
    }

    void GetParameterRepository(IParameterRepository** repository, bool) override
    {
        *repository = CComPtr(m_supplied).Detach();
    }
    bool CanShrink(CRect& caption) const override
    {
        caption.OffsetRect(0, shrinking);
        return shrinking != 0;
    }

    using VPositionedDlg::EmptyIdRectMap, VPositionedDlg::GetInitialRect, VPositionedDlg::OffsetInitialRect,
        VPositionedDlg::SaveInitialRect, VPositionedDlg::SetMaxDialog, VPositionedDlg::UpdateInitialRect,
        VPositionedDlg::WasPlaced;

    int shrinking = 0;

private:
    IParameterRepository* m_supplied;
};

class PlacementTest : public CControlTest
{
protected:
    void Open(CDialog& dialog)
    {
        user.Start([&] { dialog.DoModal(); });
    }

    /// Where the dialog opens. It is then cancelled.
    CRect OpeningRect(CDialog& dialog)
    {
        Open(dialog);
        const CRect rect = dialog.GetWindowRect();
        user.Type(L"{Esc}");
        return rect;
    }

    CSampleRepository& Stored() { return command->Sub(dialog_state::kRepository).Sub(dialog_state::kPlacement); }

    CComPtr<CSampleRepository> command = CSampleHost::MakeCommandRepository();
};

TEST_F(PlacementTest, OkKeepsThePlaceAndCancelDoesNotInEitherStorage)
{
    CPositionedDialogRegistry inRegistry(IDD_TEST_RESIZABLE, host.Registry(), kSection, &parent);
    CPositionedDialogRepository inRepository(IDD_TEST_RESIZABLE, command, &parent);
    for (CDialog* dialog : std::initializer_list<CDialog*>{&inRegistry, &inRepository})
    {
        SCOPED_TRACE(dialog == &inRegistry ? "registry" : "repository");
        Open(*dialog);
        dialog->MoveWindow(kPlace);
        user.Type(L"{Enter}");

        Open(*dialog);
        EXPECT_EQ(dialog->GetWindowRect(), kPlace);
        dialog->MoveWindow(CRect(50, 60, 400, 300));
        user.Type(L"{Esc}");

        Open(*dialog);
        EXPECT_EQ(dialog->GetWindowRect(), kPlace);
        dialog->ShowWindow(SW_MAXIMIZE);
        user.Type(L"{Enter}");

        Open(*dialog);
        EXPECT_TRUE(dialog->IsZoomed());
        dialog->ShowWindow(SW_RESTORE);
        EXPECT_EQ(dialog->GetWindowRect(), kPlace);
        user.Type(L"{Esc}");
    }

    const std::pair<const wchar_t*, int> values[] = {
        {L"ShowCmd", 3}, {L"Rect.X", 210}, {L"Rect.Y", 130}, {L"Rect.Height", 300}, {L"Rect.Width", 500}};
    for (const auto& [name, value] : values)
        EXPECT_EQ(host.Registry()->GetInt(kSection, name, 0), value) << CString(name);
    EXPECT_TRUE(std::get<bool>(command->Sub(5000).Sub(5002).Peek(5003)));
    EXPECT_EQ(std::get<SQRECT>(command->Sub(5000).Sub(5002).Peek(5005)), SQRECT(210, 130, 710, 430));
}

TEST_F(PlacementTest, APlaceIsAppliedOnlyWhenItsCaptionCanBeReached)
{
    CEffectDialog withoutStorage(nullptr);
    const CRect usual = OpeningRect(withoutStorage);
    const struct
    {
        CRect stored;
        int shrinking;
        bool placed;
    } cases[] = {
        {{}, 0, false},
        {{-9000, 100, -8500, 400}, 0, false},
        {{100, -200, 600, 300}, 0, false},
        {{100, -200, 600, 300}, 100, false},
        {{100, -200, 600, 300}, 200, true},
        {{-400, 100, 100, 400}, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Stored().Define(dialog_state::kNormalRect, SQRECT(c.stored));
        CEffectDialog dialog(command);
        dialog.shrinking = c.shrinking;
        EXPECT_EQ(OpeningRect(dialog), c.placed ? c.stored : usual);
        EXPECT_EQ(dialog.WasPlaced(), c.placed);
    }
}

TEST_F(PlacementTest, ADialogThatCannotBeResizedTakesOnlyThePositionAndStaysHidden)
{
    CPositionedDialogRepository dialog(IDD_TEST_FIXED, command, &parent);
    const CSize designed = OpeningRect(dialog).Size();
    Stored().Define(dialog_state::kNormalRect, SQRECT(kPlace));
    dialog.Create(IDD_TEST_FIXED, &parent);
    EXPECT_EQ(dialog.GetWindowRect(), CRect(kPlace.TopLeft(), designed));
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(PlacementTest, ADialogOpenedMaximisedWithNothingStoredCanBeRestoredToItsSize)
{
    CEffectDialog dialog(command);
    const CSize designed = OpeningRect(dialog).Size();
    dialog.SetMaxDialog();
    Open(dialog);
    EXPECT_TRUE(dialog.IsZoomed());
    dialog.ShowWindow(SW_RESTORE);
    EXPECT_EQ(dialog.GetWindowRect().Size(), designed);
    user.Type(L"{Esc}");
}

TEST_F(PlacementTest, MissingStorageIsNoErrorButAFailingHostIs)
{
    WINDOWPLACEMENT placement{};
    const auto empty = CSampleRepository::Make();
    CPositionedDlgRegistry noRegistry(nullptr, kSection), noSection(host.Registry(), L"");
    CPositionedDlgRepository noRepository, noSubRepository(empty);
    for (VPositionedDlg* store :
         std::initializer_list<VPositionedDlg*>{&noRegistry, &noSection, &noRepository, &noSubRepository})
    {
        EXPECT_FALSE(store->LoadWinPlacement(placement));
        EXPECT_FALSE(store->SaveWinPlacement(placement));
    }

    Stored().Remove(dialog_state::kNormalRect);
    CEffectDialog dialog(command);
    EXPECT_THROW(dialog.DoModal(), CQException);
}

TEST_F(PlacementTest, OnlyARectangleThatWasSavedCanBeChanged)
{
    CEffectDialog dialog(nullptr);
    dialog.Create(IDD_TEST_RESIZABLE, &parent);
    CWnd& control = *dialog.GetDlgItem(IDC_TEST_FIRST);
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(dialog.SaveInitialRect(IDC_TEST_LIST, 0));
    EXPECT_FALSE(dialog.UpdateInitialRect(IDC_TEST_FIRST, rect));
    EXPECT_FALSE(dialog.OffsetInitialRect(IDC_TEST_FIRST, CSize(1, 1)));

    control.MoveWindow(CRect(10, 20, 90, 40));
    EXPECT_TRUE(dialog.SaveInitialRect(IDC_TEST_FIRST, 0));
    control.MoveWindow(rect);
    EXPECT_FALSE(dialog.SaveInitialRect(IDC_TEST_FIRST, 0));
    EXPECT_TRUE(dialog.OffsetInitialRect(IDC_TEST_FIRST, CSize(5, -5)));
    EXPECT_TRUE(dialog.GetInitialRect(IDC_TEST_FIRST, rect));
    EXPECT_EQ(rect, CRect(15, 15, 95, 35));
    dialog.EmptyIdRectMap();
    EXPECT_FALSE(dialog.GetInitialRect(IDC_TEST_FIRST, rect));
}

TEST(HighDpiRefitTest, KnownControlsMoveByLanguageFrom144DpiOn)
{
    constexpr CRect kMeasured(10, 100, 60, 120);
    const struct
    {
        int id, dpi;
        const wchar_t* language;
        int variant;
        CRect refitted;
    } cases[] = {
        {952, 120, L"EN", 0, kMeasured},
        {953, 192, L"EN", 0, kMeasured},
        {952, 144, L"JP", 0, {413, 100, 523, 120}},
        {IDOK, 192, L"EN", 0, kMeasured},
        {IDOK, 192, L"EN", 1, {180, 100, 330, 120}},
        {IDCANCEL, 192, L"EN", 1, {100, 100, 250, 120}},
        {952, 192, L"EN", 1, kMeasured},
        {24302, 192, L"DE", 1, kMeasured},
        {24301, 192, L"FR", 0, {4, 100, 351, 144}},
        {24302, 192, L"EN", 0, {151, 100, 351, 120}},
        {24302, 192, L"DE", 0, {175, 104, 375, 148}},
        {24302, 192, L"JP", 0, {117, 104, 317, 148}},
        {24528, 192, L"RU", 0, {4, 100, 354, 144}},
    };
    for (const auto& c : cases)
    {
        const SRefitSetting setting{c.dpi, /*dialogWidth=*/1000, c.language, c.variant,
                                    [](int size) { return 2 * size; }};
        EXPECT_EQ(RefitForHighDpi(c.id, kMeasured, setting), c.refitted) << c.id << ' ' << CString(c.language);
    }
}
} // namespace
