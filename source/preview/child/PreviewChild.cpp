// The control pane: the dialog it makes around itself, its colours and font, its scrolling and its keys.
#include "preview/child/PreviewChild.h"

#include "frame/RegisteredMessages.h"
#include "frame/Trace.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "host/Context.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/ControlsArea.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"
#include "xui/VisualManager.h"

#include <algorithm>
#include <array>

namespace
{
/// Sent by the skin's collapsible group box to its parent: lParam is the change of the box's height.
constexpr UINT WM_XUI_COLLAPSIBLE_GROUPBOX_CLICKED = 0x7E9;

constexpr UINT kScrollBarId = 57789;
// Background, scrolled area and bar placement all set this width aside at the right edge, so they
// must use the same value.
constexpr int kScrollBarWidth = 14;
constexpr int kScrollLine = 10;

/// What the editor's windows are brought up to date with when the active document changes.
struct SRefreshRequest
{
    int what;
    int flags;
    int repaint;
};
constexpr SRefreshRequest kRefreshAfterNewDocument{1, 0, 1};

/// The skin's colours of the skinned frame's pane, and of a tool's labels.
constexpr int kSkinPaneFace = SkinColour::kEffectDialogFace;
constexpr int kSkinPaneText = SkinColour::kEffectDialogFaceText;
constexpr int kSkinToolLabel = 18;

/// The frame template of each EDialogTemplate value.
constexpr std::array<UINT, 9> kFrameTemplates = {
    IDD_EFFECT_PLAIN,  IDD_EFFECT_COMPACT,      IDD_EFFECT_BELOW, IDD_EFFECT_BELOW_MAXIMISED, IDD_EFFECT_BELOW_APPLY,
    IDD_EFFECT_BESIDE, IDD_EFFECT_BESIDE_APPLY, IDD_EFFECT_SHEET, IDD_EFFECT_SKINNED};

bool IsKeyDown(int key)
{
    // The high bit of the SHORT means that the key is down, which makes the value negative. The
    // low bit is only the toggle state.
    return ::GetKeyState(key) < 0;
}

bool IsKeyboardMessage(UINT message)
{
    return message >= WM_KEYFIRST && message <= WM_UNICHAR;
}

bool IsButton(HWND window)
{
    // A longer class name is cut to 15 characters, which still cannot equal the six of "Button".
    wchar_t name[16] = {};
    return window && ::GetClassName(window, name, static_cast<int>(std::size(name))) && _wcsicmp(name, WC_BUTTON) == 0;
}

SCROLLINFO ReadScrollInfo(const CSKScrollBar& bar)
{
    SCROLLINFO info = MakeScrollInfo(SIF_ALL);
    bar.GetScrollInfo(&info);
    return info;
}
} // namespace

BEGIN_MESSAGE_MAP(CPreviewChild, CDialogEx)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_GETOBJECT, &CPreviewChild::OnGetObject)
    ON_MESSAGE(WM_XUI_COLLAPSIBLE_GROUPBOX_CLICKED, &CPreviewChild::OnXUICollapsibleGroupboxClicked)
    ON_REGISTERED_MESSAGE(kDisableSkinBackgroundMessage, &CPreviewChild::OnDisableSkinDlgBackground)
END_MESSAGE_MAP()

CPreviewChild::CPreviewChild(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent,
                             EDialogTemplate frame)
    : CDialogEx(templateId, parent), m_dlgResizing(context, command, nullptr), m_pCommand(command), m_pContext(context),
      m_eTemplate(frame)
{
    command->GetParameterRepository(&m_pRepository, false);
    CComPtr<IApplicationServices> services;
    context->GetServices(&services);
    CComPtr<IFinalizeService> finalize;
    if (services)
        services->GetFinalizeService(&finalize);
    // If the services or the finalize service are missing, the target stays null and
    // CallFinialize2PIE does nothing.
    if (finalize)
        finalize->GetTarget(&m_pFinalizeTarget);
}

CPreviewChild::~CPreviewChild()
{
    // The pane goes first, because its OnDestroy still sends a message to the dialog's window.
    DestroyWindow();
    m_dlgResizing.DestroyWindow();
}

UINT CPreviewChild::FrameTemplateId(EDialogTemplate frame)
{
    const auto index = static_cast<size_t>(frame);
    // The table is indexed by the enum's value, so the two must keep the same order. A negative
    // value becomes a huge index and gives 0 as well.
    return index < kFrameTemplates.size() ? kFrameTemplates[index] : 0;
}

// Creation

int CPreviewChild::OnCreate(CREATESTRUCT* create)
{
    if (CDialogEx::OnCreate(create) == -1)
        return -1;
    // A tool's pane gets no dialog around it. Other methods recognise this by m_dlgResizing having
    // no window.
    if (m_bToolMode)
        return 0;
    const UINT frame = FrameTemplateId(m_eTemplate);
    if (!frame)
        RTRACE_ERROR(L"CPreviewChild::OnCreate").Trace(L"CPreviewChild::OnCreate() Invalid template\n");
    m_dlgResizing.SetID(static_cast<int>(frame));
    try
    {
        // The dialog is created under the pane's own parent, since the pane itself is moved into
        // it afterwards. Returning -1 makes the creation of the pane fail too.
        if (!m_dlgResizing.Create(frame, GetParent()))
            return -1;
    }
    catch (const CQException& failure)
    {
        RTRACE_ERROR(L"CPreviewChild::OnCreate")
            .Trace(L"The effect dialog failed: %d\n", static_cast<int>(failure.GetErrorCode()));
        return -1;
    }
    AdoptIntoDialog();
    if (m_eTemplate != kDialogTemplate11928)
        m_dlgResizing.ShowWindow(SW_HIDE);
    m_dlgResizing.SetHelpID(m_nIDHelp);
    if (m_bHasScrollbar)
        MakeScrollBar();
    return 0;
}

void CPreviewChild::AdoptIntoDialog()
{
    // The pane becomes a part of the dialog: Tab goes through both, Enter and Escape press the dialog's buttons,
    // and the pane's modal loop goes on.
    BecomeControlOf(m_dlgResizing);
    // The caption of the pane's template goes with its frame, and the pane follows its placeholder in the tab order.
    const CWnd* area = m_dlgResizing.GetDlgItem(IDC_EFFECT_PANE_AREA);
    // Without a placeholder the insert-after handle is null, which means HWND_TOP; SWP_NOZORDER
    // then keeps the pane where it is in the order.
    SetWindowPos(area ? area->m_hWnd : nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED | (area ? 0 : SWP_NOZORDER));
    m_dlgResizing.SetChild(this);
}

void CPreviewChild::MakeScrollBar()
{
    // Created with an empty rectangle; UpdateScrollbars gives the bar its place once the pane's
    // size is known.
    if (!m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(), this, kScrollBarId))
        return;
    m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMin = 0;
    // A maximum of 0 tells UpdateScrollbars that there is no earlier position to carry over.
    info.nMax = 0;
    info.nPage = 1;
    info.nPos = 0;
    m_scrollBar.SetScrollInfo(&info, TRUE);
    // The bar starts disabled and hidden, and UpdateScrollbars leaves it alone until
    // EnableScrollbars(true) is called.
    EnableScrollbars(false);
}

BOOL CPreviewChild::OnInitDialog()
{
    // Comes before the base initialisation, so that controls asking for their colours during it
    // find the brush already made.
    UpdateColor();
    const BOOL result = CDialogEx::OnInitDialog();
    // A font that already exists is kept, and a pane without a dialog keeps the font of its
    // template.
    if (!m_font.GetSafeHandle() && m_dlgResizing.GetSafeHwnd())
    {
        LOGFONTW face{};
        if (const auto current = reinterpret_cast<HFONT>(m_dlgResizing.SendMessage(WM_GETFONT)))
            ::GetObjectW(current, sizeof(face), &face);
        // Only the face name is replaced; height and weight stay those of the dialog. If the
        // dialog reports no font, the rest of the structure stays zero and the system picks its
        // default height.
        wcsncpy_s(face.lfFaceName, GetFontNameXUI(), _TRUNCATE);
        m_font.CreateFontIndirect(&face);
    }
    if (m_font.GetSafeHandle())
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), FALSE);
    if (m_bScrollbarsEnabled)
        ModifyStyle(0, WS_VSCROLL);
    // The height becomes the scroll range. UpdateScrollbars hides the bar while this size is zero.
    m_sizeInitial = GetWindowRect().Size();
    return result;
}

void CPreviewChild::DoDataExchange(CDataExchange* exchange)
{
    CDialogEx::DoDataExchange(exchange);
}

// Loads the dialog resource itself and hands it over as an indirect template. Returns 0 on
// success, or -1 when no template name is set or the resource is not found.
int CPreviewChild::LoadTemplate()
{
    if (!m_lpszTemplateName)
        return -1;
    const HINSTANCE module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    const std::span<const std::byte> dialog = AfxLoadResource(m_lpszTemplateName, RT_DIALOG, module);
    if (dialog.empty())
        return -1;
    const auto* dialogTemplate = reinterpret_cast<const DLGTEMPLATE*>(dialog.data());
    const std::span<const std::byte> init = AfxLoadResource(m_lpszTemplateName, RT_DLGINIT, module);
    // RT_DLGINIT is optional: a dialog without initial control data passes null.
    InitModalIndirect(dialogTemplate, nullptr, init.empty() ? nullptr : init.data());
    return 0;
}

// The host's side

void CPreviewChild::ResampleParameterRepository()
{
    CComPtr<IParameterRepository> current;
    m_pCommand->GetParameterRepository(&current, false);
    // The pane holds its own reference from construction, so it must be exchanged when the command
    // has since switched to another repository.
    if (current != m_pRepository)
        m_pRepository = current;
}

void CPreviewChild::CallFinialize2PIE()
{
    // An editor that gave no target has nothing to finish.
    if (!m_pFinalizeTarget)
        return;
    CComPtr<IHostDocument> document;
    m_pContext->GetDocument(&document).Ignore();
    CComPtr<IHostView> view;
    if (document)
        document->GetView(&view).Ignore();
    // Without a document or a view there is no preview state to pass, and the target is not
    // called.
    if (view)
        m_pFinalizeTarget->Finalize(view->GetPreviewState()).Ignore();
}

void CPreviewChild::PreviewChildDataUpdated(bool final)
{
    if (m_dlgResizing.GetSafeHwnd())
    {
        // With a dialog around the pane, the dialog handles the update; the path below serves a
        // pane that has none.
        m_dlgResizing.PreviewDataUpdated(true);
        return;
    }
    if (m_bUpdatingControls)
        return;
    // The query gives null when the command has no tool mode, and the change is then not reported.
    if (const CComQIPtr<ICommandToolMode> tool{m_pCommand.p})
    {
        tool->ParametersChanged(m_pContext);
        // Intermediate updates only report the parameters; the last one also finalises.
        if (final)
            CallFinialize2PIE();
    }
}

void CPreviewChild::OnDocumentChanged(ICommandExecutionContext* context)
{
    CComPtr<IApplicationServices> services;
    m_pContext->GetServices(&services);
    CComPtr<IRefreshService> refresh;
    if (services)
        services->GetRefreshService(&refresh);
    if (refresh)
        refresh->Refresh(kRefreshAfterNewDocument.what, kRefreshAfterNewDocument.flags,
                         kRefreshAfterNewDocument.repaint);
    // Restored before the hook runs, so that ChildOnDocumentChanged works on the restored
    // parameters.
    RestoreParameters(false);
    ChildOnDocumentChanged(context);
}

void CPreviewChild::OnOK()
{
    // UpdateData returns FALSE when a field fails validation. The dialog then stays open, and
    // m_bValuesTaken records that the values were not taken.
    m_bValuesTaken = UpdateData(TRUE) != FALSE;
    if (m_bValuesTaken)
        EndDialog(IDOK);
}

void CPreviewChild::OnCancel()
{
    CDialogEx::OnCancel();
}

void CPreviewChild::OnDestroy()
{
    // Finalises first, while the pane and its dialog still have their windows.
    CallFinialize2PIE();
    if (m_dlgResizing.GetSafeHwnd())
        m_dlgResizing.SendMessage(WM_DESTROY);
    CDialogEx::OnDestroy();
}

LRESULT CPreviewChild::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    // A negative result means no answer from this provider, so the default accessibility handling
    // takes over.
    const LRESULT result = UiaOnGetObject(wParam, lParam);
    return result >= 0 ? result : CWnd::OnGetObject(wParam, lParam);
}

LRESULT CPreviewChild::OnDisableSkinDlgBackground(WPARAM, LPARAM)
{
    return 1;
}

// Colours

void CPreviewChild::UpdateColor()
{
    const bool skinned = m_eTemplate == kDialogTemplate12062;
    m_crBackground = skinned ? XUIGetColor(kSkinPaneFace) : ::GetSysColor(COLOR_BTNFACE);
    m_crText = skinned ? XUIGetColor(kSkinPaneText) : ::GetSysColor(COLOR_BTNTEXT);
    SetBackgroundColor(m_crBackground, TRUE);
    // The old brush must be released before a new one is created in the same object, because this
    // method can run more than once.
    m_brBackground.DeleteObject();
    m_brBackground.CreateSolidBrush(m_crBackground);
}

HBRUSH CPreviewChild::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    const HBRUSH brush = CDialogEx::OnCtlColor(dc, control, kind);
    // Check boxes, radio buttons and group boxes also ask with CTLCOLOR_STATIC, so they are
    // coloured here along with the labels. Other kinds keep the base brush.
    if (kind != CTLCOLOR_STATIC)
        return brush;
    if (!m_bToolMode)
    {
        // The text background matches the brush, so no differently coloured box shows behind the
        // letters.
        dc->SetBkColor(m_crBackground);
        dc->SetTextColor(m_crText);
        return m_brBackground;
    }
    const CXUIVisualManager* skin = CXUIVisualManager::GetInstance();
    if (!skin)
        return brush;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(XUIGetColor(kSkinToolLabel));
    // The pattern continues under the control as it runs under the pane.
    const CPoint corner = control ? control->GetRectInParent().TopLeft() : CPoint();
    ::SetBrushOrgEx(dc->m_hDC, -corner.x, -corner.y, nullptr);
    // For a control at 20, 30 the origin is -20, -30, so its top-left pixel shows the pattern's
    // pixel 20, 30, just as the pane does at that point.
    return skin->GetDlgBackgroundBrush(this, dc);
}

BOOL CPreviewChild::OnEraseBkgnd(CDC* dc)
{
    if (!dc)
        return FALSE;
    CRect client = GetClientRect();
    const CXUIVisualManager* skin = CXUIVisualManager::GetInstance();
    if (m_bToolMode && skin)
    {
        ::FillRect(dc->m_hDC, &client, skin->GetDlgBackgroundBrush(this, dc));
        return TRUE;
    }
    // The strip under a visible scroll bar is left out, as the bar paints it itself.
    if (m_scrollBar.GetSafeHwnd() && m_scrollBar.IsWindowVisible())
        client.right -= kScrollBarWidth;
    // The region starts as the whole client area and is passed to CutOutControls before the fill;
    // the handle deletes it on return.
    const TUniqueHandle<HGDIOBJ, ::DeleteObject> area(::CreateRectRgnIndirect(&client));
    CutOutControls(m_hWnd, static_cast<HRGN>(area.get()));
    const HBRUSH fill = skin ? static_cast<HBRUSH>(m_brBackground) : ::GetSysColorBrush(COLOR_BTNFACE);
    ::FillRgn(dc->m_hDC, static_cast<HRGN>(area.get()), fill);
    return TRUE;
}

// Scrolling

void CPreviewChild::EnableScrollbars(bool enable)
{
    // Remembered even when there is no bar yet, because OnInitDialog and UpdateScrollbars read the
    // flag.
    m_bScrollbarsEnabled = enable;
    if (!m_scrollBar.GetSafeHwnd())
        return;
    m_scrollBar.EnableWindow(enable);
    m_scrollBar.ShowWindow(enable ? SW_SHOW : SW_HIDE);
}

// Unlike EnableScrollbars(false), this leaves m_bScrollbarsEnabled set, so a later resize can
// bring the bar back.
void CPreviewChild::HideScrollBar()
{
    m_scrollBar.EnableWindow(FALSE);
    m_scrollBar.ShowWindow(SW_HIDE);
}

// With range 500 and page 200, 350 becomes 300 and -10 becomes 0. With page 600 the limit is -100,
// and the result is 0.
int CPreviewChild::LimitScrollPos(int position, int range, int page)
{
    // Content shorter than the pane, or a step above the top, never shifts the controls down.
    return std::max(0, std::min(position, range - page));
}

void CPreviewChild::UpdateScrollbars(bool hide, bool resetPosition)
{
    if (!m_scrollBar.GetSafeHwnd() || !m_bScrollbarsEnabled)
        return;
    if (hide || m_sizeInitial == CSize())
    {
        HideScrollBar();
        return;
    }
    const CRect client = GetClientRect();
    const SCROLLINFO old = ReadScrollInfo(m_scrollBar);
    const int range = m_sizeInitial.cy;
    const int page = client.Height();
    int position = 0;
    // Keeps the relative position when the content's height changes: 100 of 400 becomes 150 of
    // 600. On a plain resize the range is the same and the position stays. The product is taken in
    // 64 bits so that it cannot overflow.
    if (!resetPosition && old.nMax > 0 && range > page)
        position = static_cast<int>(static_cast<long long>(old.nPos) * range / old.nMax);
    position = LimitScrollPos(position, range, page);
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMin = 0;
    info.nMax = range;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    m_scrollBar.SetScrollInfo(&info, TRUE);
    // Runs before the bar may be hidden: once the pane is tall enough the position is 0, and the
    // controls must return to their places first.
    ScrollContentTo(position);
    if (page >= range)
    {
        HideScrollBar();
        return;
    }
    m_scrollBar.MoveWindow(CRect(client.right - kScrollBarWidth, 0, client.right, client.bottom));
    m_scrollBar.EnableWindow(TRUE);
    m_scrollBar.ShowWindow(SW_SHOW);
}

void CPreviewChild::ScrollContentTo(int position)
{
    // Positive moves the controls down. Going from position 0 to 30 gives -30, so they move up.
    // m_nScrollPos is the shift that the controls already have, so a shift made elsewhere would
    // put the two out of step.
    const int step = m_nScrollPos - position;
    m_nScrollPos = position;
    if (!step)
        return;
    if (IsWindowVisible())
    {
        // Stretched by the range, so that controls scrolled out of sight move too.
        CRect area = GetClientRect();
        // SW_SCROLLCHILDREN moves the child windows that the area touches; without this cut the
        // scroll bar would travel with the content.
        area.right -= kScrollBarWidth;
        area.InflateRect(0, m_sizeInitial.cy);
        ::ScrollWindowEx(m_hWnd, 0, step, &area, nullptr, nullptr, nullptr,
                         SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        return;
    }
    // A pane that is not visible has no pixels to shift, so its children are moved one by one by
    // the same step.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (child == m_scrollBar.m_hWnd)
            continue;
        CRect rect;
        ::GetWindowRect(child, &rect);
        // GetWindowRect gives screen coordinates, but a child is positioned in its parent's client
        // coordinates.
        ScreenToClient(&rect);
        ::SetWindowPos(child, nullptr, rect.left, rect.top + step, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CPreviewChild::ScrollBy(int offset)
{
    const SCROLLINFO info = ReadScrollInfo(m_scrollBar);
    const int page = static_cast<int>(info.nPage);
    // The offset counts from the content's position, not from the thumb's. UpdateScrollbars stored
    // the content height as nMax, so it serves as the range here.
    const int position = LimitScrollPos(m_nScrollPos + offset, info.nMax, page);
    m_scrollBar.SetScrollPos(position, TRUE);
    ScrollContentTo(position);
    // Paints the uncovered strip at once, so that the content keeps up while the thumb is dragged.
    UpdateWindow();
}

void CPreviewChild::OnSize(UINT type, int width, int height)
{
    CDialogEx::OnSize(type, width, height);
    // A pane higher than its content goes back to the top; at equal or lower height the position
    // is carried over.
    UpdateScrollbars(false, height > m_sizeInitial.cy);
}

void CPreviewChild::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    // A null bar means the window's own standard scroll bar, which is left to the default
    // handling.
    if (!bar || bar->m_hWnd != m_scrollBar.m_hWnd)
    {
        Default();
        return;
    }
    const SCROLLINFO info = ReadScrollInfo(m_scrollBar);
    const int page = static_cast<int>(info.nPage);
    int target = m_nScrollPos;
    switch (code)
    {
    case SB_LINEUP:
        target -= kScrollLine;
        break;
    case SB_LINEDOWN:
        target += kScrollLine;
        break;
    case SB_PAGEUP:
        target -= page;
        break;
    case SB_PAGEDOWN:
        target += page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        target = static_cast<int>(position);
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = info.nMax - page;
        break;
    default:
        // Other codes, such as SB_ENDSCROLL at the end of a drag, move nothing.
        return;
    }
    // ScrollBy takes a difference and applies the limits, so targets above the top or past the end
    // need no check here: from 40 to a target of 100 it is given 60.
    ScrollBy(target - m_nScrollPos);
}

BOOL CPreviewChild::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!m_scrollBar.GetSafeHwnd())
        return TRUE;
    // Turning the wheel away from the user gives a positive delta and scrolls up: one notch of 120
    // takes position 200 to 80. The bar applies its own limits, and the result is read back from
    // it.
    m_scrollBar.SetScrollPos(m_nScrollPos - delta, TRUE);
    const SCROLLINFO info = ReadScrollInfo(m_scrollBar);
    // A standard bar with range 500 and page 200 stops at 301, one past the content's limit;
    // LimitScrollPos trims that to 300.
    ScrollContentTo(LimitScrollPos(info.nPos, info.nMax, static_cast<int>(info.nPage)));
    UpdateScrollbars(false, false);
    return TRUE;
}

LRESULT CPreviewChild::OnXUICollapsibleGroupboxClicked(WPARAM, LPARAM lParam)
{
    // A box that folds by 80 sends -80, so a content height of 500 becomes 420. UpdateScrollbars
    // then rescales a position of 100 to 84.
    m_sizeInitial.cy += static_cast<int>(lParam);
    UpdateScrollbars(false, false);
    return 0;
}

// Keys

BOOL CPreviewChild::PreTranslateMessage(MSG* message)
{
    if (CWnd::PreTranslateMessage(message))
        return TRUE;
    if (message->message == WM_LBUTTONUP)
    {
        // A button that has the focus hears the release too, even over another window of the pane.
        if (const HWND focus = ::GetFocus(); IsButton(focus))
        {
            ::SendMessage(focus, WM_LBUTTONUP, message->wParam, message->lParam);
            // FALSE lets the release also go on to the window it was meant for.
            return FALSE;
        }
    }
    if (IsKeyboardMessage(message->message))
    {
        const bool functionKey = message->wParam >= VK_F1 && message->wParam <= VK_F12;
        const bool modified = IsKeyDown(VK_CONTROL) || IsKeyDown(VK_MENU) || IsKeyDown(VK_SHIFT);
        // Left to the host's accelerators.
        if (functionKey || modified)
            return FALSE;
    }
    // Keys that were not left to the host get the dialog's own handling here, such as Tab, Enter
    // and Escape.
    return CDialogEx::PreTranslateMessage(message);
}

// The pane with tips

BEGIN_MESSAGE_MAP(CPreviewChildWithTooltip, CPreviewChild)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CPreviewChildWithTooltip::OnToolTipNotify)
    ON_NOTIFY_EX_RANGE(TTN_SHOW, 0, 0xFFFF, &CPreviewChildWithTooltip::OnToolTipShow)
    ON_NOTIFY_EX_RANGE(TTN_POP, 0, 0xFFFF, &CPreviewChildWithTooltip::OnToolTipHide)
END_MESSAGE_MAP()

BOOL CPreviewChildWithTooltip::OnInitDialog()
{
    const BOOL result = CPreviewChild::OnInitDialog();
    m_toolTip.Create(this);
    return result;
}

BOOL CPreviewChildWithTooltip::OnToolTipNotify(UINT, NMHDR* header, LRESULT*)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    BOOL hasTip = FALSE;
    CString text;
    // idFrom is a window handle only when this flag is set. Tools known by a plain number get no
    // text here.
    if (info->uFlags & TTF_IDISHWND)
        if (const UINT controlId = ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)))
        {
            hasTip = GetToolTipText(controlId, text);
            if (hasTip)
                m_toolTip.UpdateTipText(text);
        }
    // The notification's own buffer holds 80 characters with the terminator.
    constexpr int kBufferLength = static_cast<int>(sizeof(NMTTDISPINFOW::szText) / sizeof(wchar_t));
    // 76 characters, three dots and the terminator fill the 80 exactly. A text of 79 characters
    // still passes whole; one of 80 is cut to 76 and gets the dots.
    constexpr int kKeptLength = kBufferLength - 4;
    if (text.GetLength() >= kBufferLength)
        text = text.Left(kKeptLength) + L"...";
    // Also runs without a tip, and then leaves the buffer an empty string.
    wcsncpy_s(info->szText, text, _TRUNCATE);
    return hasTip;
}

BOOL CPreviewChildWithTooltip::OnToolTipShow(UINT, NMHDR*, LRESULT*)
{
    // FALSE leaves the notification unhandled, so the tip is shown in its usual place.
    return FALSE;
}

BOOL CPreviewChildWithTooltip::OnToolTipHide(UINT, NMHDR*, LRESULT*)
{
    // The pane's own tip goes together with the system's; the notification itself is then passed
    // on.
    m_toolTip.Hide();
    return FALSE;
}
