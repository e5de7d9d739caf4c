#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/child/PreviewChild.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"
#include "tests/preview/PreviewChildIds.h"
#include "tests/preview/PreviewSheetIds.h"
#include "tests/support/ControlTest.h"

#include <cstdlib>
#include <memory>

namespace
{
/// A host's pane, larger than the frame's pane area unless the test asks for another.
class CLargePane : public CPreviewChild
{
public:
    CLargePane(ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent, EDialogTemplate frame,
               UINT pane = IDD_TEST_LARGE_PANE)
        : CPreviewChild(pane, context, command, parent, frame)
    {
    }
};

class ResizingLayoutTest : public CControlTest
{
protected:
    ~ResizingLayoutTest() override { pane.reset(); }

    CResizingDlgWithZoomPreview& Open(EDialogTemplate frame, UINT paneTemplate = IDD_TEST_LARGE_PANE)
    {
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        effect->features = {command_feature::kPresets};
        context = CSampleEffectContext::Make(document);
        pane = std::make_unique<CLargePane>(context, effect, &parent, frame, paneTemplate);
        EXPECT_TRUE(pane->Create(paneTemplate, &parent));
        user.Settle();
        CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
        EXPECT_TRUE(dialog.IsWindowVisible());
        return dialog;
    }

    /// Where a control of the dialog is, in the dialog's client coordinates.
    CRect At(CResizingDlgWithZoomPreview& dialog, int id) const { return dialog.GetDlgItem(id)->GetRectInParent(); }

    /// The size of a frame template's client area and of its pane area, in this display's pixels.
    static CSize TemplateSize(CWnd& dialog, int width, int height)
    {
        CRect units(0, 0, width, height);
        ::MapDialogRect(dialog.m_hWnd, &units);
        return units.Size();
    }

    /// Picks a preview mode from the mode button's menu by its mnemonic.
    void ChooseMode(CWnd& dialog, wchar_t key)
    {
        user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEW_MODE));
        const wchar_t keys[] = {key, 0};
        user.Type(keys);
    }

    /// The on-canvas controls over the effect pane.
    static CClearContainer& AddOverlay(CResizingDlgWithZoomPreview& dialog)
    {
        auto* container = new CClearContainer;
        EXPECT_TRUE(container->Buddy(IDC_EFFECT_EFFECT_PANE, IDC_TEST_PAGE_NUMBER, &dialog));
        dialog.SetClearContainer(container);
        container->ShowWindow(SW_SHOW);
        return *container;
    }

    static CRect OverlayRect(CResizingDlgWithZoomPreview& dialog)
    {
        CRect rect = dialog.GetClearContainer()->GetWindowRect();
        dialog.ScreenToClient(&rect);
        return rect;
    }

    static CRect PaneClientRect(CWnd& dialog, int id)
    {
        CWnd& pane = *dialog.GetDlgItem(id);
        CRect rect = pane.GetClientRect();
        pane.MapWindowPoints(&dialog, &rect);
        return rect;
    }

    void Resize(CWnd& dialog, CSize by)
    {
        const CRect window = dialog.GetWindowRect();
        dialog.MoveWindow(CRect(window.TopLeft(), window.Size() + by), TRUE);
        user.Settle();
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CLargePane> pane;
};

TEST_F(ResizingLayoutTest, ALargePaneGrowsTheDialogOnceAndEverythingFollowsTheSize)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate11930);
    const CRect area = At(dialog, IDC_EFFECT_PANE_AREA);
    EXPECT_EQ(pane->GetParent(), &dialog);
    EXPECT_EQ(pane->GetRectInParent(), area);
    // The pane area took the pane's size, and the client area grew by as much as the pane outgrew the template's area.
    const CSize paneSize = pane->GetWindowRect().Size();
    EXPECT_EQ(area.Size(), paneSize);
    const CSize growth = paneSize - TemplateSize(dialog, 346, 90);
    EXPECT_EQ(dialog.GetClientRect().Size(), TemplateSize(dialog, 360, 316) + growth);
    EXPECT_LT(At(dialog, IDC_EFFECT_PRESETS).bottom, area.top);
    EXPECT_GT(At(dialog, IDOK).top, area.bottom);
    EXPECT_LT(At(dialog, IDC_EFFECT_AUTO_PROOF).right, dialog.GetClientRect().right);
    const bool atFit = dialog.GetZoomLevel() == dialog.GetZoom().GetFitZoom();

    const int ids[] = {IDOK,
                       IDC_EFFECT_PRESETS,
                       IDC_EFFECT_PRESETS_LABEL,
                       IDC_EFFECT_ZOOM_PERCENT,
                       IDC_EFFECT_AUTO_PROOF,
                       IDC_EFFECT_EFFECT_PANE,
                       IDC_EFFECT_ORIGINAL_PANE};
    std::vector<CRect> before;
    for (int id : ids)
        before.push_back(At(dialog, id));
    const CRect paneBefore = pane->GetRectInParent();
    Resize(dialog, CSize(100, 60));
    const struct
    {
        int id;
        CRect moved;
    } cases[] = {
        {IDOK, before[0] + CSize(50, 60)},
        {IDC_EFFECT_PRESETS, before[1] + CSize(100, 60)},
        {IDC_EFFECT_PRESETS_LABEL, before[2] + CSize(0, 60)},
        {IDC_EFFECT_ZOOM_PERCENT, before[3] + CSize(50, 60)},
        {IDC_EFFECT_AUTO_PROOF, before[4] + CSize(100, 0)},
        {IDC_EFFECT_EFFECT_PANE,
         CRect(before[5].left + 50, before[5].top, before[5].right + 100, before[5].bottom + 60)},
        {IDC_EFFECT_ORIGINAL_PANE, CRect(before[6].left, before[6].top, before[6].right + 50, before[6].bottom + 60)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(At(dialog, c.id), c.moved);
    }
    EXPECT_EQ(pane->GetRectInParent(), paneBefore + CSize(50, 60));
    if (atFit)
    {
        EXPECT_EQ(dialog.GetZoomLevel(), dialog.GetZoom().GetFitZoom());
    }

    // Back to the size it grew to, everything is where it was.
    Resize(dialog, CSize(-100, -60));
    for (size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(At(dialog, ids[i]), before[i]) << ids[i];
}

TEST_F(ResizingLayoutTest, AHeightChangeFromTheHostMovesTheButtonsForGood)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate12057);
    const CRect window = dialog.GetWindowRect();
    const int buttons[] = {IDOK, IDCANCEL, IDC_EFFECT_HELP, IDC_EFFECT_RESET, IDC_EFFECT_APPLY};
    std::vector<CRect> before;
    for (int id : buttons)
        before.push_back(At(dialog, id));
    const CRect area = At(dialog, IDC_EFFECT_PANE_AREA);

    dialog.AdjustHeight(40);
    EXPECT_EQ(dialog.GetWindowRect().Height(), window.Height()) << "only with SetAllowResizeDialog";
    dialog.SetAllowResizeDialog(true);
    dialog.AdjustHeight(40);
    user.Settle();
    EXPECT_EQ(dialog.GetWindowRect(), CRect(window.left, window.top - 20, window.right, window.bottom + 20));
    EXPECT_EQ(At(dialog, IDC_EFFECT_PANE_AREA), CRect(area.left, area.top, area.right, area.bottom + 40));
    // A later change of size lays the buttons out from where the host put them.
    Resize(dialog, CSize(0, 0));
    dialog.SendMessage(WM_SIZE, SIZE_RESTORED,
                       MAKELPARAM(dialog.GetClientRect().Width(), dialog.GetClientRect().Height()));
    for (size_t i = 0; i < std::size(buttons); ++i)
        EXPECT_EQ(At(dialog, buttons[i]), before[i] + CSize(0, 40)) << buttons[i];
}
TEST_F(ResizingLayoutTest, TheHostsRelayoutGrowsTheDialogAndMovesEachGroupByItsShare)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate11930);
    AddOverlay(dialog);
    const CSize window = dialog.GetWindowRect().Size();
    const CRect ok = At(dialog, IDOK), presets = At(dialog, IDC_EFFECT_PRESETS),
                area = At(dialog, IDC_EFFECT_PANE_AREA);
    dialog.RecalcLayout(CSize(40, 30), TRUE);
    user.Settle();
    EXPECT_EQ(dialog.GetWindowRect().Size(), window + CSize(40, 30));
    EXPECT_EQ(At(dialog, IDOK), ok + CSize(20, 30));
    EXPECT_EQ(At(dialog, IDC_EFFECT_PRESETS), presets + CSize(40, 30));
    EXPECT_EQ(At(dialog, IDC_EFFECT_PANE_AREA), CRect(area.left, area.top, area.right + 40, area.bottom + 30));
    EXPECT_EQ(pane->GetRectInParent(), At(dialog, IDC_EFFECT_PANE_AREA));
    // The picture and the on-canvas controls follow the moved effect pane at once, not at the next change of size.
    const CRect effectPane = At(dialog, IDC_EFFECT_EFFECT_PANE);
    CRect common;
    EXPECT_TRUE(common.IntersectRect(dialog.GetCurrentWinRectEffect(), effectPane));
    EXPECT_EQ(common, dialog.GetCurrentWinRectEffect());
    EXPECT_EQ(OverlayRect(dialog), PaneClientRect(dialog, IDC_EFFECT_EFFECT_PANE));
    // The places are recorded anew: the size it grew to moves nothing more.
    Resize(dialog, CSize(0, 0));
    EXPECT_EQ(At(dialog, IDOK), ok + CSize(20, 30));
}

TEST_F(ResizingLayoutTest, AfterTheHostsRelayoutAPaneThatFitsItsAreaFollowsEveryResize)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate11930, IDD_TEST_FITTING_PANE);
    dialog.RecalcLayout(CSize(40, 30), TRUE);
    user.Settle();
    const CRect ok = At(dialog, IDOK);
    Resize(dialog, CSize(100, 60));
    EXPECT_EQ(At(dialog, IDOK), ok + CSize(50, 60));
}

TEST_F(ResizingLayoutTest, APaneNarrowerThanItsAreaKeepsItsWidthInTheAreasMiddle)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate11930, IDD_TEST_PANE);
    // The frame's pane area reaches from 7 to 353 units; the pane is 200 units wide, and its frame a little more.
    CRect area(7, 0, 353, 1);
    ::MapDialogRect(dialog.m_hWnd, &area);
    const CRect placed = pane->GetRectInParent();
    EXPECT_LT(placed.Width(), TemplateSize(dialog, 220, 1).cx);
    EXPECT_LE(std::abs(placed.CenterPoint().x - area.CenterPoint().x), 1);
    EXPECT_LE(placed.right, dialog.GetClientRect().right);
}

TEST_F(ResizingLayoutTest, EveryPreviewModeKeepsItsArrangementAsTheDialogGrows)
{
    constexpr CSize kGrowth(100, 60);
    for (EDialogTemplate frame : {kDialogTemplate11930, kDialogTemplate12058})
    {
        SCOPED_TRACE(frame);
        CResizingDlgWithZoomPreview& dialog = Open(frame);
        // Side by side at the grown size, as the frame opens.
        Resize(dialog, kGrowth);
        const CRect original = At(dialog, IDC_EFFECT_ORIGINAL_PANE), effect = At(dialog, IDC_EFFECT_EFFECT_PANE);
        Resize(dialog, -kGrowth);
        for (wchar_t key : {L'e', L'a', L'o', L'v'})
        {
            SCOPED_TRACE(static_cast<char>(key));
            ChooseMode(dialog, key);
            Resize(dialog, kGrowth);
            const CRect shownOriginal = At(dialog, IDC_EFFECT_ORIGINAL_PANE);
            const CRect shownEffect = At(dialog, IDC_EFFECT_EFFECT_PANE);
            switch (dialog.GetPreviewMode())
            {
            case 0: // the effect alone, in the place of both
                EXPECT_EQ(shownEffect, CRect(original.left, effect.top, effect.right, effect.bottom));
                break;
            case 2: // the original above the effect, both as wide as the two side by side
                EXPECT_EQ(shownOriginal.TopLeft(), original.TopLeft());
                EXPECT_EQ(shownOriginal.right, effect.right);
                EXPECT_EQ(shownEffect.left, original.left);
                EXPECT_EQ(shownEffect.BottomRight(), effect.BottomRight());
                EXPECT_LE(shownOriginal.bottom, shownEffect.top + 1);
                break;
            default: // the original alone, or split: each on its side
                EXPECT_EQ(shownOriginal, original);
                EXPECT_EQ(shownEffect, effect);
                break;
            }
            Resize(dialog, -kGrowth);
        }
        pane.reset();
    }
}

TEST_F(ResizingLayoutTest, TheOnCanvasControlsShowAgainAfterALayoutThatNoRenderFollows)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate11930);
    CClearContainer* container = &AddOverlay(dialog);
    // While the frame is dragged the effect pane shows the original, and nothing is rendered.
    dialog.SendMessage(WM_ENTERSIZEMOVE);
    Resize(dialog, CSize(30, 20));
    EXPECT_TRUE(container->IsWindowVisible());
    dialog.SendMessage(WM_EXITSIZEMOVE);
}
TEST_F(ResizingLayoutTest, APaneBesideThePreviewsPushesThemRightAndNeverMakesTheDialogLower)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate12058);
    // The pane is wider and lower than its area: the area takes its width and keeps its height.
    const CSize paneTemplate = TemplateSize(dialog, 380, 120);
    const CSize areaTemplate = TemplateSize(dialog, 160, 232);
    const int growth = paneTemplate.cx - areaTemplate.cx;
    EXPECT_EQ(At(dialog, IDC_EFFECT_PANE_AREA).Size(), CSize(paneTemplate.cx, areaTemplate.cy));
    EXPECT_EQ(pane->GetRectInParent(), At(dialog, IDC_EFFECT_PANE_AREA));
    EXPECT_EQ(dialog.GetClientRect().Size(), TemplateSize(dialog, 372, 284) + CSize(growth, 0));
    EXPECT_EQ(At(dialog, IDC_EFFECT_ORIGINAL_PANE).left, TemplateSize(dialog, 174, 0).cx + growth);
    // The top row stays where it is, but for the proof box at the right end.
    EXPECT_EQ(At(dialog, IDC_EFFECT_PREVIEWS_VISIBLE).left, TemplateSize(dialog, 7, 0).cx);
    EXPECT_EQ(At(dialog, IDC_EFFECT_AUTO_PROOF).right, dialog.GetClientRect().right - TemplateSize(dialog, 7, 0).cx);
}
TEST_F(ResizingLayoutTest, AHeightChangeOfAMaximisedDialogGoesToThePaneArea)
{
    CResizingDlgWithZoomPreview& dialog = Open(kDialogTemplate11930);
    dialog.ShowWindow(SW_MAXIMIZE);
    user.Settle();
    ASSERT_TRUE(dialog.IsZoomed());
    const CRect window = dialog.GetWindowRect();
    const CRect area = At(dialog, IDC_EFFECT_PANE_AREA);
    const CRect ok = At(dialog, IDOK);
    dialog.SetAllowResizeDialog(true);
    dialog.AdjustMaximizedLayout(40);
    user.Settle();
    EXPECT_TRUE(dialog.IsZoomed());
    EXPECT_EQ(dialog.GetWindowRect(), window);
    EXPECT_EQ(At(dialog, IDC_EFFECT_PANE_AREA), CRect(area.left, area.top - 40, area.right, area.bottom));
    EXPECT_EQ(pane->GetRectInParent(), At(dialog, IDC_EFFECT_PANE_AREA));
    EXPECT_EQ(At(dialog, IDOK), ok);
}
} // namespace
