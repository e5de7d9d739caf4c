/*
 * Tests a dialog frame that draws its own caption, buttons and button tips, next to a plain frame
 * that leaves this to the system. Most tests open a modeless dialog over a sample picture and a
 * blur effect, then send it non-client messages or move the pointer. The frame's handler works out
 * the button rectangles in window coordinates, and RecalcButtons must run after a change of size
 * before they are used. A click ends in a posted system command, which most tests take from the
 * queue and only the modal test lets run. Render counts show when the frame image was drawn anew.
 */
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/caption/NonclientHandler.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "tests/support/ControlTest.h"
#include "xui/Metrics.h"

#include <atomic>
#include <functional>
#include <thread>

namespace
{
/// A host's effect dialog in either frame, with the caption tip's record in view.
class CCaptionDialog : public CDlgWithZoomPreview
{
public:
    CCaptionDialog(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(templateId, context, command, /*preview=*/true, nullptr)
    {
        SetID(static_cast<int>(templateId));
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

    // The record's text pointer may be null, which reads as an empty string here.
    CString TipText() const { return m_pNcToolInfo->lpszText ? m_pNcToolInfo->lpszText : L""; }
    UINT_PTR TipId() const { return m_pNcToolInfo->uId; }
    // A tip whose window has not been created counts as not shown.
    bool TipShown() const { return m_NcToolTip.GetSafeHwnd() && m_NcToolTip.IsWindowVisible(); }
    HWND TipWindow() const { return m_NcToolTip.GetSafeHwnd(); }
    using CDlgWithZoomPreview::PreTranslateMessage;
};

class CaptionBarTest : public CControlTest
{
protected:
    CCaptionDialog& Open(UINT templateId = IDD_EFFECT_SKINNED)
    {
        document = CSampleDocument::Make(MakeSamplePicture(160, 100));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        // The dialog is built on the context and the effect, so they are made first. Assigning it
        // deletes the dialog of an earlier Open, whose window the test must have destroyed by
        // then.
        dialog = std::make_unique<CCaptionDialog>(templateId, context, effect);
        EXPECT_TRUE(dialog->Create(templateId, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    // Needs a dialog opened with the skinned template, because the plain one has no handler.
    CDWZPNonclientHandler& Handler()
    {
        CDWZPNonclientHandler* handler = dialog->GetNcHandler();
        EXPECT_NE(handler, nullptr);
        return *handler;
    }

    /// The screen point at the centre of a rectangle in window coordinates.
    CPoint OnScreen(const CRect& inWindow) const { return inWindow.CenterPoint() + dialog->GetWindowRect().TopLeft(); }

    /// Takes the system command that the dialog posted itself, if any.
    std::optional<WPARAM> TakePostedSysCommand() const
    {
        MSG message;
        // The filter takes a single WM_SYSCOMMAND of this dialog. As it is removed and not
        // dispatched, the dialog does not really close or change size, and the next check starts
        // without it.
        if (!::PeekMessageW(&message, dialog->GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
            return std::nullopt;
        return message.wParam;
    }

    // Sends a press and a release with the given hit codes. The codes are passed straight in, so
    // the point stays on the close button whichever button is meant, and no pointer has to move.
    void Press(int hit, int releaseHit)
    {
        const CPoint at = OnScreen(Handler().GetCloseRect());
        dialog->SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(at.x, at.y));
        dialog->SendMessage(WM_NCLBUTTONUP, static_cast<WPARAM>(releaseHit), MAKELPARAM(at.x, at.y));
    }

    // Hands a non-client mouse move straight to PreTranslateMessage, as the message loop would,
    // without moving the real pointer. The hit code is HTCAPTION for every point, so the button
    // can only be told from the position.
    void MoveOver(CPoint screen) const
    {
        MSG message{};
        message.hwnd = dialog->GetSafeHwnd();
        message.message = WM_NCMOUSEMOVE;
        message.wParam = HTCAPTION;
        message.lParam = MAKELPARAM(screen.x, screen.y);
        dialog->PreTranslateMessage(&message);
    }

    ~CaptionBarTest() override
    {
        // The window goes before its C++ object, and the object before the effect and document
        // that it was built on.
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CCaptionDialog> dialog;
};

TEST_F(CaptionBarTest, OnlyTheSkinnedFrameDrawsItsCaptionAndKeepsTheTemplatesClientSize)
{
    Open(IDD_EFFECT_PLAIN);
    EXPECT_EQ(dialog->GetNcHandler(), nullptr);
    dialog->DestroyWindow();

    Open();
    // Below the system's caption lies the drawn band; the client area stays as large as the template made it.
    CRect bare(0, 0, 100, 100);
    ::AdjustWindowRectEx(&bare, static_cast<DWORD>(dialog->GetStyle()), FALSE,
                         static_cast<DWORD>(dialog->GetExStyle()));
    // With SM_CYMIN at 39 and SM_CYFRAME at 4 the band adds 46 - 39 + 4 = 11 pixels. The maximum
    // with 0 keeps a large system minimum from making it negative.
    const int growth = std::max(0, 46 - ::GetSystemMetrics(SM_CYMIN) + ::GetSystemMetrics(SM_CYFRAME));
    CRect client = dialog->GetClientRect();
    dialog->ClientToScreen(&client);
    // AdjustWindowRectEx moves the top of a client rectangle at 0 up to a negative value, so
    // -bare.top is the height of the system's own frame above the client area.
    EXPECT_EQ(client.top - dialog->GetWindowRect().top, -bare.top + growth);
    const CRect units(0, 0, 666, 282);
    CRect expected = units;
    ::MapDialogRect(dialog->GetSafeHwnd(), &expected);
    EXPECT_EQ(dialog->GetClientRect().Size(), expected.Size());
}

TEST_F(CaptionBarTest, ButtonsStandAtTheTopRightAndAnswerTheHitTest)
{
    Open();
    CDWZPNonclientHandler& handler = Handler();
    ASSERT_EQ(handler.RecalcButtons(), S_OK);
    const CSize window = dialog->GetWindowRect().Size();
    const CRect close = handler.GetCloseRect();
    const CRect maximise = handler.GetMaximiseRect();
    const CRect minimise = handler.GetMinimiseRect();
    // The buttons are laid out from the right edge: close, then maximise, then minimise. At a
    // scale of 1 and a window 700 wide, close ends at 693, and if it were 20 wide, maximise would
    // end at 673 - 9 = 664.
    EXPECT_EQ(close.right, window.cx - XUIScale(7));
    EXPECT_EQ(close.top, XUIScale(7));
    EXPECT_EQ(maximise.right, close.left - XUIScale(9));
    EXPECT_EQ(minimise.right, maximise.left - XUIScale(9));
    EXPECT_EQ(maximise.top, close.top);
    EXPECT_FALSE(close.IsRectEmpty());

    // WM_NCHITTEST takes screen coordinates, hence OnScreen. The last point lies in the caption
    // left of the buttons and must stay HTCAPTION, or the window could not be dragged there.
    const struct
    {
        CPoint at;
        LRESULT hit;
    } cases[] = {{OnScreen(close), caption_hit::kClose},
                 {OnScreen(maximise), caption_hit::kMaximise},
                 {OnScreen(minimise), caption_hit::kMinimise},
                 {OnScreen(CRect(CPoint(XUIScale(40), close.top), CSize(2, 2))), HTCAPTION}};
    for (const auto& c : cases)
        EXPECT_EQ(dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(c.at.x, c.at.y)), c.hit) << c.hit;
}

TEST_F(CaptionBarTest, AClickPostsTheButtonsCommandOnlyWhenReleasedOverTheSameButton)
{
    Open();
    // Dragging off before the release calls the click off. The remembered press must be cleared as
    // well, or a later release over the button would count as a click.
    Press(caption_hit::kClose, caption_hit::kElsewhere);
    EXPECT_EQ(TakePostedSysCommand(), std::nullopt);
    EXPECT_EQ(Handler().GetPressedHit(), 0);
    Press(caption_hit::kClose, caption_hit::kMaximise);
    EXPECT_EQ(TakePostedSysCommand(), std::nullopt);

    // The maximise button is the one whose command depends on the window's state: a maximised
    // dialog gets SC_RESTORE.
    const struct
    {
        int hit;
        bool maximised;
        WPARAM command;
    } cases[] = {{caption_hit::kClose, false, SC_CLOSE},
                 {caption_hit::kMaximise, false, SC_MAXIMIZE},
                 {caption_hit::kMaximise, true, SC_RESTORE},
                 {caption_hit::kMinimise, false, SC_MINIMIZE}};
    for (const auto& c : cases)
    {
        // The state is set afresh for each case, since the commands are taken from the queue and
        // do not change it.
        dialog->ShowWindow(c.maximised ? SW_MAXIMIZE : SW_RESTORE);
        Press(c.hit, c.hit);
        EXPECT_EQ(TakePostedSysCommand(), std::optional<WPARAM>(c.command)) << c.hit << " " << c.maximised;
        EXPECT_EQ(Handler().GetPressedHit(), 0);
    }
    dialog->ShowWindow(SW_RESTORE);
}

TEST_F(CaptionBarTest, TheFrameImageIsReusedUntilTheTitleChanges)
{
    Open();
    CDWZPNonclientHandler& handler = Handler();
    // The first paint makes sure that an image exists; the second, with the same size and title,
    // must add no render.
    dialog->SendMessage(WM_NCPAINT, 1);
    const int renders = handler.GetFrameRenderCount();
    ASSERT_NE(handler.GetFrameImage(), nullptr);
    dialog->SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(handler.GetFrameRenderCount(), renders);

    // The new title must show at once, though the window kept its size.
    dialog->SetWindowText(L"Another title");
    user.Settle();
    dialog->SendMessage(WM_NCPAINT, 1);
    EXPECT_GT(handler.GetFrameRenderCount(), renders);
}

TEST_F(CaptionBarTest, TheFrameIsDrawnAnewWhenTheThreadLosesItsActiveWindow)
{
    Open();
    CDWZPNonclientHandler& handler = Handler();
    // The dialog starts out active, so that losing the activation really changes how its frame
    // should look.
    dialog->SetForegroundWindow();
    user.Settle();
    dialog->SendMessage(WM_NCPAINT, 1);
    const int renders = handler.GetFrameRenderCount();

    // A window of another thread takes the activation: this thread has no active window left.
    std::atomic<HWND> other = nullptr;
    std::atomic<bool> done = false;
    // Each thread has an active window of its own. A window made on this thread would simply
    // become the active one, and GetActiveWindow would not return null.
    std::thread thread([&] {
        const HWND window = ::CreateWindowExW(0, L"STATIC", L"Elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                              100, nullptr, nullptr, nullptr, nullptr);
        ::SetForegroundWindow(window);
        other = window;
        // A window's messages are handled on the thread that created it, so this loop keeps it
        // responsive until the test is done. The same thread must also destroy it.
        while (!done)
        {
            MSG message;
            while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&message);
            ::Sleep(5);
        }
        ::DestroyWindow(window);
    });
    // The outcome is kept and not asserted yet, because the thread has to be stopped first.
    const bool deactivated = user.WaitUntil([&] { return other && ::GetActiveWindow() == nullptr; });
    if (deactivated)
    {
        dialog->SendMessage(WM_NCPAINT, 1);
        EXPECT_GT(handler.GetFrameRenderCount(), renders);
    }
    // A failing ASSERT returns from the test at once, and destroying a std::thread that was not
    // joined ends the whole process. So the thread is stopped and joined before the assertion.
    done = true;
    thread.join();
    ASSERT_TRUE(deactivated);
}

TEST_F(CaptionBarTest, TheTipNamesTheButtonUnderTheCursorAndLeavesWithIt)
{
    Open();
    CDWZPNonclientHandler& handler = Handler();
    handler.RecalcButtons();
    // The last hit code is the process's: start off the buttons, as an earlier dialog may have left it on one.
    MoveOver(OnScreen(CRect(CPoint(XUIScale(40), XUIScale(10)), CSize(2, 2))));
    // The tip's record takes the hit code of the button as its id, which lets the tests tell the
    // buttons apart as well as their texts.
    MoveOver(OnScreen(handler.GetCloseRect()));
    EXPECT_EQ(dialog->TipText(), L"Close");
    EXPECT_EQ(dialog->TipId(), static_cast<UINT_PTR>(caption_hit::kClose));
    EXPECT_TRUE(dialog->TipShown());

    MoveOver(OnScreen(handler.GetMinimiseRect()));
    EXPECT_EQ(dialog->TipText(), L"Minimise");
    MoveOver(OnScreen(handler.GetMaximiseRect()));
    EXPECT_EQ(dialog->TipText(), L"Maximise");

    // Off the buttons the tip goes; a maximised dialog's button restores.
    MoveOver(OnScreen(CRect(CPoint(XUIScale(40), XUIScale(10)), CSize(2, 2))));
    EXPECT_FALSE(dialog->TipShown());
    dialog->ShowWindow(SW_MAXIMIZE);
    user.Settle();
    // Maximising moves the buttons, so the rectangles from before would point to the wrong place.
    handler.RecalcButtons();
    MoveOver(OnScreen(handler.GetMaximiseRect()));
    EXPECT_EQ(dialog->TipText(), L"Restore down");
    EXPECT_EQ(dialog->TipId(), static_cast<UINT_PTR>(caption_hit::kMaximise));
    dialog->ShowWindow(SW_RESTORE);
    user.Settle();
    handler.RecalcButtons();

    // Leaving the frame, or clicking a button, takes the tip away; back over the same button it shows again.
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [&] { dialog->SendMessage(WM_NCMOUSELEAVE); },
             [&] {
                 // The release comes with a code that is no button, so no command can follow and
                 // hiding the tip is the one effect looked for.
                 const CPoint at = OnScreen(handler.GetMinimiseRect());
                 dialog->SendMessage(WM_NCLBUTTONUP, caption_hit::kElsewhere, MAKELPARAM(at.x, at.y));
             }})
    {
        MoveOver(OnScreen(handler.GetMinimiseRect()));
        ASSERT_TRUE(dialog->TipShown());
        leave();
        EXPECT_FALSE(dialog->TipShown());
        // The pointer returns to the button it was last on. If the old hit code were still
        // remembered, this would look like no change and the tip would stay away.
        MoveOver(OnScreen(handler.GetMinimiseRect()));
        EXPECT_TRUE(dialog->TipShown());
        EXPECT_EQ(dialog->TipText(), L"Minimise");
    }
}

TEST_F(CaptionBarTest, TheFrameIsPaintedAgainOnlyAsThePointerGoesOntoOrOffAButton)
{
    Open();
    CDWZPNonclientHandler& handler = Handler();
    handler.RecalcButtons();
    // Moves the real pointer, lets the dialog react and returns the renders so far, so two results
    // differ only if the frame was drawn in between.
    const auto moveTo = [&](const CRect& inWindow) {
        user.MoveToScreen(OnScreen(inWindow));
        user.Settle();
        return handler.GetFrameRenderCount();
    };
    const CRect caption(CPoint(XUIScale(40), XUIScale(10)), CSize(2, 2));
    CRect close = handler.GetCloseRect();
    const int before = moveTo(caption);
    const int onClose = moveTo(close);
    EXPECT_GT(onClose, before) << "the button under the pointer shows hot";
    // The centre shifts by one pixel and stays within the button, so the hot button is the same
    // and no render may be added.
    close.OffsetRect(1, 1);
    EXPECT_EQ(moveTo(close), onClose);
    EXPECT_GT(moveTo(caption), onClose);
}

TEST_F(CaptionBarTest, TheTipBelongsToTheApplicationsPopupOwnerAndGoesWithTheDialog)
{
    Open();
    // The handle is kept as a plain value, because the dialog cannot be asked for it once its
    // windows are gone.
    const HWND tip = dialog->TipWindow();
    ASSERT_TRUE(::IsWindow(tip));
    EXPECT_EQ(::GetWindow(tip, GW_OWNER), parent.GetSafeHwnd()) << "the main window, which owns the pop-ups";
    // Windows destroys a pop-up along with its owner, but the owner here is the main window, which
    // lives on. The dialog therefore has to take its tip down itself.
    dialog->DestroyWindow();
    EXPECT_FALSE(::IsWindow(tip));
}

TEST_F(CaptionBarTest, AUserMaximisesRestoresAndClosesTheModalDialogWithTheDrawnButtons)
{
    document = CSampleDocument::Make(MakeSamplePicture(160, 100));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    // The dialog is local, so the fixture's own pointer stays null and its destructor has no
    // window to destroy.
    CCaptionDialog modal(IDD_EFFECT_SKINNED, context, effect);
    INT_PTR result = 0;
    bool ended = false;
    user.Start([&] {
        result = modal.DoModal();
        ended = true;
    });
    ASSERT_TRUE(modal.GetSafeHwnd());
    CDWZPNonclientHandler* handler = modal.GetNcHandler();
    ASSERT_NE(handler, nullptr);
    // Makes a whole click with the real pointer. The rectangles are worked out again for each
    // click, because the one before may have maximised or restored the window.
    const auto click = [&](int hit) {
        handler->RecalcButtons();
        user.MoveToScreen(handler->GetButtonRect(hit).CenterPoint() + modal.GetWindowRect().TopLeft());
        user.Press();
        user.Release();
    };

    click(caption_hit::kMaximise);
    // The button posts its command, so the window changes some time after the release and the test
    // has to wait for it.
    EXPECT_TRUE(user.WaitUntil([&] { return modal.IsZoomed(); }));
    // The tip of the button under the cursor names what it does now.
    user.MoveToScreen(CPoint(modal.GetWindowRect().left + XUIScale(40), modal.GetWindowRect().top + XUIScale(12)));
    handler->RecalcButtons();
    user.MoveToScreen(handler->GetMaximiseRect().CenterPoint() + modal.GetWindowRect().TopLeft());
    user.Settle();
    EXPECT_EQ(modal.TipText(), L"Restore down");
    click(caption_hit::kMaximise);
    EXPECT_TRUE(user.WaitUntil([&] { return !modal.IsZoomed(); }));
    // SC_CLOSE becomes WM_CLOSE, which a dialog treats as Cancel, hence the IDCANCEL below.
    click(caption_hit::kClose);
    EXPECT_TRUE(user.WaitUntil([&] { return ended; }));
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CaptionBarTest, ADoubleClickOnTheFrameShowsFoldedPreviewsInEitherFrame)
{
    for (const UINT frame : {IDD_EFFECT_PLAIN, IDD_EFFECT_SKINNED})
    {
        Open(frame);
        CWnd* toggle = dialog->GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
        CWnd* pane = dialog->GetDlgItem(IDC_EFFECT_EFFECT_PANE);
        ASSERT_TRUE(toggle && pane);
        ::CheckDlgButton(dialog->GetSafeHwnd(), IDC_EFFECT_PREVIEWS_VISIBLE, BST_UNCHECKED);
        // CheckDlgButton changes the mark without telling the dialog, so the click notification is
        // sent by hand to fold the previews away.
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EFFECT_PREVIEWS_VISIBLE, BN_CLICKED),
                            reinterpret_cast<LPARAM>(toggle->GetSafeHwnd()));
        user.Settle();
        ASSERT_FALSE(pane->IsWindowVisible()) << frame;

        const CPoint caption = dialog->GetWindowRect().TopLeft() + CSize(XUIScale(40), XUIScale(10));
        dialog->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(caption.x, caption.y));
        user.Settle();
        EXPECT_TRUE(pane->IsWindowVisible()) << frame;
        // The box must follow the pane; if it stayed unchecked, the next click on it would not
        // match what is shown.
        EXPECT_EQ(::IsDlgButtonChecked(dialog->GetSafeHwnd(), IDC_EFFECT_PREVIEWS_VISIBLE), BST_CHECKED) << frame;
        dialog->DestroyWindow();
    }
}

TEST_F(CaptionBarTest, ControlTipsComeFromTheLibrarysStrings)
{
    Open();
    // The expected texts are string resource ids and not pointers. Two of the controls use their
    // own id as the id of their string, and OK has no tip, which shows as 0.
    const struct
    {
        UINT_PTR control;
        UINT_PTR text;
    } cases[] = {{IDC_EFFECT_BEST_FIT, IDS_EFFECT_TIP_BEST_FIT},
                 {IDC_EFFECT_ZOOM_100, IDS_EFFECT_TIP_ZOOM_100},
                 {IDC_EFFECT_DEFAULTS, IDC_EFFECT_DEFAULTS},
                 {IDC_EFFECT_PREVIEWS_VISIBLE, IDC_EFFECT_PREVIEWS_VISIBLE},
                 {IDOK, 0}};
    for (const auto& c : cases)
    {
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = dialog->GetSafeHwnd();
        info.hdr.idFrom = c.control;
        info.hdr.code = TTN_NEEDTEXTW;
        dialog->SendMessage(WM_NOTIFY, c.control, reinterpret_cast<LPARAM>(&info));
        // A tooltip accepts a resource id in lpszText if hinst names the module that holds it, so
        // the field is compared as a number.
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(info.lpszText), c.text) << c.control;
        if (c.text)
        {
            wchar_t text[128] = {};
            // A matching id is not enough: a length above 0 shows that the module named in hinst
            // really contains the string.
            EXPECT_GT(::LoadStringW(info.hinst, static_cast<UINT>(c.text), text, 128), 0) << c.control;
        }
    }
}
} // namespace
