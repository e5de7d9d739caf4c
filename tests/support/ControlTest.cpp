/*
 * Gives a test an application, a parent dialog and a fixture that reads window contents back as
 * colours. The parent keeps its controls' notifications until a test takes them. Reading pixels
 * settles the message queue first, so that pending paints are in the picture. At the end the
 * fixture's destructor takes the parent window down, its members go in reverse order, and the
 * leftover check, declared first, runs last.
 */
#include "tests/support/ControlTest.h"

#include "framework/CommonControls.h"
#include "framework/DeviceContext.h"
#include "gallery/host/HostObject.h"

#include <shlwapi.h>

CTestApp::CTestApp() : CWinApp(L"VelaTests")
{
    ::SHDeleteKey(HKEY_CURRENT_USER, L"Software\\Keltra");
    SetRegistryKey(L"Keltra");
}

int CTestApp::DoMessageBox(const wchar_t* text, UINT type)
{
    messageBoxes.emplace_back(text);
    messageBoxTypes.push_back(type);
    return messageBoxAnswer;
}

void CTestApp::ProcessWndProcException(std::exception_ptr exception, const MSG& message)
{
    if (onException)
        return onException(exception);
    // Rethrown inside the assertion, which catches it again and records a failure, so the test
    // goes on.
    EXPECT_NO_THROW(std::rethrow_exception(exception)) << "out of the handler of message " << message.message;
}

CTestParent::CTestParent()
{
    Create(L"TEST_PARENT");
    AfxGetApp()->m_pMainWnd = this;
    ShowWindow(SW_SHOW);
    SetForegroundWindow();
}

CWnd& CTestParent::AddControl(const wchar_t* className, UINT id, const CRect& rect, DWORD style, const wchar_t* text)
{
    CWnd* control =
        FromHandle(::CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                                  rect.Height(), m_hWnd, reinterpret_cast<HMENU>(UINT_PTR{id}), nullptr, nullptr));
    control->SetFont(GetFont());
    return *control;
}

std::string CTestParent::TakeNotifications(int id)
{
    std::string names;
    // The exchange empties the whole list, so asking for one id drops the rest too: with EN_UPDATE
    // from 5 and BN_CLICKED from 7, taking 5 leaves nothing for 7.
    for (const auto& [sender, name] : std::exchange(m_heard, {}))
    {
        if (id == 0 || sender == id)
            names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

LRESULT CTestParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const SNotification notification{message, wParam, lParam}; notification.IsFromControl())
    {
        // Recorded before the callback runs, so notifications that it answers are heard too.
        m_heard.emplace_back(notification.SenderId(), notification.Name().ToUtf8());
        if (const auto answer = onNotification ? onNotification(notification) : std::nullopt)
            return *answer;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

CLeftoverCheck::~CLeftoverCheck()
{
    // The shared tip may outlast the controls that used it, so it goes before windows are counted.
    if (CToolTipCtrl* sharedTip = AfxGetSharedToolTip())
        sharedTip->DestroyWindow();
    const auto reportWindow = [](HWND handle, LPARAM) -> BOOL {
        const CWnd* window = CWnd::FromHandle(handle);
        // The system makes input method windows for a thread by itself, so they do not count.
        if (!(::GetClassLongPtr(handle, GCL_STYLE) & CS_IME) && window->GetClassName() != L"IME")
            ADD_FAILURE() << "a window was left behind: " << window->GetClassName() << ' ' << window->GetWindowText();
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), reportWindow, 0);
    EXPECT_EQ(CHostObjectCensus::LiveCount(), 0) << "references to objects of the host were left behind";
}

CControlTest::CControlTest()
{
    user.Settle();
}

CControlTest::~CControlTest()
{
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop()) << "a drag or modal loop is still running";
    EXPECT_EQ(::GetCapture(), nullptr) << "the mouse is still captured";
    // The callback may refer to locals of the test, which are gone by now, and destroying the
    // window can still send notifications.
    parent.onNotification = nullptr;
    parent.DestroyWindow();
    app.m_pMainWnd = nullptr;
}

COLORREF CControlTest::PixelAt(const CWnd& window, CPoint point)
{
    return PixelsOf(window, CRect(point, CSize(1, 1))).front();
}

std::vector<COLORREF> CControlTest::PixelsOf(const CWnd& window, std::optional<CRect> area)
{
    user.Settle();
    const CRect rect = area.value_or(window.GetClientRect());
    CClientDC source(&window);
    CBitmap copy;
    copy.CreateCompatibleBitmap(&source, rect.Width(), rect.Height());
    CBitmapDC(copy).BitBlt(CRect(CPoint(), rect.Size()), source, rect.TopLeft());

    BITMAPINFO format{};
    // The negative height asks for the top row first.
    format.bmiHeader = {sizeof format.bmiHeader, rect.Width(), -rect.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<COLORREF> pixels(static_cast<size_t>(rect.Width()) * rect.Height());
    ::GetDIBits(source, copy, 0, rect.Height(), pixels.data(), &format, DIB_RGB_COLORS);
    // GetDIBits puts blue in the low byte, where COLORREF has red: pure red arrives as 0x00FF0000
    // and becomes 0x000000FF.
    for (COLORREF& pixel : pixels)
        pixel = RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
    return pixels;
}

CRect CControlTest::BoundsOf(const CWnd& window, COLORREF colour)
{
    const std::vector<COLORREF> pixels = PixelsOf(window);
    const int width = window.GetClientRect().Width();
    CRect bounds;
    for (int i = 0; i < std::ssize(pixels); ++i)
    {
        // At a width of 700, index 1405 is the point (5, 2).
        if (pixels[i] == colour)
            bounds = bounds | CRect(CPoint(i % width, i / width), CSize(1, 1));
    }
    return bounds;
}
