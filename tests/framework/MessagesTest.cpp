/*
 * Tests how messages find their handlers through message maps: across template and base classes,
 * reflected from a parent to the control that sent them, and while windows are created or destroy
 * themselves. The small window classes answer with a telling number or note a word in an SJournal,
 * which the test then takes and compares. The remaining tests cover exceptions out of handlers,
 * calls on an object without a window, owners and the shared tool tip.
 */
#include "framework/CommonControls.h"
#include "framework/MessageMap.h"
#include "tests/support/ControlTest.h"

namespace
{
using MessagesTest = CControlTest;

constexpr UINT kAsk = WM_APP + 1;
// The system hands out this number at run time, so it cannot be constexpr like kAsk.
const UINT kRegistered = ::RegisterWindowMessage(L"VelaTests.Registered");
const CRect kPlace(10, 10, 210, 110);

struct SJournal
{
    void Note(const std::string& event) { text += (text.empty() ? "" : " ") + event; }
    // Taking the text also empties it, so each check sees only what was noted since the last one.
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

class CBase : public CWnd
{
protected:
    virtual LRESULT OnAsk(WPARAM, LPARAM) { return 1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBase, CWnd)
    ON_MESSAGE(kAsk, &CBase::OnAsk)
END_MESSAGE_MAP()

/// A first base, so that the window does not start the object.
struct SMixIn : SJournal
{
    // The journal and the virtual destructor put data ahead of the CWnd part of TDerived. A
    // handler called with a pointer that was not adjusted between the bases would work on the
    // wrong bytes.
    virtual ~SMixIn() = default;
    void OnRange(UINT id) { Note("range" + std::to_string(id)); }
};

template <class Base>
class TDerived : public SMixIn, public Base
{
    // This has no entry in the map of TDerived. The entry in CBase names a virtual function, so
    // calling through it arrives here and gives 2 instead of 1.
    LRESULT OnAsk(WPARAM, LPARAM) override { return 2; }
    LRESULT OnRegistered(WPARAM value, LPARAM) { return static_cast<LRESULT>(value) + 1; }
    void OnSeven() { Note("seven"); }
    void OnChanged() { Note("changed"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_TEMPLATE_MESSAGE_MAP(TDerived, Base, Base)
    ON_REGISTERED_MESSAGE(kRegistered, &TDerived::OnRegistered)
    ON_COMMAND(7, &TDerived::OnSeven)
    ON_EN_CHANGE(7, &TDerived::OnChanged)
    ON_COMMAND_RANGE(10, 12, &TDerived::OnRange)
END_MESSAGE_MAP()

template <class Handler>
constexpr bool kFitsMouse = requires(CBase& target, Handler handler, SMessageCall& call)
{
    unpack::Mouse(target, handler, call);
};
// A handler whose first parameter is int instead of UINT must be refused at compile time, not
// called with the wrong signature.
static_assert(kFitsMouse<void (CWnd::*)(UINT, CPoint)> && !kFitsMouse<void (CWnd::*)(int, CPoint)>);

TEST_F(MessagesTest, MapsChainThroughTemplatesAndSecondBases)
{
    TDerived<CBase> window;
    window.Create(nullptr, L"text", 0, kPlace, &parent, 1);
    EXPECT_EQ(window.SendMessage(kAsk), 2);
    EXPECT_EQ(window.SendMessage(kRegistered, 41), 42);
    EXPECT_EQ(window.GetWindowText(), L"text");

    constexpr WORD kFromAccelerator = 1;
    const auto sender = reinterpret_cast<LPARAM>(parent.m_hWnd);
    // The low word of the command is the id and the high word the notification code. Menus send
    // code 0 and accelerators 1, both without a sender, and ON_COMMAND has to take either. With a
    // sender the code decides, so EN_UPDATE finds no entry for 7. A range includes both ends: 12
    // is heard, 13 is not.
    const struct
    {
        WPARAM command;
        LPARAM sender;
        const char* heard;
    } cases[] = {
        {7, 0, "seven"},
        {MAKEWPARAM(7, kFromAccelerator), 0, "seven"},
        {MAKEWPARAM(7, EN_CHANGE), sender, "changed"},
        {MAKEWPARAM(7, EN_UPDATE), sender, ""},
        {12, 0, "range12"},
        {13, 0, ""},
    };
    for (const auto& c : cases)
    {
        window.SendMessage(WM_COMMAND, c.command, c.sender);
        EXPECT_EQ(window.Take(), c.heard) << c.command;
    }
}

class CReflectingEdit : public CEdit, public SJournal
{
public:
    BOOL keepsUpdates = FALSE;

private:
    void OnChanged() { Note("change"); }
    // The result decides whether the parent hears of the update too: TRUE keeps it here, FALSE
    // passes it on.
    BOOL OnUpdated() { return keepsUpdates; }
    void OnClicked(NMHDR*, LRESULT* result) { *result = 5; }
    HBRUSH CtlColor(CDC*, UINT kind) { return kind == CTLCOLOR_EDIT ? m_red.GetSafeHandle() : nullptr; }

    // The brush is a member because the system paints with its handle after CtlColor has returned.
    CBrush m_red{RGB(255, 0, 0)};
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingEdit, CEdit)
    ON_CONTROL_REFLECT(EN_CHANGE, &CReflectingEdit::OnChanged)
    ON_CONTROL_REFLECT_EX(EN_UPDATE, &CReflectingEdit::OnUpdated)
    ON_NOTIFY_REFLECT(NM_CLICK, &CReflectingEdit::OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CHolder : public CStatic, public SJournal
{
    void OnChanged() { Note("change"); }
    void OnUpdated() { Note("update"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHolder, CStatic)
    ON_EN_CHANGE(2, &CHolder::OnChanged)
    ON_EN_UPDATE(2, &CHolder::OnUpdated)
END_MESSAGE_MAP()

TEST_F(MessagesTest, AParentThatIsItselfAControlReflects)
{
    CHolder holder;
    holder.Create(L"", WS_VISIBLE | WS_CLIPCHILDREN, kPlace, &parent, 1);
    CReflectingEdit edit;
    edit.Create(WS_VISIBLE, CRect(0, 0, 150, 30), &holder, 2);
    edit.SetFocus();

    // One letter makes the edit send both EN_UPDATE and EN_CHANGE. The edit's own entry takes the
    // change, so the holder never notes it; the update goes on to the holder while keepsUpdates is
    // FALSE.
    user.Type(L"a");
    EXPECT_EQ(edit.Take(), "change");
    EXPECT_EQ(holder.Take(), "update");
    edit.keepsUpdates = TRUE;
    user.Type(L"b");
    EXPECT_EQ(holder.Take(), "");

    // The notification is built by hand with the edit as its sender. The 5 shows that the result
    // set by the reflected handler travels back through the holder.
    NMHDR click{edit, 2, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(holder.SendMessage(WM_NOTIFY, 2, reinterpret_cast<LPARAM>(&click)), 5);
    EXPECT_EQ(PixelAt(edit, {140, 10}), RGB(255, 0, 0));
}

TEST_F(MessagesTest, OwnerDrawnListIsMeasuredWhileItIsCreated)
{
    struct SList : CListBox
    {
        void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = 33; }
        void DrawItem(DRAWITEMSTRUCT* item) override { CDC(item->hDC).FillSolidRect(item->rcItem, RGB(0, 0, 255)); }
    } list;
    // The system asks for the item height while the list is still being created, before the call
    // that creates it has returned a handle, so the question must already find this object.
    list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED, kPlace, &parent, 1);
    list.AddString(L"");
    // An item 33 pixels high covers rows 0 to 32, so row 32 is the last blue one.
    EXPECT_EQ(PixelAt(list, {5, 32}), RGB(0, 0, 255));
    EXPECT_NE(PixelAt(list, {5, 33}), RGB(0, 0, 255));

    // One that has no object yet, as in a dialog template, gets the system's height.
    EXPECT_GT(parent.AddControl(WC_LISTBOX, 2, kPlace, LBS_OWNERDRAWFIXED).SendMessage(LB_GETITEMHEIGHT), 0);
}

/// Deletes itself at one of several moments, and goes on as careless code would.
class CSelfDeleting : public CWnd
{
public:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
            DestroyWindow();
        return FALSE;
    }

private:
    // This is the last call for a window, so the object can go here. It must therefore come from
    // new and must not be deleted by anyone else.
    void PostNcDestroy() override { delete this; }
    void OnRButtonDown(UINT, CPoint)
    {
        // PostNcDestroy has run by the time this returns, so Default() is called after the delete.
        DestroyWindow();
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeleting, CWnd)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

class CParentKiller : public CButton
{
    BOOL OnClicked()
    {
        // This takes the button's own window along with the parent. Returning FALSE then passes
        // the click on to a parent that has just gone.
        GetParent()->DestroyWindow();
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentKiller, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CParentKiller::OnClicked)
END_MESSAGE_MAP()

TEST_F(MessagesTest, AWindowMayDeleteItselfInItsOwnHandlerOrAChilds)
{
    // The button outlives each window, so every round creates it again, which needs its handle to
    // be null after the round before.
    CParentKiller button;
    const std::function<void(CWnd&)> endings[] = {
        [&](CWnd& window) { user.Click(window, CPoint(150, 80), EButton::Right); },
        [&](CWnd&) { user.Click(button); },
        [&](CWnd&) { user.Type(L"{Esc}"); },
    };
    for (const auto& end : endings)
    {
        auto* window = new CSelfDeleting;
        window->Create(nullptr, L"", WS_VISIBLE, kPlace, &parent, 1);
        button.Create(L"", WS_VISIBLE, CRect(0, 0, 50, 30), window, 2);
        // With the focus on the button, Escape is addressed to the child and reaches the window
        // only through its PreTranslateMessage.
        button.SetFocus();
        // The watch has to be made first, as the window must not be touched once the ending has
        // run.
        const CWindowWatch watch(*window);
        end(*window);
        EXPECT_TRUE(watch.IsObjectDeleted());
        EXPECT_EQ(button.m_hWnd, nullptr);
    }
}

class CThrowing : public CWnd
{
    void OnSize(UINT, int width, int)
    {
        // Creation gives a width of 200 and passes; only the later move to 13 by 13 throws.
        if (width == 13)
            throw std::runtime_error("unlucky");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowing, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

TEST_F(MessagesTest, AnExceptionOutOfAHandlerIsShownByTheApplication)
{
    // The qualified name calls CWinApp's own version without virtual dispatch, so its message box
    // is what gets tested.
    app.onException = [&](std::exception_ptr exception) { app.CWinApp::ProcessWndProcException(exception, {}); };
    CThrowing window;
    window.Create(nullptr, L"", 0, kPlace, &parent, 1);
    window.MoveWindow(CRect(0, 0, 13, 13));
    EXPECT_EQ(app.messageBoxes, std::vector<CString>{L"unlucky"});
}

TEST_F(MessagesTest, CallsWithoutAWindowDoNothing)
{
    CWnd& edit = parent.AddControl(WC_EDIT, 1, kPlace);
    edit.SetFocus();
    // Pending paints are finished first, so that an invalid area found at the end can only come
    // from the calls below.
    user.Settle();

    CWnd none;
    // Several system calls give a null handle a meaning of its own: SetFocus takes the focus away,
    // InvalidateRect redraws all windows, PostMessage posts to the thread and SetTimer starts a
    // timer without a window. The members must return before they get that far.
    none.SetFocus();
    none.Invalidate();
    EXPECT_FALSE(none.PostMessage(kAsk));
    EXPECT_EQ(none.SetTimer(1, 10), 0u);
    EXPECT_FALSE(none.DestroyWindow());
    EXPECT_EQ(none.GetRectInParent(), CRect());
    EXPECT_TRUE(edit.HasFocus());
    EXPECT_FALSE(::GetUpdateRect(parent, nullptr, FALSE));
}

TEST_F(MessagesTest, TheOwnerIsTheParentUntilItIsSet)
{
    CWnd window;
    window.Create(nullptr, L"", 0, kPlace, &parent, 1);
    EXPECT_EQ(window.GetOwner(), &parent);
    CWnd& other = parent.AddPlaceholder(2, kPlace);
    window.SetOwner(&other);
    EXPECT_EQ(window.GetOwner(), &other);
    // The owner that was set is known to the framework only; for the system a child window still
    // has none.
    EXPECT_EQ(window.GetWindow(GW_OWNER), nullptr);
}

class CTipped : public CWnd
{
    BOOL OnTipText(UINT, NMHDR* header, LRESULT*)
    {
        // The tip reads the text after the handler has returned, so it must outlive the call, as a
        // literal does. The cast is needed only because the field is not const.
        reinterpret_cast<NMTTDISPINFO*>(header)->lpszText = const_cast<wchar_t*>(L"Opacity");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipped, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_GETDISPINFO, 0, UINT_MAX, &CTipped::OnTipText)
END_MESSAGE_MAP()

TEST_F(MessagesTest, TheSharedToolTipShowsOverAChild)
{
    CTipped window;
    window.EnableToolTips();
    ASSERT_NE(AfxGetSharedToolTip(), nullptr);
    window.Create(nullptr, L"", WS_VISIBLE, kPlace, &parent, 1);
    CButton button;
    button.Create(L"", WS_VISIBLE, CRect(0, 0, 50, 30), &window, 2);

    user.MoveTo(button);
    // The tip comes up after a delay, hence the wait, but must be gone as soon as the mouse is off
    // the button.
    EXPECT_TRUE(user.WaitUntil([] { return AfxGetSharedToolTip()->IsWindowVisible(); }));
    user.MoveTo(window, CPoint(150, 80));
    EXPECT_FALSE(AfxGetSharedToolTip()->IsWindowVisible());
}
} // namespace
