#include "numedit/sliders/PopupSliderDlg.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/OwnerChain.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "numedit/NumEditIds.h"
#include "xui/Colours.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CPopupSliderDlg, CDialogEx)

BEGIN_MESSAGE_MAP(CPopupSliderDlg, CDialogEx)
    ON_WM_HSCROLL()
    ON_WM_SHOWWINDOW()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr float kTenthsPerUnit = 10;
constexpr int kLowestTenths = 1;
constexpr int kHighestTenths = 300;
constexpr int kInitialTenths = 100;
constexpr int kUnrollStep = 2;

/// In the order in which they were shown. The hook is there while any is.
std::vector<CPopupSliderDlg*> g_openDialogs;
CUniqueHook g_mouseHook;

bool IsOpen(const CPopupSliderDlg* dialog)
{
    return std::ranges::find(g_openDialogs, dialog) != g_openDialogs.end();
}

bool IsButtonPress(WPARAM message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
}

CString FormatTenths(int tenths)
{
    return CString::Formatted(L"%4.1f", tenths / double{kTenthsPerUnit});
}
} // namespace

CPopupSliderDlg::CPopupSliderDlg(CWnd* parent)
    : CDialogEx(IDD_POPUP_SLIDER, parent), m_tenths(kInitialTenths), m_text(FormatTenths(m_tenths))
{
}

CPopupSliderDlg::~CPopupSliderDlg()
{
    DisableMouseHook();
}

BOOL CPopupSliderDlg::Create()
{
    const CTeskResourceManager resources(kControlsModule);
    return CDialogEx::Create(IDD_POPUP_SLIDER, m_pParentWnd);
}

void CPopupSliderDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_POPUP_SLIDER_TRACK, m_slider);
    DDX_Control(exchange, IDC_POPUP_SLIDER_VALUE, m_label);
    DDX_Text(exchange, IDC_POPUP_SLIDER_VALUE, m_text);
}

BOOL CPopupSliderDlg::OnInitDialog()
{
    if (!CDialogEx::OnInitDialog())
        return FALSE;
    SetBackgroundColor(XUIGetColor(COLOR_BTNFACE));
    m_slider.SetRange(kLowestTenths, kHighestTenths);
    m_slider.SetPos(m_tenths);
    if (const CWnd* parent = GetParent(); parent && !m_position)
        m_position = parent->GetWindowRect().CenterPoint();
    Unroll();
    return TRUE;
}

void CPopupSliderDlg::Unroll()
{
    const CRect full = GetWindowRect();
    const CPoint topLeft = m_position.value_or(full.TopLeft());
    for (int height = 0; height < full.Height(); height += kUnrollStep)
    {
        SetWindowPos(HWND_TOP, CRect(topLeft, CSize(full.Width(), height)), 0);
        if (height == 0)
            ShowWindow(SW_SHOWNORMAL);
    }
}

void CPopupSliderDlg::SetValues(float value)
{
    const int tenths = static_cast<int>(value * kTenthsPerUnit + 0.5);
    m_slider.SetPos(tenths);
    ShowValue(tenths);
}

float CPopupSliderDlg::GetValues() const
{
    return static_cast<float>(m_tenths) / kTenthsPerUnit;
}

void CPopupSliderDlg::ShowValue(int tenths)
{
    m_tenths = tenths;
    m_text = FormatTenths(tenths);
    UpdateData(/*saveAndValidate=*/FALSE);
    Invalidate();
}

void CPopupSliderDlg::OnHScroll(UINT, UINT, CWnd*)
{
    ShowValue(m_slider.GetPos());
}

HBRUSH CPopupSliderDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    if (kind == CTLCOLOR_STATIC && (control->GetClassName() == WC_STATIC || control->GetClassName() == WC_BUTTON))
    {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(XUIGetColor(COLOR_BTNTEXT));
    }
    return CDialogEx::OnCtlColor(dc, control, kind);
}

void CPopupSliderDlg::TellOwner() const
{
    if (const CWnd* owner = GetOwner())
        owner->PostMessage(WM_POPUP_SLIDER_CLOSED, TRUE);
}

void CPopupSliderDlg::OnOK()
{
    TellOwner();
    DisableMouseHook();
    CDialogEx::OnOK();
}

void CPopupSliderDlg::OnCancel()
{
    // EndDialog hides the window without WM_SHOWWINDOW.
    DisableMouseHook();
    CDialogEx::OnCancel();
}

void CPopupSliderDlg::OnDestroy()
{
    DisableMouseHook();
    CDialogEx::OnDestroy();
}

void CPopupSliderDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialogEx::OnShowWindow(show, status);
    if (show)
        EnableMouseHook();
    else
        DisableMouseHook();
}

void CPopupSliderDlg::EnableMouseHook()
{
    if (!g_mouseHook)
        g_mouseHook.reset(::SetWindowsHookEx(WH_MOUSE, MouseProcHook, nullptr, ::GetCurrentThreadId()));
    if (!IsOpen(this))
        g_openDialogs.push_back(this);
}

void CPopupSliderDlg::DisableMouseHook()
{
    std::erase(g_openDialogs, this);
    if (g_openDialogs.empty())
        g_mouseHook.reset();
}

LRESULT CALLBACK CPopupSliderDlg::MouseProcHook(int code, WPARAM message, LPARAM details)
{
    if (code >= 0 && IsButtonPress(message))
    {
        const HWND pressed = reinterpret_cast<const MOUSEHOOKSTRUCT*>(details)->hwnd;
        // Hiding a dialog runs handlers of the host, which may end any of them.
        for (CPopupSliderDlg* dialog : std::vector(g_openDialogs))
        {
            if (!IsOpen(dialog) || !dialog->IsWindowEnabled() || IsWindowInOwnerChain(dialog->m_hWnd, pressed))
                continue;
            dialog->TellOwner();
            // Not left to WM_SHOWWINDOW, which a dialog that was hidden in some other way never gets.
            dialog->DisableMouseHook();
            dialog->ShowWindow(SW_HIDE);
        }
    }
    return ::CallNextHookEx(nullptr, code, message, details);
}
