#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/child/PreviewChild.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/sheets/PreviewChildWithSheet.h"
#include "preview/sheets/PreviewPage.h"
#include "tests/preview/PreviewSheetIds.h"
#include "tests/support/ControlTest.h"
#include "xui/XMFCButton.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
/// An editor's pane of two pages as wide as its own, which outgrows every frame's pane area.
class CWideSheetPane : public CPreviewChildWithSheet
{
public:
    CWideSheetPane(ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent, EDialogTemplate frame)
        : CPreviewChildWithSheet(IDD_TEST_SHEET_PANE, context, command, parent, frame)
    {
        SetTitle(IDS_TEST_SHEET);
        CreateSheet(IDS_TEST_SHEET, 0);
        for (CPreviewPage& page : pages)
            AddPage(&page);
    }

    std::array<CPreviewPage, 2> pages{CPreviewPage(*this, IDD_TEST_WIDE_PAGE, IDS_TEST_PAGE_FIRST),
                                      CPreviewPage(*this, IDD_TEST_WIDE_PAGE, IDS_TEST_PAGE_FIRST + 1)};
};

/// A pane that fits nothing but its area, as a small effect's does.
class CSmallPane : public CPreviewChild
{
public:
    CSmallPane(ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent, EDialogTemplate frame)
        : CPreviewChild(IDD_TEST_SHEET_PANE, context, command, parent, frame)
    {
    }
};

/// An editor's own dialog on a frame, with no control pane.
class CFrameDialog : public CDlgWithZoomPreview
{
public:
    CFrameDialog(UINT frame, ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(frame, context, command, /*preview=*/true, nullptr)
    {
        SetID(static_cast<int>(frame));
    }
    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
};

/// A screen of 1600 x 1000 pixels at 144 dpi, in pixels of the screen the tests run on.
CSize LargeScaleScreen()
{
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    constexpr int kLargeScale = 144;
    return CSize(::MulDiv(1600, dpi, kLargeScale), ::MulDiv(1000, dpi, kLargeScale));
}

/// How the previews' toggle is worked.
enum class EFold
{
    Click,
    DoubleClick,
};

class FrameTemplatesTest : public CControlTest
{
protected:
    FrameTemplatesTest()
    {
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        effect->features = {command_feature::kPresets, command_feature::kAutoProof, command_feature::kRandomize,
                            command_feature::kShowSelectionOnly};
        context = CSampleEffectContext::Make(document);
    }
    ~FrameTemplatesTest() override { pane.reset(); }

    /// Says which visible controls of the dialog stick out of its client area, overlap another or cut their caption,
    /// by id.
    static std::string Misplaced(CWnd& dialog, CWnd* pane)
    {
        struct SPlaced
        {
            int id;
            CRect rect;
            HWND window;
        };
        std::vector<SPlaced> shown;
        for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        {
            CRect rect;
            ::GetWindowRect(child, &rect);
            dialog.ScreenToClient(&rect);
            if (::IsWindowVisible(child) && !rect.IsRectEmpty())
                shown.push_back({pane && child == pane->m_hWnd ? -2 : ::GetDlgCtrlID(child), rect, child});
        }
        std::string found;
        const CRect client = dialog.GetClientRect();
        for (size_t i = 0; i < shown.size(); ++i)
        {
            if ((shown[i].rect & client) != shown[i].rect)
                found += " " + std::to_string(shown[i].id) + " outside";
            if (shown[i].id != -2 && IsCaptionCut(CWnd::FromHandle(shown[i].window)))
                found += " " + std::to_string(shown[i].id) + " cut";
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (!(shown[i].rect & shown[j].rect).IsRectEmpty())
                    found += " " + std::to_string(shown[i].id) + " over " + std::to_string(shown[j].id);
        }
        return found;
    }

    /// Whether the caption of a label, check box or worded button is wider than the room its control gives it. A
    /// skin button that shows its picture in place of the caption has nothing to cut.
    static bool IsCaptionCut(CWnd* control)
    {
        if (!control || control->GetWindowText().IsEmpty())
            return false;
        if (const auto* skin = dynamic_cast<CXMFCButton*>(CWnd::FromHandlePermanent(control->m_hWnd));
            skin && skin->HasImage())
            return false;
        wchar_t kind[16] = {};
        ::GetClassNameW(control->m_hWnd, kind, static_cast<int>(std::size(kind)));
        const DWORD style = control->GetStyle();
        int room = control->GetClientRect().Width();
        if (_wcsicmp(kind, L"Button") == 0)
        {
            const DWORD type = style & BS_TYPEMASK;
            if (type == BS_GROUPBOX)
                return false;
            const bool box = (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                              type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) &&
                             !(style & BS_PUSHLIKE);
            // A box's caption follows its mark; a button's lies inside its raised edge.
            room -= box ? ::GetSystemMetrics(SM_CXMENUCHECK) + ::GetSystemMetrics(SM_CXEDGE)
                        : 2 * ::GetSystemMetrics(SM_CXEDGE);
        }
        else if (_wcsicmp(kind, L"Static") != 0 || (style & SS_TYPEMASK) > SS_RIGHT)
            return false;
        return CaptionWidth(*control) > room;
    }

    /// The width of the control's caption in its own font, its mnemonic left out.
    static int CaptionWidth(CWnd& control)
    {
        const HDC dc = ::GetDC(control.m_hWnd);
        const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(control.SendMessage(WM_GETFONT)));
        const CString text = control.GetWindowText();
        CRect extent;
        ::DrawTextW(dc, text, text.GetLength(), &extent, DT_CALCRECT | DT_SINGLELINE);
        ::SelectObject(dc, old);
        ::ReleaseDC(control.m_hWnd, dc);
        return extent.Width();
    }

    /// Says how far the zoom field starts from the end of its label's text when that is not just after it, as the
    /// templates put it.
    static std::string ZoomLabelApart(CWnd& dialog)
    {
        CWnd* label = dialog.GetDlgItem(IDC_EFFECT_ZOOM_LABEL);
        CWnd* field = dialog.GetDlgItem(IDC_EFFECT_ZOOM_PERCENT);
        if (!label || !field || !label->IsWindowVisible() || !field->IsWindowVisible())
            return "";
        const CRect labelRect = label->GetRectInParent();
        const int gap = field->GetRectInParent().left - labelRect.left - CaptionWidth(*label);
        return gap >= 0 && gap <= labelRect.Height() ? "" : "zoom field " + std::to_string(gap) + " from its label";
    }

    /// Folds the previews away and back, and says what is misplaced in each state.
    std::string MisplacedWhileFolding(CWnd& dialog, CWnd* pane)
    {
        std::string found = Misplaced(dialog, pane);
        for (const char* state : {" | folded:", " | unfolded:"})
        {
            // A click each time: two clicks in a row would make a double click, which folds in another way.
            CWnd& toggle = *dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
            const bool shown = toggle.SendMessage(BM_GETCHECK) == BST_CHECKED;
            toggle.SendMessage(BM_SETCHECK, shown ? BST_UNCHECKED : BST_CHECKED);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EFFECT_PREVIEWS_VISIBLE, BN_CLICKED),
                               reinterpret_cast<LPARAM>(toggle.m_hWnd));
            user.Settle();
            if (const std::string misplaced = Misplaced(dialog, pane); !misplaced.empty())
                found += state + misplaced;
        }
        return found;
    }

    /// Where each child of the dialog is, in client coordinates, and whether it shows.
    struct SPlace
    {
        int id;
        CRect rect;
        bool visible;
    };
    using TLayout = std::map<HWND, SPlace>;

    static TLayout LayoutOf(CWnd& dialog)
    {
        TLayout layout;
        for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            layout[child] = {::GetDlgCtrlID(child), CWnd::FromHandle(child)->GetRectInParent(),
                             ::IsWindowVisible(child) != FALSE};
        return layout;
    }

    static std::string Text(const SPlace& place)
    {
        const CRect& r = place.rect;
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + (place.visible ? ")" : " hidden)");
    }

    /// The children, by id, that are not where `expected` has them or not as visible; one hidden in both states may
    /// be anywhere.
    static std::string Moved(const TLayout& expected, const TLayout& actual)
    {
        std::string found;
        for (const auto& [window, place] : expected)
        {
            const auto now = actual.find(window);
            if (now != actual.end() && !place.visible && !now->second.visible)
                continue;
            if (now == actual.end())
                found += " " + std::to_string(place.id) + " gone";
            else if (now->second.rect != place.rect || now->second.visible != place.visible)
                found += " " + std::to_string(place.id) + " " + Text(now->second) + " not " + Text(place);
        }
        return found;
    }

    /// Says which of OK, Cancel and Help are not where the layout puts them for the present client size: as far from
    /// the bottom as in `normal`, the layout of the dialog at its restored size, and the centred row as far from the
    /// middle, to a pixel's rounding. The skinned frame keeps OK and Cancel in the bottom right corner instead, and
    /// Help as far from the right edge.
    static std::string ButtonsAway(CWnd& dialog, const TLayout& normal, CSize normalClient, bool skinned)
    {
        const CSize d = dialog.GetClientRect().Size() - normalClient;
        std::string found;
        for (const auto& [window, place] : normal)
        {
            if (place.id != IDOK && place.id != IDCANCEL && place.id != IDC_EFFECT_HELP)
                continue;
            const CSize offset = !skinned ? CSize(d.cx / 2, d.cy) : place.id == IDC_EFFECT_HELP ? CSize(d.cx, 0) : d;
            const CRect expected = place.rect + offset;
            const CRect now = CWnd::FromHandle(window)->GetRectInParent();
            if (std::abs(now.left - expected.left) > 1 || std::abs(now.top - expected.top) > 1)
                found += " " + std::to_string(place.id) + " " + Text({place.id, now, true}) + " not " +
                         Text({place.id, expected, true});
        }
        return found;
    }

    /// Folds the previews away, or back, by a click or a double click of the toggle.
    void Fold(CWnd& dialog, EFold way, bool fold)
    {
        CWnd& toggle = *dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
        // A click has checked the box for the state it asks for; a double click acts on the opposite of the check
        // and puts it back, so the box is set before it for the state asked for, and after it for the state reached.
        const bool clicked = way == EFold::Click;
        toggle.SendMessage(BM_SETCHECK, (fold != clicked) ? BST_CHECKED : BST_UNCHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EFFECT_PREVIEWS_VISIBLE, clicked ? BN_CLICKED : BN_DOUBLECLICKED),
                           reinterpret_cast<LPARAM>(toggle.m_hWnd));
        toggle.SendMessage(BM_SETCHECK, fold ? BST_UNCHECKED : BST_CHECKED);
        user.Settle();
    }

    void Show(CWnd& dialog, int command)
    {
        dialog.ShowWindow(command);
        user.Settle();
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CPreviewChild> pane;
};

/// A frame with a pane of one of the two sizes: the frame tests take each in a test of their own, and the folding
/// test each way of folding too.
struct SFramedPane
{
    EDialogTemplate frame;
    const char* name;
    bool wide;
};

struct SFoldedFrame : SFramedPane
{
    EFold way;
};

constexpr std::pair<EDialogTemplate, const char*> kResizableFrames[] = {
    {kDialogTemplate11104, "plain"},           {kDialogTemplate11928, "compact"},     {kDialogTemplate11930, "below"},
    {kDialogTemplate12054, "below_maximised"}, {kDialogTemplate12057, "below_apply"}, {kDialogTemplate12058, "beside"},
    {kDialogTemplate12060, "beside_apply"},    {kDialogTemplate12061, "sheet"},
};
constexpr std::pair<EDialogTemplate, const char*> kSkinnedFrame{kDialogTemplate12062, "skinned"};

std::vector<SFramedPane> FramedPanes(bool withSkinned)
{
    std::vector<SFramedPane> cases;
    for (const auto& [frame, name] : kResizableFrames)
        for (const bool wide : {false, true})
            cases.push_back({frame, name, wide});
    if (withSkinned)
        for (const bool wide : {false, true})
            cases.push_back({kSkinnedFrame.first, kSkinnedFrame.second, wide});
    return cases;
}

std::string PaneName(const SFramedPane& f)
{
    return std::string(f.name) + (f.wide ? "_wide_sheet" : "_small_pane");
}

template <class Case>
class CFramedPaneTest : public FrameTemplatesTest, public testing::WithParamInterface<Case>
{
protected:
    void OpenPane(const SFramedPane& f)
    {
        if (f.wide)
            pane = std::make_unique<CWideSheetPane>(context, effect, &parent, f.frame);
        else
            pane = std::make_unique<CSmallPane>(context, effect, &parent, f.frame);
        ASSERT_TRUE(pane->Create(IDD_TEST_SHEET_PANE, &parent));
        user.Settle();
        ASSERT_TRUE(pane->GetDialog().IsWindowVisible());
    }

    void ClosePane()
    {
        pane->GetDialog().SendMessage(WM_COMMAND, IDCANCEL);
        user.Settle();
        pane.reset();
    }
};

using FrameLayoutTest = CFramedPaneTest<SFramedPane>;
using FrameFoldingTest = CFramedPaneTest<SFoldedFrame>;

TEST_P(FrameLayoutTest, EveryResizableFrameHoldsItsControlsApartAndFitsALargeScaleScreen)
{
    ASSERT_NO_FATAL_FAILURE(OpenPane(GetParam()));
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    const CSize screen = LargeScaleScreen();
    const CSize window = dialog.GetWindowRect().Size();
    if (!dialog.IsZoomed())
    {
        EXPECT_LE(window.cx, screen.cx);
        EXPECT_LE(window.cy, screen.cy);
    }
    EXPECT_EQ(MisplacedWhileFolding(dialog, pane.get()), "");
    ClosePane();
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameLayoutTest, testing::ValuesIn(FramedPanes(/*withSkinned=*/false)),
                         [](const testing::TestParamInfo<SFramedPane>& info) { return PaneName(info.param); });

// Unfolding gives back exactly the layout that folding took away, whether the dialog was maximised or restored
// meanwhile, and in every state each control is inside the dialog, apart from the others, and the buttons where the
// layout puts them for the size.
TEST_P(FrameFoldingTest, FoldingMaximisingAndRestoringInAnyOrderKeepEveryControlInItsPlace)
{
    const SFoldedFrame& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenPane(f));
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    const auto size = [&](UINT command) {
        dialog.ShowWindow(command == SC_MAXIMIZE ? SW_MAXIMIZE : SW_RESTORE);
        user.Settle();
    };
    if (dialog.IsZoomed())
        size(SC_RESTORE);
    ASSERT_FALSE(dialog.IsZoomed());
    // The first unfolding makes a fixed frame sizeable: the layout to come back to is that of a second.
    Fold(dialog, f.way, true);
    Fold(dialog, f.way, false);
    const TLayout normal = LayoutOf(dialog);
    const CSize normalWindow = dialog.GetWindowRect().Size();
    const CSize normalClient = dialog.GetClientRect().Size();
    const auto expectInPlace = [&](const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(Misplaced(dialog, pane.get()), "");
        EXPECT_EQ(ButtonsAway(dialog, normal, normalClient, f.frame == kDialogTemplate12062), "");
        EXPECT_EQ(ZoomLabelApart(dialog), "");
    };
    expectInPlace("restored");

    Fold(dialog, f.way, true);
    const TLayout folded = LayoutOf(dialog);
    expectInPlace("folded");
    Fold(dialog, f.way, false);
    EXPECT_EQ(Moved(normal, LayoutOf(dialog)), "") << "unfolded";

    size(SC_MAXIMIZE);
    ASSERT_TRUE(dialog.IsZoomed());
    const TLayout maximised = LayoutOf(dialog);
    expectInPlace("maximised");

    Fold(dialog, f.way, true);
    EXPECT_FALSE(dialog.IsZoomed());
    EXPECT_EQ(Moved(folded, LayoutOf(dialog)), "") << "folded while maximised";
    expectInPlace("folded while maximised");
    size(SC_RESTORE);
    EXPECT_EQ(Moved(folded, LayoutOf(dialog)), "") << "restored while folded";
    Fold(dialog, f.way, false);
    EXPECT_TRUE(dialog.IsZoomed());
    EXPECT_EQ(Moved(maximised, LayoutOf(dialog)), "") << "unfolded, maximised again";
    size(SC_RESTORE);
    EXPECT_EQ(dialog.GetWindowRect().Size(), normalWindow);
    EXPECT_EQ(Moved(normal, LayoutOf(dialog)), "") << "restored after unfolding";

    Fold(dialog, f.way, true);
    size(SC_MAXIMIZE);
    expectInPlace("maximised while folded");
    Fold(dialog, f.way, false);
    EXPECT_TRUE(dialog.IsZoomed());
    EXPECT_EQ(Moved(maximised, LayoutOf(dialog)), "") << "unfolded after maximising folded";
    size(SC_RESTORE);
    EXPECT_EQ(dialog.GetWindowRect().Size(), normalWindow);
    EXPECT_EQ(Moved(normal, LayoutOf(dialog)), "") << "restored after that";

    ClosePane();
}

std::vector<SFoldedFrame> FoldedFrames()
{
    std::vector<SFoldedFrame> cases;
    for (const SFramedPane& framed : FramedPanes(/*withSkinned=*/true))
        for (const auto way : {EFold::Click, EFold::DoubleClick})
            cases.push_back({framed, way});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameFoldingTest, testing::ValuesIn(FoldedFrames()),
                         [](const testing::TestParamInfo<SFoldedFrame>& info) {
                             return PaneName(info.param) +
                                    (info.param.way == EFold::Click ? "_clicked" : "_double_clicked");
                         });

TEST_F(FrameTemplatesTest, TheFramesOfADialogWithoutAPaneHoldTheirControlsApart)
{
    const CSize screen = LargeScaleScreen();
    for (const UINT frame : {IDD_EFFECT_PLAIN, IDD_EFFECT_COMPACT})
    {
        SCOPED_TRACE(frame);
        CFrameDialog dialog(frame, context, effect);
        ASSERT_TRUE(dialog.Create(frame, &parent));
        dialog.ShowWindow(SW_SHOW);
        user.Settle();
        EXPECT_LE(dialog.GetWindowRect().Width(), screen.cx);
        EXPECT_LE(dialog.GetWindowRect().Height(), screen.cy);
        EXPECT_EQ(MisplacedWhileFolding(dialog, nullptr), "");
        dialog.DestroyWindow();
    }
}

TEST_F(FrameTemplatesTest, FoldedPreviewsLeaveNoPictureOverTheControlsThatTakeTheirPlace)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    CRowIterator red;
    const CColorRef fill(kRed);
    ASSERT_EQ(red.CreateRGB(320, 200, &fill), kTeskSuccess);
    document = CSampleDocument::Make(red);
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    CFrameDialog dialog(IDD_EFFECT_PLAIN, context, effect);
    ASSERT_TRUE(dialog.Create(IDD_EFFECT_PLAIN, &parent));
    dialog.ShowWindow(SW_SHOW);
    dialog.FindBestZoom(false);
    user.Settle();
    ASSERT_GT(std::ranges::count(PixelsOf(dialog), kRed), 0);
    user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
    ::RedrawWindow(dialog.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(std::ranges::count(PixelsOf(dialog), kRed), 0);
    dialog.DestroyWindow();
}

TEST_F(FrameTemplatesTest, FoldingTheFramesPreviewsKeepsTheEffectBoxAndThePreviewLayoutInTheTopRow)
{
    CFrameDialog dialog(IDD_EFFECT_PLAIN, context, effect);
    ASSERT_TRUE(dialog.Create(IDD_EFFECT_PLAIN, &parent));
    dialog.ShowWindow(SW_SHOW);
    user.Settle();
    user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    for (const int id : {IDC_EFFECT_PREVIEW_CHECK, IDC_EFFECT_PREVIEW_MODE, IDC_EFFECT_LAYOUT_RULE})
        EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    // A layout chosen while they are folded shows no pane over the controls that took their place.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EFFECT_PREVIEW_MODE, BN_CLICKED));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->IsWindowVisible());
    user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    dialog.DestroyWindow();
}

TEST_F(FrameTemplatesTest, UnfoldingThePreviewsShowsThePanesOfTheLayoutAlone)
{
    // The layout chosen from the button's menu by its mnemonic, before folding or while folded.
    const struct
    {
        const wchar_t* layout;
        bool chosenFolded;
        bool original;
        bool effect;
    } cases[] = {
        {L"o", false, true, false},
        {L"o", true, true, false},
        {L"s", true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.layout << (c.chosenFolded ? " folded" : ""));
        CFrameDialog dialog(IDD_EFFECT_PLAIN, context, effect);
        ASSERT_TRUE(dialog.Create(IDD_EFFECT_PLAIN, &parent));
        dialog.ShowWindow(SW_SHOW);
        user.Settle();
        const auto choose = [&] {
            user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEW_MODE));
            user.Type(c.layout);
        };
        if (!c.chosenFolded)
            choose();
        user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
        if (c.chosenFolded)
            choose();
        user.Click(*dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
        EXPECT_EQ(dialog.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->IsWindowVisible() != FALSE, c.original);
        EXPECT_EQ(dialog.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible() != FALSE, c.effect);
        dialog.DestroyWindow();
    }
}

TEST_F(FrameTemplatesTest, TheFramesOwnControlsTakeTheirPicturesAndColours)
{
    CFrameDialog dialog(IDD_EFFECT_BELOW_APPLY, context, effect);
    ASSERT_TRUE(dialog.Create(IDD_EFFECT_BELOW_APPLY, &parent));
    dialog.ShowWindow(SW_SHOW);
    user.Settle();
    // With the command's selection feature the selection button is the skin's, with its picture.
    const auto* selection = dynamic_cast<CXMFCButton*>(
        CWnd::FromHandlePermanent(dialog.GetDlgItem(IDC_EFFECT_SELECTION_ONLY)->GetSafeHwnd()));
    EXPECT_TRUE(selection && selection->HasImage());
    // The presets' label lies on the window colour of the box beside it.
    CWnd& label = *dialog.GetDlgItem(IDC_EFFECT_PRESETS_LABEL);
    const CRect room = label.GetClientRect();
    EXPECT_EQ(PixelAt(label, room.BottomRight() - CSize(1, 1)), ::GetSysColor(COLOR_WINDOW));
    dialog.DestroyWindow();
}

TEST_F(FrameTemplatesTest, TheSkinnedFrameHoldsItsControlsApartWithAndWithoutItsPreviews)
{
    CFrameDialog dialog(IDD_EFFECT_SKINNED, context, effect);
    ASSERT_TRUE(dialog.Create(IDD_EFFECT_SKINNED, &parent));
    dialog.ShowWindow(SW_SHOW);
    user.Settle();
    EXPECT_EQ(MisplacedWhileFolding(dialog, nullptr), "");
    dialog.DestroyWindow();
}
} // namespace
