/*
 * Drives a real effect dialog with simulated mouse and keyboard input and checks that the layer of
 * on-canvas controls stays in step with the preview pane beneath it. The fixture builds a
 * document, effect, context and dialog, and each test then attaches a container of controls to the
 * dialog. Positions are checked by comparing the overlay's own mapping of an image point with one
 * worked out from the dialog's bounds, image rectangle and zoom. Painting is checked by comparing
 * small squares of pixels taken with the controls shown and hidden. A container must be attached
 * before a point is added or an overlay position is asked for.
 */
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/ClearPoints.h"
#include "preview/zoom/ZoomStandard.h"
#include "tests/support/ControlTest.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
/// An effect dialog that puts on-canvas controls over its preview, as a host's lighting effect does.
class COverlayDialog : public CDlgWithZoomPreview
{
public:
    // The constructor takes the template number apart from Create, so a caller has to give both
    // the same one.
    COverlayDialog(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(templateId, context, command, /*preview=*/true, nullptr)
    {
        SetID(static_cast<int>(templateId));
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    // Copies the change rather than keeping the pointer, so a test can read the last change after
    // the call that delivered it has returned.
    void OnClearContainerControlChanged(SClearControlChange* change) override { ++changes, last = *change; }

    CRect Bounds() const { return m_rcCurrentBounds; }
    CRect EffectPane() const { return m_rcEffectPane; }
    CRect OriginalImage() const { return m_rcOriginal; }
    CRect EffectImage() const { return m_rcEffect; }
    // The cast gives the menu result the unsigned type of the choices it is compared with.
    UINT OnscreenChoice() const { return static_cast<UINT>(m_btnOnscreenControl.m_nMenuResult); }
    using CDlgWithZoomPreview::FindBestZoom;

    int changes = 0;
    SClearControlChange last{};
};

class EffectOverlayTest : public CControlTest
{
protected:
    // Builds the objects in the order they depend on each other: the effect and the context both
    // take the document, and the dialog takes both of them. The returned dialog belongs to the
    // fixture. No overlay exists yet, so the caller attaches one.
    COverlayDialog& Open(UINT templateId = IDD_EFFECT_PLAIN, CSize picture = {320, 200})
    {
        document = CSampleDocument::Make(MakeSamplePicture(picture.cx, picture.cy));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<COverlayDialog>(templateId, context, effect);
        EXPECT_TRUE(dialog->Create(templateId, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    // The window is destroyed while the dialog object and everything it refers to still exist. The
    // handle is tested because a test may already have destroyed the window itself.
    ~EffectOverlayTest() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }

    /// The overlay's rectangle in the dialog's client coordinates.
    CRect OverlayRect() const
    {
        // The window rectangle comes in screen coordinates, hence the conversion before it can be
        // compared with a placeholder's.
        CRect rect = dialog->GetClearContainer()->GetWindowRect();
        dialog->ScreenToClient(&rect);
        return rect;
    }

    /// The client rectangle of a pane's placeholder in the dialog's client coordinates.
    CRect PlaceholderRect(int id) const
    {
        CWnd& placeholder = *dialog->GetDlgItem(id);
        CRect rect = placeholder.GetClientRect();
        placeholder.MapWindowPoints(dialog.get(), &rect);
        return rect;
    }

    /// Where the overlay puts an image point, in the dialog's client coordinates.
    CPoint OverlayPlaces(CPoint image) const
    {
        // The container answers in its own client coordinates, so the overlay's corner in the
        // dialog is added. For example, a point at (10, 5) in an overlay that starts at (100, 40)
        // lies at (110, 45) in the dialog. This relies on the overlay's client area starting at
        // its window's corner.
        return dialog->GetClearContainer()->BackgroundToClient(image) + OverlayRect().TopLeft();
    }

    /// Where the pane that the overlay lies on draws that image point.
    CPoint PanePlaces(CPoint image, const CRect& imageRect) const
    {
        // Uses nothing from the overlay, so agreement with OverlayPlaces is a real check and not
        // the same sum done twice.
        return ImageToPane(image, dialog->Bounds(), imageRect, dialog->GetZoomLevel());
    }

    /// A point control at an image point, with room to move over the whole picture.
    CClearPoint& AddPoint(CPoint at)
    {
        // The container is dereferenced without a test, so it has to be attached first. The point
        // is handed to the overlay and the fixture never deletes it; the returned reference is for
        // moving it and reading it back.
        CClearContainer& overlay = *dialog->GetClearContainer();
        auto* point = new CClearPoint(&overlay);
        point->SetPtRect(CRect(0, 0, dialog->GetImageWidth(), dialog->GetImageHeight()));
        point->SetStyle(kKnobCircledCross);
        point->SetPoint(at);
        overlay.Add(point);
        return *point;
    }

    /// The pixels around the overlay's place of an image point, once everything has been painted.
    std::vector<COLORREF> PixelsAround(CPoint image)
    {
        // Pending paints have to finish first, or the capture could show a half-updated window.
        user.Settle();
        const CPoint at = OverlayPlaces(image);
        // The square runs from 8 pixels before the point to 8 after it, 17 each way with the point
        // in the middle.
        return PixelsOf(*dialog, CRect(at - CSize(8, 8), CSize(17, 17)));
    }

    void RepaintDialog()
    {
        // UpdateWindow paints at once instead of leaving the request in the message queue, so two
        // calls in a row give two separate paints.
        dialog->Invalidate(FALSE);
        dialog->UpdateWindow();
    }

    // Members are destroyed in reverse order, so the dialog goes before the context, effect and
    // document it was built on. Keep it last.
    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<COverlayDialog> dialog;
};

TEST_F(EffectOverlayTest, TheOverlayLiesOverItsPaneAndPlacesImagePointsWhereThePaneDrawsThem)
{
    COverlayDialog& view = Open();
    CClearContainer* overlay = view.InitClearContainer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(view.InitClearContainer(), overlay); // made once
    // The plain frame puts it over the original pane.
    EXPECT_EQ(overlay->GetBackgroundWindow()->GetSafeHwnd(), view.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->GetSafeHwnd());
    EXPECT_EQ(OverlayRect(), PlaceholderRect(IDC_EFFECT_ORIGINAL_PANE));

    // Reads the bounds afresh on every call, since each zoom or pan before it may change them.
    const auto expectInStep = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_DOUBLE_EQ(overlay->GetWindowZoom(), view.GetZoomLevel());
        const CRect bounds = view.Bounds();
        // The right and bottom edges are exclusive, so the last visible image point is one less in
        // each direction.
        for (const CPoint image : {bounds.TopLeft(), bounds.CenterPoint(), bounds.BottomRight() - CSize(1, 1)})
        {
            // The pane lies inside its placeholder's one-pixel frame, so the overlay may differ by that pixel.
            const CPoint pane = PanePlaces(image, view.OriginalImage());
            const CPoint placed = OverlayPlaces(image);
            EXPECT_LE(std::abs(placed.x - pane.x), 2) << image.x << ", " << image.y;
            EXPECT_LE(std::abs(placed.y - pane.y), 2) << image.x << ", " << image.y;
        }
    };
    user.Click(*view.GetDlgItem(IDC_EFFECT_BEST_FIT));
    expectInStep("best fit");
    // Covers a shrunken, an actual-size and an enlarged picture. The zoom of 3 stays in force for
    // the pan and move below.
    for (double zoom : {0.5, 1.0, 3.0})
    {
        view.SetZoomLevel(zoom);
        expectInStep(std::to_string(zoom).c_str());
    }
    // A drag in the effect pane pans both panes, and the overlay with them.
    const CPoint middle = view.EffectPane().CenterPoint();
    user.Drag(view, middle, middle + CSize(-45, -30));
    // Makes sure the next check runs on a view that starts away from the picture's corner, where
    // an overlay that ignored the origin would be caught.
    ASSERT_NE(view.Bounds().TopLeft(), CPoint(0, 0));
    expectInStep("panned");
    view.MovePreview(CPoint(-6, 4), /*redraw=*/true);
    expectInStep("moved");
}

TEST_F(EffectOverlayTest, AZoomOfNothingLeavesTheOverlaysZoomAndOriginAsTheyWere)
{
    COverlayDialog& view = Open();
    CClearContainer& overlay = *view.InitClearContainer();
    view.SetZoomLevel(2.0);
    const CPoint origin = overlay.GetWindowOrigin();
    // The best fit of an empty pane is a zoom of 0, as is a host's zoom of nothing; nothing may divide by it.
    view.SetZoomLevel(0.0);
    // Moving the preview is a second way to reach the overlay's origin, so it is tried while the
    // zoom is still 0.
    view.MovePreview(CPoint(4, 4), /*redraw=*/true);
    EXPECT_DOUBLE_EQ(overlay.GetWindowZoom(), 2.0);
    EXPECT_EQ(overlay.GetWindowOrigin(), origin);
}

TEST_F(EffectOverlayTest, TheFiguresShowOnceHoweverOftenThePanesRepaint)
{
    COverlayDialog& view = Open();
    view.InitClearContainer();
    view.SetZoomLevel(1.0);
    // The point sits in the middle of the visible part, so its figure is on screen when the pixels
    // are read.
    const CPoint centre = view.Bounds().CenterPoint();
    CClearPoint& point = AddPoint(centre);
    const std::vector<COLORREF> drawn = PixelsAround(centre);
    view.GetClearContainer()->SetPaintControls(false);
    RepaintDialog();
    const std::vector<COLORREF> bare = PixelsAround(centre);
    ASSERT_NE(drawn, bare); // the figure shows at all
    // No repaint follows here, because the first case below repaints the dialog itself.
    view.GetClearContainer()->SetPaintControls(true);

    const struct
    {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"the dialog repainted", [&] { RepaintDialog(); }},
        {"repainted twice", [&] { RepaintDialog(), RepaintDialog(); }},
        {"the overlay alone repainted", [&] { view.GetClearContainer()->ForceUpdate(&point, true, false); }},
        {"the point moved and back", [&] { point.SetPoint(centre + CSize(20, 10)), point.SetPoint(centre); }},
        {"zoomed and back", [&] { view.SetZoomLevel(2.0), view.SetZoomLevel(1.0); }},
        {"the effect switched off and on",
         [&] {
             // The two clicks cancel out, which leaves the effect as it was before the case.
             user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK)),
                 user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK));
         }},
    };
    // The cases share one dialog with no reset between them, so each must end in the state it
    // began in. A figure drawn twice, left behind or lost would change the pixels.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(PixelsAround(centre), drawn);
    }
}

TEST_F(EffectOverlayTest, DraggingAControlOverThePaneTellsTheDialogAndLeavesNoTrail)
{
    COverlayDialog& view = Open();
    view.InitClearContainer();
    view.SetZoomLevel(1.0);
    const CPoint from = view.Bounds().CenterPoint();
    // At a zoom of 1 this is 30 pixels across and 20 down, beyond the 8 that PixelsAround reaches,
    // so the moved point's centre is outside the square compared at the end.
    const CPoint to = from + CSize(30, 20);
    CClearPoint& point = AddPoint(from);
    view.GetClearContainer()->SetPaintControls(false);
    RepaintDialog();
    // Taken with the point already at its start but hidden, which gives the picture alone at that
    // spot.
    const std::vector<COLORREF> bare = PixelsAround(from);
    view.GetClearContainer()->SetPaintControls(true);
    RepaintDialog();

    // Compared relatively, so notices sent during the setup don't count as the drag's.
    const int before = view.changes;
    CClearContainer& overlay = *view.GetClearContainer();
    // The drag goes to the overlay's window, so both ends are in its client coordinates and not
    // the dialog's.
    user.Drag(overlay, overlay.BackgroundToClient(from), overlay.BackgroundToClient(to));
    EXPECT_EQ(point.GetPoint(), to);
    EXPECT_GT(view.changes, before);
    EXPECT_EQ(view.last.ptStart, to);
    // Where the point was, the pane shows the picture alone.
    EXPECT_EQ(PixelsAround(from), bare);
}

TEST_F(EffectOverlayTest, TheOnscreenControlMenuMovesTheOverlayBetweenThePanesAndIsKept)
{
    COverlayDialog& view = Open(IDD_EFFECT_SKINNED);
    CClearContainer& overlay = *view.InitClearContainer();
    // The skinned frame starts on the effect pane.
    EXPECT_EQ(view.OnscreenChoice(), static_cast<UINT>(ID_ONSCREEN_CONTROL_EFFECT));
    EXPECT_EQ(OverlayRect(), PlaceholderRect(IDC_EFFECT_EFFECT_PANE));
    CWnd& button = *view.GetDlgItem(IDC_EFFECT_ONSCREEN_CONTROL);

    const struct
    {
        // The letter typed while the button's menu is open, which picks the entry.
        const wchar_t* key;
        UINT choice;
        // Off expects the original pane because it follows a choice of the original: switching off
        // hides the controls and leaves the overlay where it lies. The order of the rows therefore
        // matters.
        int pane;
        bool painted;
    } cases[] = {
        {L"o", ID_ONSCREEN_CONTROL_ORIGINAL, IDC_EFFECT_ORIGINAL_PANE, true},
        {L"f", ID_ONSCREEN_CONTROL_OFF, IDC_EFFECT_ORIGINAL_PANE, false},
        {L"e", ID_ONSCREEN_CONTROL_EFFECT, IDC_EFFECT_EFFECT_PANE, true},
        {L"o", ID_ONSCREEN_CONTROL_ORIGINAL, IDC_EFFECT_ORIGINAL_PANE, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.choice);
        user.Click(button);
        user.Type(c.key);
        EXPECT_EQ(view.OnscreenChoice(), c.choice);
        EXPECT_EQ(OverlayRect(), PlaceholderRect(c.pane));
        EXPECT_EQ(overlay.CanDisplayPoints(), c.painted);
        EXPECT_DOUBLE_EQ(overlay.GetWindowZoom(), view.GetZoomLevel());
    }
    // With the effect alone there is no original pane: the overlay goes over the effect.
    EXPECT_EQ(button.GetWindowText(), L"&On the original");
    // The last row left the choice on the original, so the change to the effect below can only
    // come from the new preview mode.
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_MODE));
    user.Type(L"e");
    EXPECT_EQ(view.GetPreviewMode(), 0);
    EXPECT_EQ(view.OnscreenChoice(), static_cast<UINT>(ID_ONSCREEN_CONTROL_EFFECT));
    EXPECT_EQ(OverlayRect(), PlaceholderRect(IDC_EFFECT_EFFECT_PANE));
    // The choice is the dialog's state after OK.
    view.SendMessage(WM_COMMAND, IDOK);
    // Read from the effect's own parameters, not from the dialog, to show that the choice outlives
    // it. std::get throws if the value is stored as another type.
    const auto stored = effect->Parameters().Sub(dialog_state::kRepository).Peek(dialog_state::kOnscreenControlCommand);
    EXPECT_EQ(std::get<int>(stored), ID_ONSCREEN_CONTROL_EFFECT);
}

TEST_F(EffectOverlayTest, AStoredOnscreenControlChoiceIsTakenWhenItIsOneOfTheMenus)
{
    const struct
    {
        int stored;
        // True when the test hands over its own container, false when the dialog makes one.
        bool set;
        UINT choice;
        int pane;
    } cases[] = {
        {ID_ONSCREEN_CONTROL_ORIGINAL, false, ID_ONSCREEN_CONTROL_ORIGINAL, IDC_EFFECT_ORIGINAL_PANE},
        {ID_ONSCREEN_CONTROL_OFF, false, ID_ONSCREEN_CONTROL_OFF, IDC_EFFECT_EFFECT_PANE},
        {ID_ONSCREEN_CONTROL_EFFECT + 1, false, ID_ONSCREEN_CONTROL_EFFECT, IDC_EFFECT_EFFECT_PANE},
        // A container that the host made itself starts on the original.
        {0, true, ID_ONSCREEN_CONTROL_ORIGINAL, IDC_EFFECT_ORIGINAL_PANE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Open isn't used because it makes its own effect, while here the choice has to be in the
        // effect's parameters before the dialog is built. Fresh objects also keep one case's
        // stored state from reaching the next.
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        effect->Parameters()
            .Sub(dialog_state::kRepository)
            .SetInt(dialog_state::kOnscreenControlCommand, c.stored, false);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<COverlayDialog>(IDD_EFFECT_SKINNED, context, effect);
        ASSERT_TRUE(dialog->Create(IDD_EFFECT_SKINNED, &parent));
        dialog->ShowWindow(SW_SHOW);
        if (c.set)
            dialog->SetClearContainer(new CClearContainer());
        else
            dialog->InitClearContainer();
        EXPECT_EQ(dialog->OnscreenChoice(), c.choice);
        EXPECT_EQ(OverlayRect(), PlaceholderRect(c.pane));
        // Ends this case's window before the next pass replaces the objects behind it. After the
        // last pass the fixture's destructor finds no handle and does nothing more.
        dialog->DestroyWindow();
    }
}

TEST_F(EffectOverlayTest, GdiObjectsStayFlatOverAThousandRepaintsAndOverlayMoves)
{
    // The fixture counts the process's GDI objects before and after: a leak in a paint fails it.
    COverlayDialog& view = Open();
    view.InitClearContainer();
    view.SetZoomLevel(2.0);
    const CPoint centre = view.Bounds().CenterPoint();
    CClearPoint& point = AddPoint(centre);
    const std::vector<COLORREF> drawn = PixelsAround(centre);
    for (int step = 0; step < 1000; ++step)
    {
        // Even steps go one way and odd steps the other: step 0 puts the point at (-4, -2) from
        // the centre and moves the preview by (-2, -2), step 1 uses (4, 2) and (2, 2). The 500
        // moves each way add up to nothing, so the view can be compared with the first capture.
        const int side = step % 2 ? 1 : -1;
        point.SetPoint(centre + CSize(4 * side, 2 * side));
        view.MovePreview(CPoint(2 * side, 2 * side), /*redraw=*/false);
        const CRect pane = view.OriginalImage();
        // The move asked for no redraw, so the pane under the overlay is invalidated by hand and
        // painted at once. Without the update, many steps could merge into one paint.
        view.InvalidateRect(&pane, FALSE);
        view.UpdateWindow();
    }
    // The last step left the point off centre, so it is put back before the pixels are compared.
    point.SetPoint(centre);
    EXPECT_EQ(PixelsAround(centre), drawn);
}
} // namespace
