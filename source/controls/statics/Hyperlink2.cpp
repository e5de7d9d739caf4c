#include "controls/statics/Hyperlink2.h"

#include "controls/ControlsIds.h"
#include "controls/statics/Backdrop.h"
#include "controls/statics/LinkCommand.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Hover.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"

#include <shellapi.h>

BEGIN_MESSAGE_MAP(CHyperlink2, CStatic)
    ON_CONTROL_REFLECT(STN_CLICKED, &CHyperlink2::OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kToolId = 1;

constexpr struct
{
    int result;
    UINT text;
} kLaunchErrors[] = {
    {0, IDS_LINK_NO_RESOURCES},
    {SE_ERR_FNF, IDS_LINK_FILE_NOT_FOUND},
    {SE_ERR_PNF, IDS_LINK_PATH_NOT_FOUND},
    {SE_ERR_ACCESSDENIED, IDS_LINK_ACCESS_DENIED},
    {SE_ERR_OOM, IDS_LINK_NO_MEMORY},
    {ERROR_BAD_FORMAT, IDS_LINK_BAD_PROGRAM},
    {SE_ERR_SHARE, IDS_LINK_IN_USE},
    {SE_ERR_ASSOCINCOMPLETE, IDS_LINK_BAD_ASSOCIATION},
    {SE_ERR_DDETIMEOUT, IDS_LINK_DDE_TIMEOUT},
    {SE_ERR_DDEFAIL, IDS_LINK_DDE_FAILED},
    {SE_ERR_DDEBUSY, IDS_LINK_DDE_BUSY},
    {SE_ERR_NOASSOC, IDS_LINK_NO_ASSOCIATION},
    {SE_ERR_DLLNOTFOUND, IDS_LINK_LIBRARY_NOT_FOUND},
};

CString DescribeLaunchError(int result)
{
    for (const auto& error : kLaunchErrors)
    {
        if (error.result == result)
            return LoadControlsString(error.text);
    }
    return CString::Formatted(LoadControlsString(IDS_LINK_UNKNOWN_ERROR), result);
}

CUniqueIcon CopyHelpViewerHand()
{
    constexpr UINT kHandCursorId = 106;
    wchar_t folder[MAX_PATH];
    if (const UINT length = ::GetWindowsDirectory(folder, MAX_PATH); length == 0 || length >= MAX_PATH)
        return nullptr;
    const TUniqueHandle<HMODULE, ::FreeLibrary> viewer(
        ::LoadLibraryEx(CString(folder) + L"\\winhlp32.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const HCURSOR hand = viewer ? ::LoadCursor(viewer.get(), MAKEINTRESOURCE(kHandCursorId)) : nullptr;
    return CUniqueIcon(hand ? ::CopyIcon(hand) : nullptr);
}

/// The part of a static's rectangle that its text takes up.
CRect FitToText(CRect rect, CSize text, DWORD style)
{
    if (style & SS_CENTERIMAGE)
        rect.DeflateRect(0, (rect.Height() - text.cy) / 2);
    else
        rect.bottom = rect.top + text.cy;

    if (style & SS_CENTER)
        rect.DeflateRect((rect.Width() - text.cx) / 2, 0);
    else if (style & SS_RIGHT)
        rect.left = rect.right - text.cx;
    else
        rect.right = rect.left + text.cx;
    return rect;
}
} // namespace

void CHyperlink2::PreSubclassWindow()
{
    ModifyStyle(0, SS_NOTIFY);
    if (const CString text = GetWindowText(); m_url.IsEmpty())
        m_url = text;
    else if (text.IsEmpty())
        SetWindowText(m_url);
    PositionWindow();
    SetDefaultCursor();
    SetupFont();
    CStatic::PreSubclassWindow();
}

void CHyperlink2::SetURL(CString url)
{
    m_url = std::move(url);
    PositionWindow();
    if (m_toolTip.m_hWnd)
        SetupTooltip(m_url);
}

void CHyperlink2::SetColours(COLORREF link, COLORREF visited, COLORREF hover)
{
    m_linkColour = link;
    m_visitedColour = visited;
    m_hoverColour = hover == CLR_INVALID ? ::GetSysColor(COLOR_HIGHLIGHT) : hover;
    InvalidateWithBackdrop(*this);
}

void CHyperlink2::SetVisited(BOOL visited)
{
    m_visited = visited;
    InvalidateWithBackdrop(*this);
}

void CHyperlink2::SetUnderline(BOOL underline)
{
    m_underline = underline;
    SetupFont();
}

BOOL CHyperlink2::SetupFont(CFont* font)
{
    const CFont* model = font ? font : GetFont();
    LOGFONT description;
    if (!model || !model->GetLogFont(&description))
        return FALSE;
    if (!font)
        description.lfUnderline = m_underline != FALSE;
    m_font.CreateFontIndirect(&description);
    SetFont(&m_font);
    InvalidateWithBackdrop(*this);
    return TRUE;
}

void CHyperlink2::PositionWindow()
{
    if (!m_hWnd || !m_autoSize)
        return;
    const CWindowDC dc(this);
    const auto font = dc.SelectObject(m_font);
    const CRect fitted = FitToText(GetRectInParent(), dc.GetTextExtent(GetWindowText()), GetStyle());
    SetWindowPos(nullptr, fitted, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHyperlink2::SetLinkCursor(HCURSOR cursor)
{
    m_cursor = cursor;
    SetDefaultCursor();
}

void CHyperlink2::SetDefaultCursor()
{
    if (m_cursor)
        return;
    if (!m_defaultCursor)
        m_defaultCursor = CopyHelpViewerHand();
    m_cursor = m_defaultCursor.get();
}

BOOL CHyperlink2::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_cursor)
        ::SetCursor(m_cursor);
    return m_cursor != nullptr;
}

void CHyperlink2::SetupTooltip(CString text)
{
    if (text.IsEmpty())
        text = m_url;
    m_toolTip.DestroyWindow();
    m_toolTip.Create(this);
    m_toolTip.AddTool(this, text, GetClientRect(), kToolId);
}

BOOL CHyperlink2::PreTranslateMessage(MSG* message)
{
    m_toolTip.RelayEvent(message);
    return CStatic::PreTranslateMessage(message);
}

HBRUSH CHyperlink2::CtlColor(CDC* dc, UINT)
{
    const COLORREF atRest = m_visited ? m_visitedColour : m_linkColour;
    dc->SetTextColor(m_overLink ? m_hoverColour : atRest);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CHyperlink2::SetOverLink(bool over)
{
    if (std::exchange(m_overLink, over) != over)
        RedrawWithBackdrop(*this);
}

void CHyperlink2::OnMouseMove(UINT flags, CPoint point)
{
    CStatic::OnMouseMove(flags, point);
    // The capture is how the link learns that the mouse has left. A click takes it again before the mouse is known
    // to be over the link, so a first move may come from outside.
    const bool inside = GetClientRect().PtInRect(point);
    if (inside)
    {
        FollowMouseOver(*this);
        SetOverLink(true);
    }
    else
        LeaveLink();
}

void CHyperlink2::OnMouseLeave()
{
    CStatic::OnMouseLeave();
    if (IsMouseGone(*this))
        LeaveLink();
}

void CHyperlink2::LeaveLink()
{
    StopFollowingMouse(*this);
    SetOverLink(false);
}

void CHyperlink2::OnCaptureChanged(CWnd* newHolder)
{
    CStatic::OnCaptureChanged(newHolder);
    if (newHolder != this)
        SetOverLink(false);
}

void CHyperlink2::OnClicked()
{
    // Both the shell and the message box pump messages, which may be the end of this link.
    const CWindowWatch watch(*this);
    m_overLink = FALSE;
    const HINSTANCE result = GotoURL(GetURL(), SW_SHOW);
    if (watch.IsGone())
        return;
    SetVisited(IsLaunchSuccess(result));
    if (!m_visited)
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ReportError(static_cast<int>(reinterpret_cast<INT_PTR>(result)));
    }
    else if (const CWnd* mainWindow = AfxGetMainWnd(); mainWindow && m_closeApp)
        mainWindow->PostMessage(WM_CLOSE);
    if (!watch.IsGone())
        FollowMouseOver(*this);
}

HINSTANCE CHyperlink2::GotoURL(const wchar_t* url, int showCommand)
{
    const HINSTANCE result = ::ShellExecute(nullptr, L"open", url, nullptr, nullptr, showCommand);
    if (IsLaunchSuccess(result))
        return result;

    wchar_t pageClass[MAX_PATH];
    wchar_t openCommand[MAX_PATH];
    if (GetRegKey(HKEY_CLASSES_ROOT, L".htm", pageClass) != ERROR_SUCCESS ||
        GetRegKey(HKEY_CLASSES_ROOT, CString(pageClass) + L"\\shell\\open\\command", openCommand) != ERROR_SUCCESS)
        return result;
    const std::optional<CString> commandLine = MakeLinkCommand(openCommand, url);
    return commandLine ? RunLinkCommand(*commandLine, showCommand) : result;
}

LONG CHyperlink2::GetRegKey(HKEY key, const wchar_t* subKey, wchar_t* result)
{
    DWORD size = MAX_PATH * sizeof *result;
    const LONG status = ::RegGetValue(key, subKey, nullptr, RRF_RT_REG_SZ, nullptr, result, &size);
    if (status != ERROR_SUCCESS)
        *result = L'\0';
    return status;
}

void CHyperlink2::ReportError(int launchResult)
{
    AfxMessageBox(LoadControlsString(IDS_LINK_FAILED) + DescribeLaunchError(launchResult), MB_ICONEXCLAMATION);
}
