#include "frame/helpers/Screen.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/locator/LocatorDlg.h"
#include "preview/locator/LocatorGeometry.h"
#include "tests/support/ControlTest.h"

#include <cmath>
#include <set>

namespace
{
TEST(LocatorGeometry, ThePicturesLongerSideFillsTheWindow)
{
    const struct
    {
        CSize image, client, picture;
    } cases[] = {
        {{400, 400}, {200, 150}, {150, 150}},  // square: the client's height
        {{300, 600}, {200, 150}, {75, 150}},   // portrait
        {{1200, 800}, {200, 150}, {200, 133}}, // landscape: the client's width
        {{6000, 1}, {200, 150}, {200, 1}},     // never below a pixel
        {{1, 1}, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocatorPictureSize(c.image, c.client), c.picture) << c.image.cx << " x " << c.image.cy;
}

TEST(LocatorGeometry, ADraggedFrameGoesBackToImagePixelsInsideTheImage)
{
    const struct
    {
        CRect frame, onPicture;
        CSize image, picture;
        CRect expected;
    } cases[] = {
        // Its corner scaled back and rounded to the nearest pixel; its size kept in image pixels.
        {{0, 0, 200, 100}, {10, 5, 30, 15}, {1000, 500}, {100, 50}, {100, 50, 300, 150}},
        {{0, 0, 201, 99}, {3, 3, 23, 13}, {1000, 500}, {120, 60}, {25, 25, 226, 124}},
        // Against the right and bottom edges it ends at the image's, even where its truncated size on the picture
        // is wider than the part it stands for and its corner alone would end it short.
        {{0, 0, 200, 100}, {95, 48, 115, 58}, {1000, 500}, {100, 50}, {800, 400, 1000, 500}},
        {{367, 256, 833, 544}, {201, 141, 330, 220}, {1200, 800}, {330, 220}, {734, 512, 1200, 800}},
        // A frame larger than the image takes the whole image.
        {{0, 0, 1200, 700}, {2, 2, 122, 72}, {1000, 500}, {100, 50}, {0, 0, 1000, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocatorFrameInImage(c.frame, c.onPicture, c.image, c.picture), c.expected)
            << c.onPicture.left << "," << c.onPicture.top;
    // On the picture, the frame follows the point and stays inside.
    const CRect picture(0, 0, 100, 50);
    EXPECT_EQ(LocatorFrameAt({50, 25}, {20, 10}, picture), CRect(40, 20, 60, 30));
    EXPECT_EQ(LocatorFrameAt({-30, 99}, {20, 10}, picture), CRect(0, 40, 20, 50));
}

/// An effect dialog as a host writes one.
class CLocatedDialog : public CDlgWithZoomPreview
{
public:
    CLocatedDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, true, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }
    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

    CRect OriginalImage() const { return m_rcOriginal; }
    CRect EffectImage() const { return m_rcEffect; }
    CRect TileRect() const { return m_itPreview.GetRect(); }
};

class LocatorTest : public CControlTest
{
protected:
    CLocatedDialog& Open(CRowIterator picture)
    {
        document = CSampleDocument::Make(picture);
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CLocatedDialog>(context, effect);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
        dialog->ShowWindow(SW_SHOW);
        dialog->SetZoomLevel(1.0);
        user.Settle();
        return *dialog;
    }
    CLocatedDialog& Open(CSize picture) { return Open(MakeSamplePicture(picture.cx, picture.cy)); }

    CWnd& LocatorButton() const { return *dialog->GetDlgItem(IDC_EFFECT_LOCATOR); }
    CLocatorDlg& Locator() const { return *dialog->GetCurrentLocatorDlg(); }

    /// Presses the locator button and holds it: the locator opens and its drag takes hold of the frame.
    CLocatorDlg& HoldLocatorButton()
    {
        user.MoveTo(LocatorButton());
        user.Press();
        CLocatorDlg& locator = Locator();
        EXPECT_TRUE(user.WaitUntil([&] { return ::GetCapture() == locator.GetSafeHwnd(); }));
        return locator;
    }

    /// Where the frame's centre lies on the screen.
    CPoint FrameCentre(const CLocatorDlg& locator) const
    {
        CPoint centre = locator.GetFrameOnPicture().CenterPoint();
        locator.ClientToScreen(&centre);
        return centre;
    }

    /// Where a point of the 1200 x 800 image lies on the locator's picture, halves rounded to even.
    static CPoint PointOnPicture(const CLocatorDlg& locator, CPoint image)
    {
        const CRect picture = locator.GetPictureRect();
        return picture.TopLeft() + CSize(static_cast<int>(std::lrint(image.x * picture.Width() / 1200.0)),
                                         static_cast<int>(std::lrint(image.y * picture.Height() / 800.0)));
    }

    void ExpectClosed()
    {
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(Locator().GetSafeHwnd(), nullptr);
        EXPECT_FALSE(user.IsInNestedLoop());
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CLocatedDialog> dialog;
};

TEST_F(LocatorTest, DraggingTheFrameShowsThePartChosenInBothPanes)
{
    CLocatedDialog& view = Open({1200, 800});
    ASSERT_TRUE(LocatorButton().IsWindowEnabled());
    const CRect before = view.GetCurrentBounds();

    CLocatorDlg& locator = HoldLocatorButton();
    ASSERT_TRUE(locator.IsWindowVisible());
    // The window opens under the cursor, which waits on the frame's centre.
    const CPoint cursor = GetCursorOnScreen();
    EXPECT_EQ(cursor, FrameCentre(locator));
    EXPECT_TRUE(locator.GetWindowRect().PtInRect(cursor));

    // To the picture's bottom right corner: the frame ends at the image's.
    CPoint corner = locator.GetPictureRect().BottomRight() - CSize(1, 1);
    locator.ClientToScreen(&corner);
    user.MoveToScreen(corner);
    EXPECT_EQ(locator.GetFrameOnPicture().BottomRight(), locator.GetPictureRect().BottomRight());
    user.Release();
    ExpectClosed();

    const CRect after = view.GetCurrentBounds();
    EXPECT_EQ(after.Size(), before.Size());
    EXPECT_EQ(after.BottomRight(), CPoint(1200, 800));
    EXPECT_EQ(view.GetPreviewCenter(), CPoint(after.left + after.Width() / 2, after.top + after.Height() / 2));
    EXPECT_EQ(view.TileRect(), after);
    // The original pane shows the document's pixels there, one for one at 100%.
    const BYTE* pixel = document->Original().GetRow(after.top) + 3 * after.left;
    EXPECT_EQ(PixelAt(view, view.OriginalImage().TopLeft()), RGB(pixel[2], pixel[1], pixel[0]));
}

TEST_F(LocatorTest, ABottomLimitAboveTheCursorOpensTheWindowHigher)
{
    Open({1200, 800});
    CPoint button = LocatorButton().GetClientRect().CenterPoint();
    LocatorButton().ClientToScreen(&button);
    const int limit = button.y - 40;
    Locator().SetYboundary(0, limit);
    CLocatorDlg& locator = HoldLocatorButton();
    EXPECT_EQ(locator.GetWindowRect().bottom, limit);
    EXPECT_EQ(GetCursorOnScreen(), FrameCentre(locator));
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, EveryWayOfEndingTheDragLeavesNothingBehind)
{
    const auto moveFrame = [this] { user.MoveToScreen(FrameCentre(Locator()) + CSize(-40, -30)); };
    const struct
    {
        const char* name;
        std::function<void()> end;
        bool moves;
    } cases[] = {
        {"a release where it began keeps the view exactly", [this] { user.Release(); }, false},
        {"a right-button press ends it as a release does",
         [&] {
             moveFrame();
             user.Press(EButton::Right);
             user.Release(EButton::Right);
             user.Release();
         },
         true},
        {"a lost capture ends it",
         [&] {
             moveFrame();
             ::ReleaseCapture();
             user.Release();
         },
         true},
    };
    CLocatedDialog& view = Open({1200, 800});
    view.MovePreview({300, 200}, true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CRect before = view.GetCurrentBounds();
        HoldLocatorButton();
        c.end();
        ExpectClosed();
        EXPECT_EQ(view.GetCurrentBounds() != before, c.moves);
        EXPECT_EQ(view.GetCurrentBounds().Size(), before.Size());
    }
}

TEST_F(LocatorTest, ARepaintMidDragDoesNotEndIt)
{
    Open({1200, 800});
    CLocatorDlg& locator = HoldLocatorButton();
    locator.Invalidate();
    user.Settle();
    EXPECT_TRUE(locator.IsWindowVisible());
    EXPECT_EQ(::GetCapture(), locator.GetSafeHwnd());
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, TheDialogMayGoWhileTheLocatorIsHeld)
{
    Open({1200, 800});
    HoldLocatorButton();
    dialog.reset();
    user.Settle();
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(user.IsInNestedLoop());
    user.Release();
}

TEST_F(LocatorTest, AReleaseBeforeTheDragTakesHoldStillClosesTheLocator)
{
    CLocatedDialog& view = Open({1200, 800});
    const CRect before = view.GetCurrentBounds();
    user.MoveTo(LocatorButton());
    // A quick click: the press returns as soon as the locator waits to be shown, and the release comes before
    // its first paint posts the press that starts the drag.
    user.Press();
    user.Release();
    EXPECT_TRUE(user.WaitUntil([&] { return !Locator().GetSafeHwnd(); }));
    ExpectClosed();
    EXPECT_EQ(view.GetCurrentBounds(), before);
}

TEST_F(LocatorTest, TheCursorsOverThePanesAndTheLocatorsPictureComeFromTheLanguageLibrary)
{
    const auto cursor = [](UINT id) {
        return ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_GROUP_CURSOR), MAKEINTRESOURCEW(id));
    };
    ASSERT_NE(cursor(IDC_EFFECT_PAN_CURSOR), nullptr);
    ASSERT_NE(cursor(IDC_LOCATOR_CURSOR), nullptr);
    CLocatedDialog& view = Open({1200, 800});
    user.MoveTo(view, view.EffectImage().CenterPoint());
    EXPECT_EQ(::GetCursor(), cursor(IDC_EFFECT_PAN_CURSOR));
    HoldLocatorButton();
    user.MoveToScreen(GetCursorOnScreen() + CSize(1, 0));
    EXPECT_EQ(::GetCursor(), cursor(IDC_LOCATOR_CURSOR));
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, WithoutPreferencesTheCheckerboardIsWhiteAndLightGreyInSmallSquares)
{
    host.WithdrawServices();
    CRowIterator clear;
    ASSERT_EQ(clear.Create(1200, 800, EQPixelFormat::Rgba32), kTeskSuccess);
    Open(clear);
    CLocatorDlg& locator = HoldLocatorButton();
    const CPoint corner = locator.GetPictureRect().TopLeft();
    EXPECT_EQ(PixelAt(locator, corner), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(locator, corner + CSize(3, 3)), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(locator, corner + CSize(4, 0)), RGB(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(PixelAt(locator, corner + CSize(4, 4)), RGB(255, 255, 255));
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, ALargeSizeStepGivesTheLocatorSquaresOneStepSmallerThanThePanes)
{
    // Size step 7: squares of 512 pixels in the panes and of 256 in the locator, both larger than what they show.
    host.Preferences().Sub(preference::kTransparency).Define(preference::kCheckerSizeStep, 7);
    CRowIterator clear;
    ASSERT_EQ(clear.Create(1200, 800, EQPixelFormat::Rgba32), kTeskSuccess);
    CLocatedDialog& view = Open(clear);
    const CRect pane = view.OriginalImage();
    const CPoint past128(200, pane.top + 1);
    ASSERT_TRUE(pane.PtInRect(past128));
    ASSERT_LT(past128.y, 128);
    // The panes' board keeps to the dialog's client area, where the first square now reaches past 128 pixels.
    EXPECT_EQ(PixelAt(view, past128), RGB(255, 255, 255));

    CLocatorDlg& locator = HoldLocatorButton();
    const CRect picture = locator.GetPictureRect();
    ASSERT_GT(picture.Width(), 140);
    EXPECT_EQ(PixelAt(locator, picture.TopLeft() + CSize(120, 0)), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(locator, picture.TopLeft() + CSize(136, 0)), RGB(255, 255, 255));
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, AnnotationPointsAreBlackRingsWithAWhiteCentreFromRunToRun)
{
    CRowIterator clear;
    ASSERT_EQ(clear.Create(1200, 800, EQPixelFormat::Rgba32), kTeskSuccess);
    Open(clear);
    EXPECT_TRUE(Locator().AddAnnotationPoint(CQPoint(150, 700)));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        CLocatorDlg& locator = HoldLocatorButton();
        const CPoint at = PointOnPicture(locator, {150, 700});
        EXPECT_EQ(PixelAt(locator, at + CSize(5, 0)), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(locator, at + CSize(-5, 0)), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(locator, at + CSize(0, -5)), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(locator, at), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(locator, at + CSize(3, 0)), RGB(255, 255, 255));
        EXPECT_EQ(PixelAt(locator, at + CSize(-3, 0)), RGB(255, 255, 255));
        user.Release();
        ExpectClosed();
    }
    Locator().ClearAnnotationPoints();
    CLocatorDlg& locator = HoldLocatorButton();
    const CPoint at = PointOnPicture(locator, {150, 700});
    EXPECT_NE(PixelAt(locator, at + CSize(5, 0)), RGB(0, 0, 0));
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, WhatLiesOutsideTheSelectionShowsTheCheckerboard)
{
    // The left half of the picture is selected.
    CRowIterator selection;
    ASSERT_EQ(selection.Create(1200, 800, EQPixelFormat::Grey8), kTeskSuccess);
    for (int y = 0; y < 800; ++y)
        std::fill_n(selection.GetRow(y), 600, BYTE{255});
    document = CSampleDocument::Make(MakeSamplePicture(1200, 800));
    document->Select(selection);
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    dialog = std::make_unique<CLocatedDialog>(context, effect);
    ASSERT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
    dialog->ShowWindow(SW_SHOW);
    dialog->SetZoomLevel(1.0);
    user.Settle();

    CLocatorDlg& locator = HoldLocatorButton();
    const CRect picture = locator.GetPictureRect();
    const std::set<COLORREF> checker = {RGB(255, 255, 255), RGB(0xCC, 0xCC, 0xCC)};
    // The selected sky is the picture's; beside it, unselected, squares of both colours of the board.
    EXPECT_FALSE(checker.contains(PixelAt(locator, picture.TopLeft() + CSize(2, 2))));
    const CPoint right(picture.right - 2, picture.top + 1);
    EXPECT_TRUE(checker.contains(PixelAt(locator, right)));
    EXPECT_TRUE(checker.contains(PixelAt(locator, right - CSize(4, 0))));
    EXPECT_NE(PixelAt(locator, right), PixelAt(locator, right - CSize(4, 0)));
    user.Release();
    ExpectClosed();
}

TEST_F(LocatorTest, APictureThatFitsThePanesOrNoPictureHasNothingToLocate)
{
    CLocatedDialog& small = Open({40, 30});
    EXPECT_FALSE(LocatorButton().IsWindowEnabled());
    small.DestroyWindow();

    // A command that hands out no picture: the locator does not open.
    CLocatedDialog& empty = Open(CRowIterator());
    empty.OnLocator();
    EXPECT_EQ(Locator().GetSafeHwnd(), nullptr);
}
} // namespace
