// VelaGallery.exe [--list | --link URL | [--bare-host] [--page NAME [--screenshot FILE]]]
// --bare-host plays an editor that registers neither preferences nor a taskbar.
#include "framework/WinApp.h"
#include "gallery/GalleryWindow.h"
#include "gallery/LinkScheme.h"
#include "gallery/Screenshot.h"
#include "gallery/host/NumberLocale.h"
#include "gallery/host/SampleHost.h"
#include "gallery/host/SampleWarnings.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>
#include <vector>

namespace
{
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct SOptions
{
    bool list = false;
    bool bareHost = false;
    CString link;
    CString page;
    CString screenshot;
    CString error;
};

SOptions ParseOptions(std::span<wchar_t*> arguments)
{
    SOptions options;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const CString option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == L"--list")
            options.list = true;
        else if (option == L"--bare-host")
            options.bareHost = true;
        else if (option == L"--link" && hasValue)
            options.link = arguments[++i];
        else if (option == L"--page" && hasValue)
            options.page = arguments[++i];
        else if (option == L"--screenshot" && hasValue)
            options.screenshot = arguments[++i];
        else
            options.error = L"Unknown or incomplete option '" + option + L"'.";
    }
    const auto isAskedFor = [&](const SPageInfo& page) { return options.page == page.name; };
    if (!options.page.IsEmpty() && std::ranges::none_of(GetPages(), isAskedFor))
        options.error = L"There is no page '" + options.page + L"'; --list names them.";
    return options;
}

void Print(std::FILE* stream, const CString& line)
{
    std::fprintf(stream, "%s\n", line.ToUtf8().c_str());
    std::fflush(stream);
}

/// Wine's own desktop draws a window that takes the focus over the windows that it owns, such as a floating bar.
void RaiseWindowsOwnedBy(HWND owner)
{
    std::vector<HWND> owned;
    for (HWND other = ::GetWindow(owner, GW_HWNDLAST); other; other = ::GetWindow(other, GW_HWNDPREV))
    {
        if (::GetWindow(other, GW_OWNER) == owner && ::IsWindowVisible(other) &&
            !(::GetWindowLong(other, GWL_EXSTYLE) & WS_EX_TOPMOST))
            owned.push_back(other);
    }
    // Wine believes that they are in front already, and would ignore HWND_TOP alone.
    for (const HWND window : owned)
    {
        for (const HWND after : {owner, HWND_TOP})
            ::SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

class CGalleryApp : public CWinApp
{
public:
    explicit CGalleryApp(bool unattended) : CWinApp(L"VelaGallery"), m_unattended(unattended)
    {
        SetRegistryKey(L"Keltra");
    }

    bool HasFailed() const { return m_failed; }

    BOOL PreTranslateMessage(MSG* message) override
    {
        const BOOL handled = CWinApp::PreTranslateMessage(message);
        if (const HWND focus = ::GetFocus(); std::exchange(m_lastFocus, focus) != focus && focus)
            RaiseWindowsOwnedBy(::GetAncestor(focus, GA_ROOT));
        return handled;
    }

    void WinHelp(DWORD_PTR topic, UINT) override
    {
        Log(CString::Formatted(L"Help was asked for, on topic 0x%X", static_cast<UINT>(topic)));
    }

    /// With nobody to answer it, a message is a failure.
    int DoMessageBox(const wchar_t* text, UINT type) override
    {
        if (!m_unattended)
            return CWinApp::DoMessageBox(text, type);
        Print(stderr, text);
        m_failed = true;
        return IDCANCEL;
    }

private:
    const bool m_unattended;
    bool m_failed = false;
    HWND m_lastFocus = nullptr;
};

// The system's controls fade their changes in.
constexpr DWORD kSettleMs = 300;
constexpr DWORD kPollMs = 10;

void PumpUntilShown(const CGalleryPage& page)
{
    for (ULONGLONG quietSince = ::GetTickCount64(); ::GetTickCount64() - quietSince < kSettleMs; ::Sleep(kPollMs))
    {
        for (MSG message; ::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
            AfxProcessMessage(message);
        if (page.IsBusy())
            quietSince = ::GetTickCount64();
    }
}

/// Saves the picture of the gallery once its posed page has settled. A timer takes it, so that it is taken inside a
/// modal loop too, when the pose has asked for a modal dialog; the quit message that follows the picture ends every
/// loop, that dialog's first.
class CScreenshotTaker
{
public:
    CScreenshotTaker(CGalleryWindow& window, CString path) : m_window(window), m_path(std::move(path)) {}
    CScreenshotTaker(const CScreenshotTaker&) = delete;
    CScreenshotTaker& operator=(const CScreenshotTaker&) = delete;

    bool Take()
    {
        ::SetCursorPos(0, 0);
        PumpUntilShown(*m_window.GetPage());
        s_taker = this;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, kPollMs, &OnTick);
        // A pose that handles messages itself, as the reports of a job do, hands the timer its ticks before it returns.
        // The page has been quiet only since the pose began, or a tick would find it quiet since ever, and would take
        // the picture half-way through the pose, before the thread had been idle and its windows' paint had reached
        // the screen. One that returns counts again from there.
        m_quietSince = ::GetTickCount64();
        m_window.GetPage()->PoseForScreenshot();
        m_quietSince = ::GetTickCount64();
        for (MSG message; ::GetMessage(&message, nullptr, 0, 0) > 0;)
            AfxProcessMessage(message);
        ::KillTimer(nullptr, timer);
        s_taker = nullptr;
        return m_saved;
    }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_taker)
            s_taker->TakeOnceSettled();
    }

    void TakeOnceSettled()
    {
        if (m_taken)
            return;
        if (m_window.GetPage()->IsBusy())
            m_quietSince = ::GetTickCount64();
        if (::GetTickCount64() - m_quietSince < kSettleMs)
            return;
        m_taken = true;
        m_saved = SaveScreenshot(m_window.GetWindowRect(), m_path);
        ::PostQuitMessage(0);
    }

    static inline CScreenshotTaker* s_taker = nullptr;
    CGalleryWindow& m_window;
    const CString m_path;
    ULONGLONG m_quietSince = 0;
    bool m_taken = false;
    bool m_saved = false;
};

int RunGallery(const SOptions& options)
{
    const bool unattended = !options.screenshot.IsEmpty();
    CGalleryApp app(unattended);
    const CSampleHost host;
    if (options.bareHost)
        CSampleHost::WithdrawServices();
    RegisterSampleWarnings();
    if (!CSampleHost::HasLanguageLibrary())
        AfxMessageBox(L"VelaControlsRC.DLL was not found in " + CSampleHost::ProgramFolder() +
                      L".\n\nThe library's own dialogs, texts and pictures will be missing.");

    CGalleryWindow window(/*keepSettings=*/!unattended);
    const bool opened = window.Open(options.page);
    if (!opened)
        AfxMessageBox(L"The page could not be opened.");
    if (!unattended)
        return window.m_hWnd ? app.Run() : kExitFailure;
    if (opened && !CScreenshotTaker(window, options.screenshot).Take())
        AfxMessageBox(options.screenshot + L" could not be written.");
    window.DestroyWindow();
    return app.HasFailed() ? kExitFailure : 0;
}
} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    UseUsersDecimalSeparator();
    const SOptions options = ParseOptions(std::span(__wargv, __argc).subspan(1));
    if (!options.error.IsEmpty())
    {
        Print(stderr, options.error);
        return kExitUsage;
    }
    if (!options.link.IsEmpty())
        return CLinkScheme::Forward(options.link) ? 0 : kExitFailure;
    if (options.list)
    {
        for (const SPageInfo& page : GetPages())
            Print(stdout, page.name);
        return 0;
    }
    try
    {
        return RunGallery(options);
    }
    catch (const std::exception& error)
    {
        Print(stderr, CString::FromUtf8(error.what()));
        return kExitFailure;
    }
}
