// The effect dialog's caption bar and tool tips: the non-client messages, which the skinned layout hands to its
// caption handler, and the tips of the caption buttons and of the dialog's own controls.
#include "frame/TeskResourceManager.h"
#include "framework/WinApp.h"
#include "preview/PreviewIds.h"
#include "preview/caption/NonclientHandler.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "xui/Metrics.h"

#include <windowsx.h>

#include <array>
#include <cwchar>

namespace
{
/// The process's last caption hit code: the tip changes only when it does.
int s_nLastCaptionHit = 0;

/// The first and the last non-client mouse message.
constexpr UINT kFirstNcMouseMessage = WM_NCMOUSEMOVE;
constexpr UINT kNcMouseMessagesEnd = 0xAF;

/// The control tips that the dialog gives itself, as strings of the library's language resources.
struct SControlTip
{
    int control;
    UINT text;
};
constexpr std::array kControlTips{
    SControlTip{IDC_EFFECT_LOCATOR, IDS_EFFECT_TIP_LOCATOR},
    SControlTip{IDC_EFFECT_ZOOM_100, IDS_EFFECT_TIP_ZOOM_100},
    SControlTip{IDC_EFFECT_RESET_LAST_USED, IDC_EFFECT_RESET_LAST_USED},
    SControlTip{IDC_EFFECT_RESET_FACTORY, IDC_EFFECT_RESET_FACTORY},
    SControlTip{IDC_EFFECT_SAVE_PRESET, IDC_EFFECT_SAVE_PRESET},
    SControlTip{IDC_EFFECT_DELETE_PRESET, IDC_EFFECT_DELETE_PRESET},
    SControlTip{IDC_EFFECT_PREVIEWS_VISIBLE, IDC_EFFECT_PREVIEWS_VISIBLE},
    SControlTip{IDC_EFFECT_BEST_FIT, IDS_EFFECT_TIP_BEST_FIT},
    SControlTip{IDC_EFFECT_SELECTION_ONLY, IDC_EFFECT_SELECTION_ONLY},
    SControlTip{IDC_EFFECT_PRESETS, IDC_EFFECT_PRESETS},
    SControlTip{IDC_EFFECT_DEFAULTS, IDC_EFFECT_DEFAULTS},
    SControlTip{IDC_EFFECT_RANDOMIZE, IDC_EFFECT_RANDOMIZE},
    SControlTip{IDC_EFFECT_HIDE_MASK, IDC_EFFECT_HIDE_MASK},
};

/// The caption button whose tip is that text, or 0.
UINT_PTR HitOfTipText(const CString& text)
{
    const CTeskResourceManager resources(kHostModule);
    CString candidate;
    for (const auto& [string, hit] : {std::pair{IDS_CAPTION_TIP_MAXIMISE, caption_hit::kMaximise},
                                      std::pair{IDS_CAPTION_TIP_RESTORE, caption_hit::kMaximise},
                                      std::pair{IDS_CAPTION_TIP_MINIMISE, caption_hit::kMinimise},
                                      std::pair{IDS_CAPTION_TIP_CLOSE, caption_hit::kClose}})
    {
        if (candidate.LoadString(string) && candidate == text)
            return static_cast<UINT_PTR>(hit);
    }
    return 0;
}

CPoint MessagePoint(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}
} // namespace

void CDlgWithZoomPreview::MakeCaptionBar()
{
    if (!IsSkinned() || m_pNcHandler)
        return;
    m_pNcHandler = std::make_unique<CDWZPNonclientHandler>(this);
    // The window was measured without the caption band: it grows by the band, so that the client area keeps the
    // template's size.
    const CRect before = GetClientRect();
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    const int growth = before.Height() - GetClientRect().Height();
    const CRect window = GetWindowRect();
    if (growth > 0)
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + growth,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgWithZoomPreview::MakeCaptionTip()
{
    // Like any pop-up of the dialog's, the tip belongs to the window that owns the application's pop-ups; the
    // dialog destroys it with itself.
    if (!m_NcToolTip.GetSafeHwnd())
        m_NcToolTip.Create(CWnd::FromHandle(AfxGetPopupOwner(nullptr)), TTS_ALWAYSTIP);
    *m_pNcToolInfo = TTTOOLINFOW{};
}

void CDlgWithZoomPreview::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params)
{
    Default();
    if (m_pNcHandler)
        m_pNcHandler->OnNcCalcSize(calcValidRects, params);
}

LRESULT CDlgWithZoomPreview::OnNcHitTest(CPoint point)
{
    if (m_pNcHandler)
    {
        const int hit = m_pNcHandler->HitTest(point);
        if (hit != caption_hit::kElsewhere)
            return hit;
    }
    return Default();
}

void CDlgWithZoomPreview::OnNcLButtonDown(UINT hit, CPoint point)
{
    if (m_pNcHandler)
        m_pNcHandler->OnNcLButtonDown(hit, point);
    // The system's own caption buttons lie under the drawn ones and must not take the press.
    if (hit != HTCLOSE && hit != HTMAXBUTTON && hit != HTMINBUTTON)
        Default();
}

LRESULT CDlgWithZoomPreview::OnNcLButtonUp(WPARAM wParam, LPARAM lParam)
{
    if (m_pNcHandler)
    {
        m_pNcHandler->OnNcLButtonUp(static_cast<UINT>(wParam), MessagePoint(lParam));
        // A click may move the window from under the pointer, or make the maximise button restore: the tip goes,
        // and the next move over a button tells anew what it does.
        ForgetCaptionTip();
    }
    return Default();
}

LRESULT CDlgWithZoomPreview::OnNcLButtonDblClk(WPARAM, LPARAM)
{
    if (!m_bPreviewsVisible && !m_bCommandWithoutPreview)
    {
        // The button object may have no window of its own in this layout; the control itself is what counts.
        if (GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
            ::CheckDlgButton(m_hWnd, IDC_EFFECT_PREVIEWS_VISIBLE, BST_CHECKED);
        OnPreviewsVisible();
        return 0;
    }
    return Default();
}

LRESULT CDlgWithZoomPreview::OnNcMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (!m_bNcMouseTracking)
    {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, m_hWnd, HOVER_DEFAULT};
        ::TrackMouseEvent(&track);
        m_bNcMouseTracking = true;
    }
    if (!m_pNcHandler)
        return Default();
    m_pNcHandler->OnNcMouseMove(static_cast<UINT>(wParam), MessagePoint(lParam));
    return 0;
}

LRESULT CDlgWithZoomPreview::OnNCMouseLeave(WPARAM wParam, LPARAM lParam)
{
    if (m_pNcHandler)
    {
        m_pNcHandler->OnNcMouseLeave(wParam, lParam);
        // The pointer has left the frame, so no caption button is under it: nothing else would take the tip away.
        ForgetCaptionTip();
    }
    m_bNcMouseTracking = false;
    return 0;
}

void CDlgWithZoomPreview::ForgetCaptionTip()
{
    HideNcToolTip();
    s_nLastCaptionHit = 0;
}

void CDlgWithZoomPreview::OnNcPaint()
{
    if (m_pNcHandler)
        m_pNcHandler->OnNcPaint();
    else
        Default();
}

LRESULT CDlgWithZoomPreview::OnNcActivate(WPARAM, LPARAM)
{
    if (!m_pNcHandler)
        return Default();
    RedrawWindow(nullptr,
                 IsXP() ? RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW : RDW_INVALIDATE | RDW_NOCHILDREN | RDW_FRAME);
    return TRUE;
}

LRESULT CDlgWithZoomPreview::OnSetText(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    // The system paints its own caption with the new title; the drawn one takes its place.
    if (m_pNcHandler)
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_FRAME);
    return result;
}

BOOL CDlgWithZoomPreview::PreTranslateMessage(MSG* message)
{
    if (m_pNcHandler && message->message >= kFirstNcMouseMessage && message->message < kNcMouseMessagesEnd)
    {
        const CTeskResourceManager resources(kHostModule);
        const int hit = m_pNcHandler->HitTest(MessagePoint(message->lParam));
        if (hit != s_nLastCaptionHit)
        {
            CString tip;
            UINT string = 0;
            if (hit == caption_hit::kMaximise)
                string = IsZoomed() ? IDS_CAPTION_TIP_RESTORE : IDS_CAPTION_TIP_MAXIMISE;
            else if (hit == caption_hit::kMinimise)
                string = IDS_CAPTION_TIP_MINIMISE;
            else if (hit == caption_hit::kClose)
                string = IDS_CAPTION_TIP_CLOSE;
            if (string && tip.LoadString(string))
                ShowNcToolTip(tip);
            else
                HideNcToolTip();
        }
        s_nLastCaptionHit = hit;
    }
    if (CWnd::PreTranslateMessage(message))
        return TRUE;
    return CDialogEx::PreTranslateMessage(message);
}

void CDlgWithZoomPreview::ShowNcToolTip(const CString& text)
{
    if (!m_NcToolTip.GetSafeHwnd())
        return;
    PrepateToolTipInfo(text);
    const LPARAM tool = reinterpret_cast<LPARAM>(m_pNcToolInfo.get());
    m_NcToolTip.SendMessage(TTM_DELTOOLW, 0, tool);
    m_NcToolTip.SendMessage(TTM_ACTIVATE, FALSE);
    m_NcToolTip.SendMessage(TTM_ADDTOOLW, 0, tool);
    m_NcToolTip.SendMessage(TTM_ACTIVATE, TRUE);
    // A tracking tip stands where it is told, never where the pointer is: it goes under the button that it names.
    CRect button = m_pNcHandler->GetButtonRect(static_cast<int>(m_pNcToolInfo->uId));
    button.OffsetRect(GetWindowRect().TopLeft());
    m_NcToolTip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(button.left, button.bottom + XUIScale(2)));
    m_NcToolTip.SendMessage(TTM_TRACKACTIVATE, TRUE, tool);
    m_NcToolTip.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void CDlgWithZoomPreview::HideNcToolTip()
{
    if (!m_NcToolTip.GetSafeHwnd())
        return;
    // A tracking tip stays on the screen until its tracking ends: deactivated alone, it would go on naming a button
    // that the pointer has left.
    m_NcToolTip.SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(m_pNcToolInfo.get()));
    m_NcToolTip.SendMessage(TTM_ACTIVATE, FALSE);
}

void CDlgWithZoomPreview::PrepateToolTipInfo(const CString& text)
{
    m_pNcToolText.reset();
    *m_pNcToolInfo = TTTOOLINFOW{};
    m_pNcToolInfo->cbSize = sizeof(TTTOOLINFOW);
    m_pNcToolInfo->hwnd = m_hWnd;
    // A tracking tool: the caption lies outside the client area, whose mouse messages the tip would follow.
    m_pNcToolInfo->uFlags = TTF_SUBCLASS | TTF_TRACK | TTF_ABSOLUTE;
    m_pNcToolInfo->uId = HitOfTipText(text);
    const size_t length = static_cast<size_t>(text.GetLength()) + 1;
    m_pNcToolText = std::make_unique<wchar_t[]>(length);
    wcsncpy_s(m_pNcToolText.get(), length, text, _TRUNCATE);
    m_pNcToolInfo->lpszText = m_pNcToolText.get();
}

BOOL CDlgWithZoomPreview::OnToolTipNotify(UINT, NMHDR* header, LRESULT* result)
{
    auto* const info = reinterpret_cast<NMTTDISPINFOW*>(header);
    UINT_PTR control = header->idFrom;
    if (info->uFlags & TTF_IDISHWND)
        control = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)));
    for (const SControlTip& tip : kControlTips)
    {
        if (static_cast<UINT_PTR>(tip.control) != control)
            continue;
        info->hinst = CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule);
        info->lpszText = MAKEINTRESOURCEW(tip.text);
        if (result)
            *result = 0;
        return TRUE;
    }
    return FALSE;
}
