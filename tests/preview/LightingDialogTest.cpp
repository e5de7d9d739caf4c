#include "gallery/host/SampleEffects.h"
#include "gallery/host/SampleLightingDialog.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/overlay/ClearContainer.h"
#include "tests/support/ControlTest.h"

#include <cmath>
#include <cstdlib>

namespace
{
/// The sample lighting effect's dialog over a picture, at a zoom, with its controls laid out around the middle of the
/// view in screen pixels, so that every knob is apart from the others at any zoom.
class LightingDialogTest : public CControlTest
{
protected:
    CSampleLightingDialog& Open(double zoom, UINT frame = IDD_EFFECT_PLAIN)
    {
        document = CSampleDocument::Make(MakeSamplePicture(640, 400));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Lighting, document);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CSampleLightingDialog>(effect, context, &parent, frame);
        EXPECT_TRUE(dialog->Create(frame, &parent));
        dialog->ShowWindow(SW_SHOW);
        dialog->SetZoomLevel(zoom);
        const CRect bounds = dialog->GetCurrentBounds();
        centre = bounds.CenterPoint();
        this->zoom = zoom;
        const CPoint light = At(-40, -25);
        Put(sample_effect::kLightX, light.x);
        Put(sample_effect::kLightY, light.y);
        Put(sample_effect::kLightReach, Pixels(60));
        Put(sample_effect::kLightWidth, Pixels(80));
        Put(sample_effect::kLightDirection, 0);
        Put(sample_effect::kShadeAngle, 0);
        const CPoint focus = At(45, 35);
        Put(sample_effect::kFocusX, focus.x);
        Put(sample_effect::kFocusY, focus.y);
        static_cast<CDlgWithZoomPreview&>(*dialog).RestoreParameters();
        user.Settle();
        return *dialog;
    }

    ~LightingDialogTest() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }

    /// The image point that lies so many screen pixels from the middle of the view.
    CPoint At(int dx, int dy) const { return centre + CSize(Pixels(dx), Pixels(dy)); }
    int Pixels(int screen) const { return static_cast<int>(std::lround(screen / zoom)); }
    void Put(int parameter, int value) { effect->Parameters().SetInt(parameter, value, false); }
    int Parameter(int parameter) const { return std::get<int>(effect->Parameters().Peek(parameter)); }

    CClearContainer& Overlay() const { return *dialog->GetClearContainer(); }
    /// Where the overlay shows an image point, in its client coordinates.
    CPoint Shown(CPoint image) const { return Overlay().BackgroundToClient(image); }
    void DragOnOverlay(CPoint from, CPoint to) { user.Drag(Overlay(), Shown(from), Shown(to)); }

    /// Every field shows its parameter.
    void ExpectFieldsFollow()
    {
        for (int parameter : {sample_effect::kLightX, sample_effect::kLightY, sample_effect::kLightReach,
                              sample_effect::kLightWidth, sample_effect::kLightDirection, sample_effect::kShadeAngle,
                              sample_effect::kFocusX, sample_effect::kFocusY})
            EXPECT_EQ(static_cast<int>(dialog->Field(parameter)->GetDValue()), Parameter(parameter)) << parameter;
    }

    /// The picture under the overlay as it is, against a full repaint: a figure left behind by a drag differs. The
    /// placeholder's own frame, which it draws around the picture, is left out.
    void ExpectNoTrail()
    {
        user.Settle();
        CRect area = Overlay().GetWindowRect();
        dialog->ScreenToClient(&area);
        area.DeflateRect(1, 1);
        const std::vector<COLORREF> now = PixelsOf(*dialog, area);
        dialog->Invalidate(TRUE);
        dialog->UpdateWindow();
        user.Settle();
        EXPECT_TRUE(PixelsOf(*dialog, area) == now);
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CSampleLightingDialog> dialog;
    CPoint centre;
    double zoom = 1;
};

TEST_F(LightingDialogTest, DraggingThePointTheArmAndTheLightsSatellitesSetsTheFields)
{
    for (double zoom : {0.5, 3.0})
    {
        SCOPED_TRACE(zoom);
        Open(zoom);
        ExpectFieldsFollow();
        const auto within = [&](int value, int expected) { return std::abs(value - expected) <= Pixels(2); };

        const CPoint focus = At(45, 35);
        DragOnOverlay(focus, At(65, 45));
        EXPECT_TRUE(within(Parameter(sample_effect::kFocusX), At(65, 45).x)) << Parameter(sample_effect::kFocusX);
        EXPECT_TRUE(within(Parameter(sample_effect::kFocusY), At(65, 45).y)) << Parameter(sample_effect::kFocusY);

        // The side arm turns about the picture's middle: pulled down to the right, the light comes from there.
        const CPoint middle(dialog->GetImageWidth() / 2, dialog->GetImageHeight() / 2);
        const CPoint onArm = middle + CSize(Pixels(15), 0);
        DragOnOverlay(onArm, onArm + CSize(0, Pixels(15)));
        EXPECT_NEAR(Parameter(sample_effect::kShadeAngle), 315, 3);

        // The end knob sets the heading and the reach, the side knob the width.
        const CPoint light = At(-40, -25);
        DragOnOverlay(At(20, -25), At(-40, -95));
        EXPECT_NEAR(Parameter(sample_effect::kLightDirection), 90, 2);
        EXPECT_TRUE(within(Parameter(sample_effect::kLightReach), Pixels(70))) << Parameter(sample_effect::kLightReach);
        const CPoint side = dialog->Light()->GetEnd1Point();
        DragOnOverlay(side, side + (side - light));
        EXPECT_GT(Parameter(sample_effect::kLightWidth), Pixels(120));
        // The light itself carries its satellites along.
        const CSize arm = dialog->Light()->GetEndPoint() - dialog->Light()->GetCenterPoint();
        DragOnOverlay(light, light + CSize(Pixels(10), Pixels(10)));
        EXPECT_TRUE(within(Parameter(sample_effect::kLightX), light.x + Pixels(10)));
        EXPECT_EQ(dialog->Light()->GetEndPoint() - dialog->Light()->GetCenterPoint(), arm);
        ExpectFieldsFollow();
        ExpectNoTrail();
        dialog->DestroyWindow();
    }
}

TEST_F(LightingDialogTest, AFreeHandOutlineAndAPolygonLightOnlyTheirBox)
{
    for (double zoom : {0.5, 3.0})
    {
        SCOPED_TRACE(zoom);
        CSampleLightingDialog& view = Open(zoom);
        // Free hand, away from every knob.
        user.MoveTo(Overlay(), Shown(At(-70, 20)));
        user.Press();
        for (const CPoint to : {At(-40, 30), At(-20, 50), At(-60, 60)})
            user.MoveTo(Overlay(), Shown(to));
        user.Release();
        const CRect freeHand(Parameter(sample_effect::kAreaLeft), Parameter(sample_effect::kAreaTop),
                             Parameter(sample_effect::kAreaRight), Parameter(sample_effect::kAreaBottom));
        EXPECT_NEAR(freeHand.left, At(-70, 20).x, Pixels(2) + 1);
        EXPECT_NEAR(freeHand.top, At(-70, 20).y, Pixels(2) + 1);
        EXPECT_NEAR(freeHand.right, At(-20, 60).x, Pixels(2) + 1);
        EXPECT_NEAR(freeHand.bottom, At(-20, 60).y, Pixels(2) + 1);
        ExpectNoTrail();

        // A polygon: a vertex per click, a double click finishes it.
        CComboBox& outline = static_cast<CComboBox&>(*view.GetDlgItem(kLightingOutline));
        outline.SetFocus();
        user.Type(L"{Down}");
        EXPECT_EQ(outline.GetCurSel(), 1);
        ASSERT_EQ(view.Outline()->GetSelectionType(), CClearSelection::kPolygon);
        EXPECT_EQ(Parameter(sample_effect::kAreaRight), 0); // the change of kind cleared the outline
        for (const CPoint vertex : {At(-80, 10), At(-10, 15)})
            user.Click(Overlay(), Shown(vertex));
        user.DoubleClick(Overlay(), Shown(At(-50, 55)));
        user.Release();
        EXPECT_GE(view.Outline()->GetPointCount(), 3);
        EXPECT_NEAR(Parameter(sample_effect::kAreaLeft), At(-80, 10).x, Pixels(2) + 1);
        EXPECT_NEAR(Parameter(sample_effect::kAreaBottom), At(-50, 55).y, Pixels(2) + 1);
        ExpectNoTrail();
        view.DestroyWindow();
    }
}

TEST_F(LightingDialogTest, APaintOfTwoCornersLeavesTheFiguresBetweenThem)
{
    // The figures are inverted onto the picture: the overlay may draw them again only where the picture was painted
    // again, not over the whole box around what was painted.
    Open(1.0);
    CRect overlay = Overlay().GetWindowRect();
    dialog->ScreenToClient(&overlay);
    const CSize corner(8, 8);
    const CRect topLeft(overlay.TopLeft() + CSize(2, 2), corner);
    const CRect bottomRight(overlay.BottomRight() - CSize(2, 2) - corner, corner);
    user.Settle();
    const std::vector<COLORREF> before = PixelsOf(*dialog, overlay);
    for (const CRect& part : {topLeft, bottomRight})
        dialog->InvalidateRect(&part, FALSE);
    dialog->UpdateWindow();
    EXPECT_TRUE(PixelsOf(*dialog, overlay) == before);
    ExpectNoTrail();
}

TEST_F(LightingDialogTest, AFieldMovesItsControlAndThePreviewShowsTheLight)
{
    CSampleLightingDialog& view = Open(1.0);
    const CPoint focus = At(10, 10);
    view.Field(sample_effect::kFocusX)->SetValue(focus.x, true, true);
    view.Field(sample_effect::kFocusY)->SetValue(focus.y, true, true);
    EXPECT_EQ(view.Focus()->GetPoint(), focus);
    // The render lights the beam: brighter than the picture in its middle.
    CRowIterator lit;
    ASSERT_EQ(effect->Render(nullptr, document->Original(), document->Original().GetRect(), lit), kTeskSuccess);
    const CPoint inBeam = At(-10, -25);
    const BYTE* before = document->Original().GetRow(inBeam.y) + inBeam.x * 3;
    const BYTE* after = lit.GetRow(inBeam.y) + inBeam.x * 3;
    EXPECT_GT(after[0] + after[1] + after[2], before[0] + before[1] + before[2]);
}
} // namespace
