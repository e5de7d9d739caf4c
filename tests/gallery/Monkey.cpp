#include "tests/gallery/Monkey.h"

#include "gallery/GalleryIds.h"
#include "gallery/host/Diagnostics.h"
#include "tests/support/ControlTest.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <numeric>
#include <typeinfo>

namespace
{
constexpr const wchar_t* kKeys[] = {L"{Tab}",        L"{Tab}",      L"{Shift+Tab}", L"{Ctrl+Tab}",  L"{Enter}",
                                    L"{Esc}",        L"{Space}",    L"{Backspace}", L"{Delete}",    L"{Left}",
                                    L"{Right}",      L"{Up}",       L"{Down}",      L"{Home}",      L"{End}",
                                    L"{PageUp}",     L"{PageDown}", L"{Ctrl+Up}",   L"{Ctrl+Down}", L"{Shift+Left}",
                                    L"{Shift+Down}", L"{Ctrl+End}", L"{Alt+Down}",  L"{Ctrl+A}",    L"{Ctrl+D}",
                                    L"{Ctrl+Z}",     L"{F1}",       L"{F2}",        L"{F4}"};
constexpr const wchar_t* kTypedTexts[] = {L"0", L"7", L"25", L"-",  L".", L",", L"e", L"f",
                                          L"b", L"s", L"%",  L"\\", L":", L"é", L"画"};
constexpr const wchar_t* kPastedTexts[] = {L"",           L"nan",        L"-inf",  L"1e999",  L"-2147483649",
                                           L"4294967296", L"0x7fffffff", L"1,5",   L"%s%n%d", L"a:b",
                                           L"one\r\ntwo", L"Слой 画像",  L"..\\.."};
constexpr int kLongTextLength = 30'000;
/// The system's multi-line edit wraps its text again at every change, and under Wine that costs the cube of the
/// length: 12,000 characters take about 17 seconds to paste, 30,000 minutes. Such a field gets a long text that
/// still fills many lines.
constexpr int kLongMultilineTextLength = 2'000;

bool IsWrappingEdit(HWND window)
{
    wchar_t className[16] = {};
    const auto style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
    return window && ::GetClassNameW(window, className, static_cast<int>(std::size(className))) &&
           ::lstrcmpiW(className, L"Edit") == 0 && (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL);
}

/// The longest text that a paste into the window gets.
int LongestPasteInto(HWND window)
{
    return IsWrappingEdit(window) ? kLongMultilineTextLength : kLongTextLength;
}

/// Stands in for the calls that start another program or show a browser of files, which are never made. The results
/// say that the program started, and that the browser was cancelled.
INT_PTR WINAPI PretendToStart()
{
    return 42;
}

BOOL WINAPI PretendToStartProcess(const void*, void*, void*, void*, BOOL, DWORD, void*, const void*, void*,
                                  PROCESS_INFORMATION* started)
{
    *started = {};
    return TRUE;
}

BOOL WINAPI PretendToExecute(SHELLEXECUTEINFOW* request)
{
    request->hInstApp = reinterpret_cast<HINSTANCE>(PretendToStart());
    request->hProcess = nullptr;
    return TRUE;
}

/// Also keeps out the browsers' caches of GDI objects, which would count as our leak.
void* WINAPI PretendToCancel()
{
    return nullptr;
}

std::vector<CString> g_writesRefused;

/// The system's own function, which the program's calls no longer reach once they are redirected.
template <class Function>
Function* Real(Function*, const wchar_t* module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(module), name)));
}

template <class Function>
Function* Real(Function* function, const char* name)
{
    return Real(function, L"kernel32.dll", name);
}

/// With a separator at the end, so that a folder of a longer name does not count as inside.
CString AsFolder(CString path)
{
    if (!path.IsEmpty() && path[path.GetLength() - 1] != L'\\')
        path += L'\\';
    return path;
}

/// The folders where the gallery keeps what it makes: its resources, presets and pictures, under the user's local
/// and temporary folders, and the documents, where logs are saved. All lie in the prefix.
const std::vector<CString>& GalleryFolders()
{
    static const std::vector<CString> folders = [] {
        std::vector<CString> found;
        wchar_t path[MAX_PATH] = {};
        if (::GetTempPathW(MAX_PATH, path))
            found.push_back(AsFolder(path));
        const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", path, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            found.push_back(AsFolder(path));
        if (SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path)))
            found.push_back(AsFolder(path));
        std::erase_if(found, [](const CString& folder) { return ::_wcsnicmp(folder, L"C:\\", 3) != 0; });
        return found;
    }();
    return folders;
}

bool IsInGalleryFolders(const wchar_t* path)
{
    wchar_t full[MAX_PATH];
    const DWORD length = ::GetFullPathNameW(path, MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return false;
    return std::ranges::any_of(
        GalleryFolders(), [&](const CString& folder) { return ::_wcsnicmp(full, folder, folder.GetLength()) == 0; });
}

bool MayChange(const wchar_t* path)
{
    if (!path || IsInGalleryFolders(path))
        return true;
    g_writesRefused.emplace_back(path);
    ::SetLastError(ERROR_ACCESS_DENIED);
    return false;
}

HANDLE WINAPI OpenInGalleryFolders(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                                   DWORD disposition, DWORD attributes, HANDLE model)
{
    constexpr DWORD kChanging = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE;
    const bool changes = (access & kChanging) || disposition != OPEN_EXISTING;
    if (changes && !MayChange(path))
        return INVALID_HANDLE_VALUE;
    return Real(::CreateFileW, "CreateFileW")(path, access, sharing, security, disposition, attributes, model);
}

BOOL WINAPI DeleteInGalleryFolders(const wchar_t* path)
{
    return MayChange(path) && Real(::DeleteFileW, "DeleteFileW")(path);
}

BOOL WINAPI MoveInGalleryFolders(const wchar_t* from, const wchar_t* to, DWORD flags)
{
    return MayChange(from) && MayChange(to) && Real(::MoveFileExW, "MoveFileExW")(from, to, flags);
}

BOOL WINAPI MoveWithoutFlagsInGalleryFolders(const wchar_t* from, const wchar_t* to)
{
    return MoveInGalleryFolders(from, to, 0);
}

BOOL WINAPI CopyInGalleryFolders(const wchar_t* from, const wchar_t* to, BOOL failIfThere)
{
    return MayChange(to) && Real(::CopyFileW, "CopyFileW")(from, to, failIfThere);
}

BOOL WINAPI MakeFolderInGalleryFolders(const wchar_t* path, SECURITY_ATTRIBUTES* security)
{
    return MayChange(path) && Real(::CreateDirectoryW, "CreateDirectoryW")(path, security);
}

BOOL WINAPI RemoveFolderInGalleryFolders(const wchar_t* path)
{
    return MayChange(path) && Real(::RemoveDirectoryW, "RemoveDirectoryW")(path);
}

BOOL WINAPI SetAttributesInGalleryFolders(const wchar_t* path, DWORD attributes)
{
    return MayChange(path) && Real(::SetFileAttributesW, "SetFileAttributesW")(path, attributes);
}

/// Each path of the shell's list: ended by a null, and the list by one more. A destination may also be one of the
/// gallery's folders itself, which the files go into.
bool MayChangeEach(const wchar_t* list, bool destinations = false)
{
    bool may = true;
    for (; list && *list; list += std::wcslen(list) + 1)
        may = ((destinations && IsInGalleryFolders(AsFolder(list))) || MayChange(list)) && may;
    return may;
}

/// The shell renames, copies, moves and deletes lists of files. It may do so inside the gallery's folders, but
/// deletes for good: its recycle bin is the machine's, outside the prefix. A copy leaves its sources as they are.
int WINAPI FileOperationInGalleryFolders(SHFILEOPSTRUCTW* operation)
{
    const bool sourcesMay = operation->wFunc == FO_COPY || MayChangeEach(operation->pFrom);
    const bool may =
        sourcesMay && (operation->wFunc == FO_DELETE || MayChangeEach(operation->pTo, /*destinations=*/true));
    if (!may)
    {
        operation->fAnyOperationsAborted = TRUE;
        return ERROR_ACCESS_DENIED;
    }
    SHFILEOPSTRUCTW withoutUndo = *operation;
    withoutUndo.fFlags &= ~FOF_ALLOWUNDO;
    const int result = Real(::SHFileOperationW, L"shell32.dll", "SHFileOperationW")(&withoutUndo);
    operation->fAnyOperationsAborted = withoutUndo.fAnyOperationsAborted;
    return result;
}

/// The user chooses a file of the temporary folder, under the name that was offered.
BOOL WINAPI ChooseFileToSave(OPENFILENAMEW* request)
{
    const CString offered = request->lpstrFile && *request->lpstrFile ? request->lpstrFile : L"saved";
    const int slash = offered.ReverseFind(L'\\');
    CString chosen = GalleryFolders().front() + L"VelaGallery Monkey " + offered.Mid(slash + 1);
    if (request->lpstrDefExt && *request->lpstrDefExt && chosen.Find(L'.', chosen.ReverseFind(L'\\')) < 0)
        chosen += CString(L".") + request->lpstrDefExt;
    if (!request->lpstrFile || static_cast<DWORD>(chosen.GetLength()) >= request->nMaxFile)
        return FALSE;
    std::wcscpy(request->lpstrFile, chosen);
    request->nFileOffset = static_cast<WORD>(chosen.ReverseFind(L'\\') + 1);
    const int dot = chosen.ReverseFind(L'.');
    request->nFileExtension = static_cast<WORD>(dot > request->nFileOffset ? dot + 1 : 0);
    return TRUE;
}

/// The user picks the temporary folder in a browser of folders, which is never shown: it would keep caches of GDI
/// objects, as the browsers of files do.
PIDLIST_ABSOLUTE WINAPI ChooseTemporaryFolder(BROWSEINFOW*)
{
    return ::ILCreateFromPathW(GalleryFolders().front());
}

/// What may leave the process, and what happens instead, in every module of ours and in the C and C++ runtimes that
/// they write files through: a new page needs nothing here.
const struct
{
    const char* function;
    const void* standIn;
} kWaysOut[] = {
    {"ShellExecuteW", reinterpret_cast<const void*>(PretendToStart)},
    {"ShellExecuteExW", reinterpret_cast<const void*>(PretendToExecute)},
    {"WinExec", reinterpret_cast<const void*>(PretendToStart)},
    {"CreateProcessW", reinterpret_cast<const void*>(PretendToStartProcess)},
    {"CreateProcessA", reinterpret_cast<const void*>(PretendToStartProcess)},
    {"SHBrowseForFolderW", reinterpret_cast<const void*>(ChooseTemporaryFolder)},
    {"GetOpenFileNameW", reinterpret_cast<const void*>(PretendToCancel)},
    {"GetSaveFileNameW", reinterpret_cast<const void*>(ChooseFileToSave)},
    {"CreateFileW", reinterpret_cast<const void*>(OpenInGalleryFolders)},
    {"DeleteFileW", reinterpret_cast<const void*>(DeleteInGalleryFolders)},
    {"MoveFileW", reinterpret_cast<const void*>(MoveWithoutFlagsInGalleryFolders)},
    {"MoveFileExW", reinterpret_cast<const void*>(MoveInGalleryFolders)},
    {"CopyFileW", reinterpret_cast<const void*>(CopyInGalleryFolders)},
    {"CreateDirectoryW", reinterpret_cast<const void*>(MakeFolderInGalleryFolders)},
    {"RemoveDirectoryW", reinterpret_cast<const void*>(RemoveFolderInGalleryFolders)},
    {"SetFileAttributesW", reinterpret_cast<const void*>(SetAttributesInGalleryFolders)},
    {"SHFileOperationW", reinterpret_cast<const void*>(FileOperationInGalleryFolders)},
};
/// The folder browser's library is loaded by the host before any page opens.
constexpr const wchar_t* kOurModules[] = {L"VelaControls.dll",     L"VelaPlatform.dll", L"VelaBrowserUtil.dll",
                                          /*the program=*/nullptr, L"msvcrt.dll",       L"libstdc++-6.dll"};

BOOL CALLBACK CollectVisible(HWND window, LPARAM windows)
{
    if (::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

void PutOnClipboard(HWND owner, const CString& text)
{
    if (!::OpenClipboard(owner))
        return;
    const size_t size = (text.GetLength() + 1) * sizeof(wchar_t);
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(::GlobalLock(block), text.GetString(), size);
    ::GlobalUnlock(block);
    ::EmptyClipboard();
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

/// Under Wine an edit pastes the clipboard on a middle click, so a long text that the last paste left there is cut
/// to what a paste into the window under the cursor gets.
void LimitClipboardFor(HWND owner, HWND target)
{
    if (!::OpenClipboard(owner))
        return;
    CString text;
    if (const HGLOBAL block = ::GetClipboardData(CF_UNICODETEXT))
    {
        text = static_cast<const wchar_t*>(::GlobalLock(block));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    if (const int longest = LongestPasteInto(target); text.GetLength() > longest)
        PutOnClipboard(owner, text.Left(longest));
}

/// The system's loops for a pressed caption button, and for the right button on a caption, take only mouse
/// messages, so CUser cannot run them.
bool TakesOnlyMouseInput(CPoint point, EButton button)
{
    const LRESULT part = ::SendMessage(::WindowFromPoint(point), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    if (part == HTCLOSE || part == HTMINBUTTON || part == HTMAXBUTTON)
        return true;
    return button == EButton::Right && (part == HTCAPTION || part == HTSYSMENU);
}

bool IsCaption(CPoint point)
{
    return ::SendMessage(::WindowFromPoint(point), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTCAPTION;
}

/// Points picked again before a drag that must not start in a caption gives up.
constexpr int kMostPicks = 20;

bool IsDialog(HWND window)
{
    return ::GetClassLongPtr(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}

bool IsSystemDialog(HWND window)
{
    return !CWnd::FromHandlePermanent(window) && IsDialog(window);
}

BOOL CALLBACK CollectChildren(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

/// The buttons of a dialog that only asks a question, as the system's message boxes and its confirmations of file
/// operations do: nothing in it but buttons and texts. Empty for any other dialog.
std::vector<HWND> AnswersOf(HWND dialog)
{
    std::vector<HWND> children;
    ::EnumChildWindows(dialog, CollectChildren, reinterpret_cast<LPARAM>(&children));
    std::vector<HWND> answers;
    for (const HWND child : children)
    {
        const CString type = CWnd::FromHandle(child)->GetClassName();
        if (type.CompareNoCase(WC_BUTTON) == 0 && ::IsWindowVisible(child) && ::IsWindowEnabled(child))
            answers.push_back(child);
        else if (type.CompareNoCase(WC_BUTTON) != 0 && type.CompareNoCase(WC_STATIC) != 0)
            return {};
    }
    return answers;
}

/// What the monkey's visits reached besides the page: each window's title, with the events it was given.
std::map<std::string, int> g_windowsReached;

/// A window under a modal one is disabled; a hidden one takes no input either.
bool TakesInput(HWND window)
{
    return ::IsWindowEnabled(window) && ::IsWindowVisible(window);
}
} // namespace

CMonkey::CMonkey(CUser& user, CGalleryWindow& gallery, unsigned seed) : m_user(user), m_gallery(gallery), m_random(seed)
{
    for (const wchar_t* module : kOurModules)
    {
        for (const auto& [function, standIn] : kWaysOut)
            RedirectImport(module, function, standIn);
    }
    GalleryFolders();
    // Or a key would soon turn the page.
    gallery.GetDlgItem(IDC_PAGE_LIST)->EnableWindow(FALSE);
}

void CMonkey::Act()
{
    const struct
    {
        int weight;
        std::function<void()> act;
    } actions[] = {
        {18, [&] { MoveAnywhere(); }},
        {20, [&] { Click(EButton::Left); }},
        {10, [&] { StartDrag(); }},
        {6, [&] { ReleaseButton(); }},
        {6, [&] { HoldMoveAndRelease(); }},
        {2,
         [&] {
             Click(OneOf(std::array{EButton::Right, EButton::Middle}));
         }},
        {3, [&] { ClickWithModifier(); }},
        {4, [&] { DoubleClick(); }},
        {6, [&] { TurnWheel(); }},
        {18, [&] { PressKey(); }},
        {7, [&] { TypeText(); }},
        {3, [&] { Paste(); }},
        {1, [&] { Resize(); }},
        {2, [&] { TakeCaptureAway(); }},
        {1, [&] { SwitchAway(); }},
        {2, [&] { LetGoFarAway(); }},
    };
    // The answer to a message that the page may show now: the box is not shown under test.
    if (auto* app = dynamic_cast<CTestApp*>(AfxGetApp()))
        app->messageBoxAnswer = OneOf(std::array{IDOK, IDCANCEL, IDYES, IDNO});
    int chosen = Below(std::accumulate(std::begin(actions), std::end(actions), 0,
                                       [](int sum, const auto& action) { return sum + action.weight; }));
    for (const auto& action : actions)
    {
        if ((chosen -= action.weight) < 0)
        {
            action.act();
            break;
        }
    }
    AnswerSystemDialogs();
}

std::vector<HWND> CMonkey::OpenPopups() const
{
    std::vector<HWND> popups;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&popups));
    std::erase(popups, m_gallery.m_hWnd);
    return popups;
}

/// The system's file and folder dialogs can rename and delete files, so they get no input at all. Its questions are
/// answered at random: the files that they ask about lie in the gallery's folders, or the guard refused them already.
void CMonkey::AnswerSystemDialogs()
{
    const auto noneIsOpen = [&] {
        const std::vector<HWND> popups = OpenPopups();
        const auto open = std::ranges::find_if(popups, IsSystemDialog);
        if (open == popups.end())
            return true;
        const std::vector<HWND> answers = AnswersOf(*open);
        const HWND answer = answers.empty() ? nullptr : OneOf(answers);
        ::PostMessage(*open, WM_COMMAND, answer ? MAKEWPARAM(::GetDlgCtrlID(answer), BN_CLICKED) : IDCANCEL,
                      reinterpret_cast<LPARAM>(answer));
        return false;
    };
    if (!m_user.WaitUntil(noneIsOpen))
        throw std::runtime_error("a dialog of the system cannot be ended");
}

CPoint CMonkey::PickPoint(EButton button)
{
    constexpr int kMargin = 3;
    // The cursor cannot leave the screen, so a point beyond it would press whatever lies at the edge, unchecked: a
    // dialog dragged nearly off the screen, say, whose caption stays.
    const CRect screen(CPoint(), CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    for (;;)
    {
        const HWND popup = FrontPopup();
        const bool onPopup = popup && (!m_gallery.IsWindowEnabled() || Below(3) != 0);
        const HWND top = onPopup ? popup : m_gallery.GetPage()->m_hWnd;
        if (onPopup)
            NoteReached(popup);
        std::vector<HWND> windows{top};
        ::EnumChildWindows(top, CollectVisible, reinterpret_cast<LPARAM>(&windows));

        CRect area = CWnd::FromHandle(OneOf(windows))->GetWindowRect();
        area.InflateRect(kMargin, kMargin);
        area = area & CWnd::FromHandle(top)->GetWindowRect() & screen;
        if (area.IsRectEmpty())
            area = m_gallery.GetPage()->GetWindowRect() & screen;
        const CPoint point(area.left + Below(area.Width()), area.top + Below(area.Height()));
        if (!TakesOnlyMouseInput(point, button))
            return point;
    }
}

/// The pop-up that takes input: the active one, as a modal dialog over another is, or else the first that is enabled.
HWND CMonkey::FrontPopup() const
{
    std::vector<HWND> popups = OpenPopups();
    std::erase_if(popups, [](HWND popup) { return !TakesInput(popup); });
    const HWND active = ::GetActiveWindow();
    if (std::ranges::find(popups, active) != popups.end())
        return active;
    return popups.empty() ? nullptr : popups.front();
}

/// By its title, or one of ours that has none, such as a drop-down or the locator, by its class.
void CMonkey::NoteReached(HWND popup)
{
    const CString title = CWnd::FromHandle(popup)->GetWindowText();
    if (!title.IsEmpty())
        ++g_windowsReached[title.ToUtf8()];
    else if (const CWnd* ours = CWnd::FromHandlePermanent(popup))
        ++g_windowsReached[std::string("(") + typeid(*ours).name() + ")"];
}

void CMonkey::MoveAnywhere()
{
    const bool farAway = m_buttonDown && Below(4) == 0;
    m_user.MoveToScreen(farAway ? CPoint(Below(::GetSystemMetrics(SM_CXSCREEN)), Below(::GetSystemMetrics(SM_CYSCREEN)))
                                : PickPoint());
}

void CMonkey::ReleaseButton()
{
    if (std::exchange(m_buttonDown, false))
        m_user.Release();
    AnswerSystemDialogs();
}

void CMonkey::Click(EButton button)
{
    // The other buttons are also clicked in the middle of a drag.
    if (button == EButton::Left)
        ReleaseButton();
    m_user.MoveToScreen(PickPoint(button));
    if (PressAtCursor(button))
        m_user.Release(button);
}

/// A window may have appeared or moved under the point that was picked while the cursor got there.
bool CMonkey::PressAtCursor(EButton button)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (TakesOnlyMouseInput(cursor, button))
        return false;
    if (button == EButton::Middle)
        LimitClipboardFor(m_gallery, ::WindowFromPoint(cursor));
    m_user.Press(button);
    return true;
}

void CMonkey::StartDrag(bool onCaptions)
{
    constexpr int kReach = 40;
    ReleaseButton();
    CPoint start = PickPoint();
    for (int tries = 0; !onCaptions && IsCaption(start); ++tries)
    {
        if (tries == kMostPicks)
            return;
        start = PickPoint();
    }
    m_user.MoveToScreen(start);
    if (!PressAtCursor(EButton::Left))
        return;
    m_buttonDown = true;
    m_user.MoveToScreen(start + CSize(Below(2 * kReach) - kReach, Below(2 * kReach) - kReach));
}

void CMonkey::HoldMoveAndRelease()
{
    // Let go first, so that only what the press opens is new: a release may finish a click that opens a dialog.
    ReleaseButton();
    const std::vector<HWND> before = OpenPopups();
    StartDrag(/*onCaptions=*/false);
    if (!m_buttonDown)
        return;
    // The window that the press opened took the move, and takes the release.
    for (const HWND popup : OpenPopups())
    {
        if (TakesInput(popup) && std::ranges::find(before, popup) == before.end())
            NoteReached(popup);
    }
    ReleaseButton();
}

void CMonkey::ClickWithModifier()
{
    const WORD modifier = Below(2) ? VK_SHIFT : VK_CONTROL;
    m_user.HoldKey(modifier);
    Click(EButton::Left);
    m_user.ReleaseKey(modifier);
}

void CMonkey::DoubleClick()
{
    ReleaseButton();
    CPoint point = PickPoint();
    m_gallery.ScreenToClient(&point);
    m_user.DoubleClick(m_gallery, point);
}

void CMonkey::TurnWheel()
{
    m_user.Wheel(OneOf(std::array{WHEEL_DELTA, -WHEEL_DELTA, WHEEL_DELTA / 4, -20 * WHEEL_DELTA}));
}

void CMonkey::PressKey()
{
    m_user.Type(OneOf(kKeys));
}

void CMonkey::TypeText()
{
    m_user.Type(OneOf(kTypedTexts));
}

void CMonkey::Paste()
{
    PutOnClipboard(m_gallery,
                   Below(8) == 0 ? CString(L'9', LongestPasteInto(::GetFocus())) : CString(OneOf(kPastedTexts)));
    m_user.Type(L"{Ctrl+V}");
}

void CMonkey::Resize()
{
    if (Below(4) == 0)
    {
        // The page's client area is empty while the window is down on the taskbar.
        m_gallery.ShowWindow(SW_MINIMIZE);
        m_user.Settle();
        m_gallery.ShowWindow(SW_RESTORE);
    }
    else
    {
        const CRect screen = GetWorkAreaNear(m_gallery.GetWindowRect());
        m_gallery.MoveWindow(CRect(screen.TopLeft(), CSize(Below(screen.Width()), Below(screen.Height()))));
    }
    m_user.Settle();
}

/// As when another window takes the mouse. Not from the system's loop for moving or sizing a window, which under Wine
/// goes on without the capture: it then moves its window whenever the cursor crosses a client area, ends only on a
/// release over one or on Escape or Enter as WM_KEYDOWN (which no key is while nothing has the focus), and outlives
/// a dialog that closes meanwhile.
void CMonkey::TakeCaptureAway()
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && !(thread.flags & GUI_INMOVESIZE))
        ::ReleaseCapture();
}

/// Another program comes to the front, as when the user switches to it in mid-drag. It does not take the mouse: a
/// window of this thread that did so while a progress popup was up stopped the popup's work for good under Wine,
/// most likely by leaving the system's loop for moving the popup waiting for a release that went elsewhere.
void CMonkey::SwitchAway()
{
    const CRect screen = GetWorkAreaNear(m_gallery.GetWindowRect());
    const HWND other = ::CreateWindowEx(WS_EX_TOOLWINDOW, WC_STATIC, L"", WS_POPUP | WS_VISIBLE, screen.left,
                                        screen.top, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(other);
    m_user.Settle();
    ::DestroyWindow(other);
    m_gallery.SetForegroundWindow();
    m_user.Settle();
}

/// Only a pop-up of its own may hold the mouse when no button is down and it is far from every window of ours: one
/// that is open over the page waits for a click outside it.
void CMonkey::LetGoFarAway()
{
    ReleaseButton();
    const CRect screen(CPoint(), CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    const CRect gallery = m_gallery.GetWindowRect();
    const CPoint corners[] = {{screen.right - 1, screen.bottom - 1}, {screen.right - 1, 0}, {0, screen.bottom - 1}};
    const auto away = std::ranges::find_if(corners, [&](CPoint corner) { return !gallery.PtInRect(corner); });
    if (away == std::end(corners))
        return;
    m_user.MoveToScreen(*away);
    HWND holder = nullptr;
    const auto pageLetGo = [&] {
        holder = ::GetCapture();
        return !holder || !m_gallery.IsWindowEnabled() || ::GetAncestor(holder, GA_ROOT) != m_gallery.m_hWnd;
    };
    // A window that took the capture for a move that came late, from where the cursor was, lets go when it hears
    // that the mouse has left, which takes a moment.
    if (m_user.WaitUntil(pageLetGo))
        return;
    // A control whose list is open holds the mouse until a click outside closes the list.
    m_user.Press();
    m_user.Release();
    if (m_user.WaitUntil(pageLetGo))
        return;
    // A polygon that is being drawn on the canvas holds the mouse between clicks, by design: each right press takes
    // back one of its vertices, and it lets go with the last.
    constexpr int kMostVerticesTakenBack = 1000;
    for (int taken = 0; taken < kMostVerticesTakenBack && !pageLetGo(); ++taken)
    {
        m_user.Press(EButton::Right);
        m_user.Release(EButton::Right);
    }
    if (pageLetGo())
        return;
    throw std::runtime_error("the mouse stays captured by " + CWnd::FromHandle(holder)->GetClassName().ToUtf8() + " " +
                             std::to_string(::GetDlgCtrlID(holder)));
}

std::string CMonkey::DescribePopups() const
{
    std::string described;
    for (const HWND popup : OpenPopups())
    {
        const CWnd* window = CWnd::FromHandle(popup);
        described += " [" + window->GetClassName().ToUtf8() + " \"" + window->GetWindowText().ToUtf8() + "\"" +
                     (window->IsWindowEnabled() ? "" : ", disabled") + "]";
    }
    return described.empty() ? " none" : described;
}

std::string CMonkey::DescribeWindowsReached()
{
    std::string described;
    for (const auto& [title, events] : g_windowsReached)
        described += (described.empty() ? "" : ", ") + ("\"" + title + "\" " + std::to_string(events));
    return described.empty() ? "none" : described;
}

std::vector<CString> CMonkey::TakeWritesRefused()
{
    return std::exchange(g_writesRefused, {});
}

bool CMonkey::CloseModalWindows()
{
    // A dialog that stays open when it is closed, as one that waits for its OK does, has its default button pressed
    // after so many tries.
    constexpr int kClosesBeforeDefault = 10;
    std::map<HWND, int> tries;
    return m_user.WaitUntil([&] {
        if (m_gallery.IsWindowEnabled())
            return true;
        ReleaseButton();
        ::EndMenu();
        for (const HWND popup : OpenPopups())
        {
            if (!::IsWindowEnabled(popup))
                continue;
            // A drop-down dialog that holds its owner disabled has no caption to close it by; Escape ends it.
            if ((::GetWindowLong(popup, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
            {
                if (IsDialog(popup))
                    ::PostMessage(popup, WM_COMMAND, IDCANCEL, 0);
                continue;
            }
            if (++tries[popup] <= kClosesBeforeDefault)
            {
                ::PostMessage(popup, WM_CLOSE, 0, 0);
                continue;
            }
            const auto answer = static_cast<DWORD>(::SendMessage(popup, DM_GETDEFID, 0, 0));
            if (HIWORD(answer) == DC_HASDEFID)
                ::PostMessage(popup, WM_COMMAND, MAKEWPARAM(LOWORD(answer), BN_CLICKED),
                              reinterpret_cast<LPARAM>(::GetDlgItem(popup, LOWORD(answer))));
        }
        return false;
    });
}

bool CMonkey::CloseEverything()
{
    ReleaseButton();
    // The system's menus and its loop for moving a window wait for Escape.
    return m_user.WaitUntil([&] {
        if (!CloseModalWindows() || !m_user.IsInNestedLoop())
            return true;
        m_user.Type(L"{Esc}");
        return false;
    }) && m_gallery.IsWindowEnabled();
}
