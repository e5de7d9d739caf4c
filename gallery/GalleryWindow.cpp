#include "gallery/GalleryWindow.h"

#include "framework/WinApp.h"
#include "gallery/GalleryIds.h"
#include "panels/dialogs/GettingStartedDlg.h"

#include <algorithm>
#include <memory>

BEGIN_MESSAGE_MAP(CGalleryWindow, CDialog)
    ON_LBN_SELCHANGE(IDC_PAGE_LIST, &CGalleryWindow::OnPageChosen)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_ENDSESSION, &CGalleryWindow::OnEndSession)
    ON_MESSAGE(WM_SHOW_HELP_TOPIC, &CGalleryWindow::OnShowHelpTopic)
    ON_COMMAND(ID_GALLERY_HOST_COMMAND, &CGalleryWindow::OnHostCommand)
END_MESSAGE_MAP()

namespace
{
constexpr const wchar_t* kSettings = L"Window";
constexpr int kLongestLog = 500;
constexpr int kTitleTenthsOfAPoint = 140;
constexpr int kListRowUnits = 11;
constexpr int kPageGapUnits = 4;

/// How a control follows the window's growth: each edge moves by all of it or none.
struct SAnchor
{
    int id;
    bool top, right, bottom;
};
constexpr SAnchor kAnchors[] = {
    {IDC_PAGE_LIST, false, false, true}, {IDC_PAGE_TITLE, false, true, false}, {IDC_PAGE_SUMMARY, false, true, false},
    {IDC_PAGE_RULE, false, true, false}, {IDC_LOG_LABEL, true, true, true},    {IDC_LOG, true, true, true},
};

int VerticalUnitsToPixels(HWND dialog, int units)
{
    CRect rect(0, 0, 0, units);
    ::MapDialogRect(dialog, &rect);
    return rect.bottom;
}
} // namespace

void Log(const CString& line)
{
    if (auto* window = dynamic_cast<CGalleryWindow*>(AfxGetMainWnd()))
        window->AddToLog(line);
}

bool CGalleryWindow::Open(const CString& pageName)
{
    if (!Create(IDD_GALLERY))
        return false;
    AfxGetApp()->m_pMainWnd = this;
    if (m_keepSettings)
        RestorePlacement();
    ShowWindow(SW_SHOW);
    m_list.SetFocus();

    const CString name = pageName.IsEmpty() ? AfxGetApp()->GetProfileString(kSettings, L"Page") : pageName;
    const auto found = std::ranges::find_if(GetPages(), [&](const SPageInfo& page) { return name == page.name; });
    return ShowPage(found == GetPages().end() ? 0 : found - GetPages().begin());
}

void CGalleryWindow::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_PAGE_LIST, m_list);
    DDX_Control(exchange, IDC_LOG, m_log);
}

BOOL CGalleryWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_smallestWindow = GetWindowRect().Size();
    m_laidOutClient = GetClientRect().Size();

    LOGFONT dialogFont;
    GetFont()->GetLogFont(&dialogFont);
    m_titleFont.CreatePointFont(kTitleTenthsOfAPoint, dialogFont.lfFaceName);
    GetDlgItem(IDC_PAGE_TITLE)->SetFont(&m_titleFont);

    m_list.SendMessage(LB_SETITEMHEIGHT, 0, VerticalUnitsToPixels(m_hWnd, kListRowUnits));
    for (const SPageInfo& page : GetPages())
        m_list.AddString(page.title);
    // Focusing a control now would activate the window before it can be in the foreground.
    return FALSE;
}

void CGalleryWindow::ClosePage()
{
    // The page's window goes while its object can still answer for it.
    if (m_page)
        m_page->DestroyWindow();
    m_page.reset();
    m_log.ResetContent();
}

bool CGalleryWindow::ShowPage(size_t index)
{
    ClosePage();
    const SPageInfo& info = GetPages()[index];
    m_list.SetCurSel(static_cast<int>(index));
    SetDlgItemText(IDC_PAGE_TITLE, info.title);
    SetDlgItemText(IDC_PAGE_SUMMARY, info.summary);
    m_page = info.make();
    if (!m_page->Open(*this))
        return false;
    LayOut();
    m_page->ShowWindow(SW_SHOW);
    return true;
}

void CGalleryWindow::AddToLog(const CString& line)
{
    if (line.IsEmpty())
        return;
    if (m_log.GetCount() >= kLongestLog)
        m_log.DeleteString(0);
    m_log.SetTopIndex(m_log.AddString(line));
}

void CGalleryWindow::LayOut()
{
    const CSize client = GetClientRect().Size();
    const CSize growth = client - std::exchange(m_laidOutClient, client);
    for (const SAnchor& anchor : kAnchors)
    {
        CWnd& control = *GetDlgItem(anchor.id);
        CRect rect = control.GetRectInParent();
        rect.InflateRect(0, -anchor.top * growth.cy, anchor.right * growth.cx, anchor.bottom * growth.cy);
        control.MoveWindow(rect);
    }
    // Labels wrap anew, and controls that moved over one another have carried each other's pixels along.
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (!m_page)
        return;
    const CRect rule = GetDlgItem(IDC_PAGE_RULE)->GetRectInParent();
    const CRect label = GetDlgItem(IDC_LOG_LABEL)->GetRectInParent();
    const int gap = VerticalUnitsToPixels(m_hWnd, kPageGapUnits);
    m_page->SetWindowPos(m_list, CRect(label.left, rule.bottom + gap, label.right, label.top - gap), SWP_NOACTIVATE);
}

void CGalleryWindow::RestorePlacement()
{
    const auto read = [](const wchar_t* entry) {
        return static_cast<int>(AfxGetApp()->GetProfileInt(kSettings, entry, 0));
    };
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    placement.rcNormalPosition = CRect(read(L"Left"), read(L"Top"), read(L"Right"), read(L"Bottom"));
    placement.showCmd = read(L"Maximised") ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (!::IsRectEmpty(&placement.rcNormalPosition) &&
        ::MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONULL))
        SetWindowPlacement(&placement);
}

void CGalleryWindow::SaveSettings() const
{
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    CWinApp& app = *AfxGetApp();
    app.WriteProfileInt(kSettings, L"Left", placement.rcNormalPosition.left);
    app.WriteProfileInt(kSettings, L"Top", placement.rcNormalPosition.top);
    app.WriteProfileInt(kSettings, L"Right", placement.rcNormalPosition.right);
    app.WriteProfileInt(kSettings, L"Bottom", placement.rcNormalPosition.bottom);
    app.WriteProfileInt(kSettings, L"Maximised", IsZoomed());
    app.WriteProfileString(kSettings, L"Page", GetPages()[m_list.GetCurSel()].name);
}

void CGalleryWindow::OnPageChosen()
{
    if (const int chosen = m_list.GetCurSel(); chosen >= 0 && !ShowPage(chosen))
        Log(L"This page could not be opened.");
}

void CGalleryWindow::OnSize(UINT type, int, int)
{
    if (m_list.m_hWnd && type != SIZE_MINIMIZED)
        LayOut();
}

void CGalleryWindow::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    limits->ptMinTrackSize = CPoint(m_smallestWindow);
}

void CGalleryWindow::OnClose()
{
    if (m_keepSettings)
        SaveSettings();
    DestroyWindow();
    AfxGetApp()->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
}

/// Logging off, or closing Wine's desktop, ends the program without closing its window.
LRESULT CGalleryWindow::OnEndSession(WPARAM ending, LPARAM)
{
    if (ending && m_keepSettings)
        SaveSettings();
    return 0;
}

LRESULT CGalleryWindow::OnShowHelpTopic(WPARAM, LPARAM topic)
{
    // The sender made the text with new[] and leaves it to us.
    const std::unique_ptr<wchar_t[]> text(reinterpret_cast<wchar_t*>(topic));
    if (text)
        Log(CString(L"The editor shows the help topic ") + text.get());
    return 0;
}

void CGalleryWindow::OnHostCommand()
{
    Log(L"The editor runs the command that a page's control sent it");
}

void CGalleryWindow::CPageList::DrawItem(DRAWITEMSTRUCT* item)
{
    if (item->itemID >= GetPages().size())
        return;
    const SPageInfo& page = GetPages()[item->itemID];
    const bool selected = item->itemState & ODS_SELECTED;
    CDC dc(item->hDC);
    CRect row = item->rcItem;
    dc.FillSolidRect(row, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item->itemID > 0 && GetPages()[item->itemID - 1].group != page.group)
        dc.DrawLines({row.TopLeft(), {row.right, row.top}}, ::GetSysColor(COLOR_3DLIGHT));
    if (item->itemState & ODS_FOCUS)
        dc.DrawFocusRect(row);
    row.DeflateRect(row.Height() / 3, 0);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.DrawText(page.title, &row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}
