/*
 * Runs the gamma dialog modally and works it with keys, clicks and texts, comparing edit texts,
 * slider positions, stored gammas and preview pixels. Run puts the gammas in before the dialog
 * opens and returns while it is still open; a test ends it with Enter or Escape, and only then is
 * the answer set. The same dialog object serves a second Run, so its link setting can carry over.
 */
#include "numedit/sliders/MonitorGammaDlg.h"

#include "framework/Scope.h"
#include "numedit/NumEditIds.h"
#include "tests/support/ControlTest.h"

#include <clocale>

namespace
{
class MonitorGammaDlgTest : public CControlTest
{
protected:
    void Run(double red, double green, double blue)
    {
        dialog.m_redGamma = red;
        dialog.m_greenGamma = green;
        dialog.m_blueGamma = blue;
        // DoModal returns only when the dialog closes, so answer keeps its old value until then.
        user.Start([this] { answer = dialog.DoModal(); });
        user.Settle();
    }

    /// Each colour's text and slider position.
    CString Shown() const
    {
        const auto one = [this](int edit, int slider) {
            return CString::Formatted(L"%s/%d ", dialog.GetDlgItemText(edit),
                                      static_cast<int>(dialog.SendDlgItemMessage(slider, TBM_GETPOS)));
        };
        return (one(IDC_GAMMA_RED_EDIT, IDC_GAMMA_RED_SLIDER) + one(IDC_GAMMA_GREEN_EDIT, IDC_GAMMA_GREEN_SLIDER) +
                one(IDC_GAMMA_BLUE_EDIT, IDC_GAMMA_BLUE_SLIDER))
            .TrimRight();
    }

    CMonitorGammaDlg dialog{&parent};
    INT_PTR answer = 0;
};

TEST_F(MonitorGammaDlgTest, ATextGivesItsHundredthsWithinTheRange)
{
    // Gammas go from 0.25 to 5.00 and positions are hundredths. 2.3 * 100 is just under 230 in
    // doubles, so plain truncation would give 229; yet 2.299 has to give 229, so plain rounding
    // fails too. 1e999 overflows and takes the upper limit, nan the lower.
    const struct
    {
        const wchar_t* entered;
        const wchar_t* shown;
        double gamma;
    } cases[] = {
        {L"2.30", L"2.30/230", 2.3}, {L"1.15", L"1.15/115", 1.15}, {L"2.299", L"2.299/229", 2.29},
        {L"7", L"5.00/500", 5},      {L"0.1", L"0.25/25", 0.25},   {L"1e999", L"5.00/500", 5},
        {L"nan", L"0.25/25", 0.25},
    };
    // Zeros are below the range and are raised to 0.25, which the untouched colours keep showing.
    Run(0, 0, 0);
    for (const auto& c : cases)
    {
        dialog.SetDlgItemText(IDC_GAMMA_RED_EDIT, c.entered);
        EXPECT_EQ(Shown(), CString(c.shown) + L" 0.25/25 0.25/25");
        EXPECT_EQ(dialog.m_redGamma, c.gamma);
    }
    user.Type(L"{Esc}");
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(MonitorGammaDlgTest, LinkedColoursMoveTogetherAlsoAfterResetAndInASecondRun)
{
    Run(1, 2, 4.8);
    user.Click(*dialog.GetDlgItem(IDC_GAMMA_LINK));
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_GAMMA_RED_EDIT));
    user.Type(L"1.5");
    // Red rose by 0.5 and the others follow: 2 becomes 2.50, while 4.8 would become 5.30 and stops
    // at 5.00. The box being typed in keeps its text.
    EXPECT_EQ(Shown(), L"1.5/150 2.50/250 5.00/500");

    user.Click(*dialog.GetDlgItem(IDC_GAMMA_RESET));
    EXPECT_EQ(Shown(), L"1.00/100 1.00/100 1.00/100");
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_GAMMA_GREEN_SLIDER));
    user.Type(L"{Right}{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(std::tuple(dialog.m_redGamma, dialog.m_greenGamma, dialog.m_blueGamma), std::tuple(1.01, 1.01, 1.01));

    // Link is not clicked again, yet one step moves the three colours, now at the distances given
    // to this run.
    Run(1.01, 2, 3);
    user.Type(L"{Tab}{Right}");
    EXPECT_EQ(Shown(), L"1.02/102 2.01/201 3.01/301");
    user.Type(L"{Esc}");
}

TEST_F(MonitorGammaDlgTest, ReadsTheDecimalCommaThatItWrites)
{
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
    // The locale belongs to the whole process, so it is restored even when a check fails.
    const TScopeExit restore([] { std::setlocale(LC_NUMERIC, "C"); });
    Run(2.3, 1.15, 1);
    // A reader that stopped at the comma would take 2,30 for 2.
    EXPECT_EQ(Shown(), L"2,30/230 1,15/115 1,00/100");
    user.Type(L"{Esc}");
}

TEST_F(MonitorGammaDlgTest, ThePreviewFollowsTheGammas)
{
    Run(1, 1, 1);
    const CRect frame = dialog.GetDlgItem(IDC_GAMMA_PREVIEW)->GetRectInParent();
    const CPoint redPatch(frame.CenterPoint().x, frame.top + frame.Height() / 8);
    // Half of the 16 pixels are red and half black. The solid patch stands beside this mixture as
    // its match, 128 at gamma 1.
    const auto dither = PixelsOf(dialog, CRect(frame.TopLeft() + CSize(4, 4), CSize(4, 4)));
    EXPECT_EQ(std::ranges::count(dither, RGB(255, 0, 0)), 8);
    EXPECT_EQ(std::ranges::count(dither, RGB(0, 0, 0)), 8);
    EXPECT_EQ(PixelAt(dialog, redPatch), RGB(128, 0, 0));
    user.Type(L"2");
    // 255 * (128 / 255) ^ (1 / 2) = 180.7, rounded to 181.
    EXPECT_EQ(PixelAt(dialog, redPatch), RGB(181, 0, 0));
    user.Type(L"{Esc}");
}
} // namespace
