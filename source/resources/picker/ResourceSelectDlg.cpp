#include "resources/picker/ResourceSelectDlg.h"

#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "resources/collections/ResourceCollection.h"
#include "resources/picker/PickerIds.h"
#include "xui/SkinnedWindows.h"
#include "xui/XComboBox.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr const wchar_t* kProfileSectionPrefix = L"ResourceSelect\\";

/// Every drop-down between its initialisation and its destruction.
std::vector<CResourceSelectDlg*>& OpenDropdowns()
{
    static std::vector<CResourceSelectDlg*> open;
    return open;
}
} // namespace

IMPLEMENT_DYNAMIC(CResourceSelectDlg, CTeskDropDialog)

BEGIN_MESSAGE_MAP(CResourceSelectDlg, CTeskDropDialog)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_GRID_VALID, &CResourceSelectDlg::OnGridValid)
    ON_MESSAGE(WM_GRID_DIB, &CResourceSelectDlg::OnGridDib)
    ON_MESSAGE(WM_GRID_LABEL, &CResourceSelectDlg::OnGridLabel)
    ON_MESSAGE(WM_GRID_TOOLTIP, &CResourceSelectDlg::OnGridTooltip)
    ON_MESSAGE(WM_GRID_COUNT, &CResourceSelectDlg::OnGridCount)
    ON_MESSAGE(WM_GRID_DETAILS, &CResourceSelectDlg::OnGridDetails)
    ON_MESSAGE(WM_UPDATE_NEW_SCROLL, &CResourceSelectDlg::OnUpdateNewScroll)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CResourceSelectDlg::OnToolTipNotify)
    ON_WM_SIZING()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_GRIDVIEW_NOTIFY, &CResourceSelectDlg::OnUserGridView)
    ON_WM_ACTIVATE()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CResourceSelectDlg::CResourceSelectDlg() = default;

CResourceSelectDlg::~CResourceSelectDlg()
{
    // While the whole drop-down is there, so that its own OnDestroy forgets it and gives the owner dialog its input
    // back; the base would destroy the window with only its own handlers left.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CResourceSelectDlg::Create(UINT templateId, CWnd* parent, const wchar_t*, int unused, int statusStrip)
{
    if (templateId == 0)
    {
        templateId = IDD_RESOURCE_SELECT;
        SetControlIds(IDC_PICKER_GRID, IDC_PICKER_CATEGORY, IDC_PICKER_VIEW, IDC_PICKER_MANAGER,
                      IDC_PICKER_FILE_LOCATIONS);
    }
    const CString section = kProfileSectionPrefix + m_picker.GetRegistrySubkey();
    return CTeskDropDialog::Create(templateId, parent, section, unused, statusStrip, /*systemFont=*/!m_smallFonts);
}

void CResourceSelectDlg::SetControlIds(int grid, int categoryBox, int viewButton, int managerButton,
                                       int fileLocationsButton)
{
    m_ids = {grid, categoryBox, viewButton, managerButton, fileLocationsButton};
}

void CResourceSelectDlg::SetExecutionContext(ICommandExecutionContext* context)
{
    m_picker.m_pContext = context;
    m_picker.GetGrid().SetExecutionContext(context);
}

void CResourceSelectDlg::SetNotify(CWnd* window, int id, HWND handle)
{
    m_picker.m_pNotifyWnd = window;
    m_picker.m_notifyId = id;
    m_picker.m_hNotifyWnd = handle;
}

void CResourceSelectDlg::SetSkinnedLayout(bool skinned)
{
    m_skinned = skinned;
    m_picker.GetGrid().SetSkinnedLayout(skinned);
    m_picker.m_bSkinned = skinned;
}

BOOL CResourceSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_picker.OnCommand(wParam, lParam) || CTeskDropDialog::OnCommand(wParam, lParam);
}

void CResourceSelectDlg::DoDataExchange(CDataExchange* exchange)
{
    CTeskDropDialog::DoDataExchange(exchange);
    // One object for the window's whole life: a second exchange finds it attached.
    if (m_skinned)
    {
        if (!m_skinnedCombo)
            m_skinnedCombo = std::make_unique<CXUIComboBox>();
        DDX_Control(exchange, m_ids.categoryBox, *m_skinnedCombo);
    }
    else
    {
        if (!m_plainCombo)
            m_plainCombo = std::make_unique<CXComboBox>();
        DDX_Control(exchange, m_ids.categoryBox, *m_plainCombo);
    }
}

BOOL CResourceSelectDlg::OnInitDialog()
{
    m_picker.m_ids = {m_ids.grid, m_ids.categoryBox, m_ids.managerButton, m_ids.viewButton, m_ids.fileLocationsButton};
    m_picker.m_pParent = this;
    m_skipNextSize = true;
    CTeskDropDialog::OnInitDialog();

    bool initialised = false;
    try
    {
        m_picker.OnInitDialog();
        initialised = true;
    }
    catch (const CQException& exception)
    {
        if (exception.GetErrorCode() == kTeskOutOfMemory)
        {
            EndDialog(IDCANCEL);
            throw CQException(kTeskOutOfMemory);
        }
    }
    if (initialised && !m_animationTimer.IsRunning() && m_picker.HasDownloadEntries())
        m_animationTimer.Start(m_hWnd, kAnimationPeriodMs);
    const CRect client = GetClientRect();
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    m_picker.GetGrid().SetHotTracking(true);
    if (m_picker.m_pCategoryMgr)
        if (const wchar_t* title = GetResourceTitle(m_picker.m_pCategoryMgr->GetResourceType()))
            SetWindowText(title);
    OpenDropdowns().push_back(this);
    return TRUE;
}

void CResourceSelectDlg::OnShowWindow(BOOL show, UINT status)
{
    if (show)
    {
        m_picker.RefreshCategoryDropdown();
        m_picker.RefreshCategory();
        m_picker.BuildResourceList();
        m_picker.ResetIcons(false);
        if (!m_picker.HasInitialSel())
        {
            if (m_picker.GetCurSel() >= 0)
                m_picker.SetInitialSel(m_picker.GetCurSel());
        }
        else
            m_picker.SetCurSel(CString(m_picker.GetInitialSel()));
        m_justShown = true;
        if (!m_disabledOwner)
            DisableOwnerDialog();
    }
    else
        EnableOwnerDialog();
    CTeskDropDialog::OnShowWindow(show, status);
}

void CResourceSelectDlg::DisableOwnerDialog()
{
    // The last dialog on the way up the owners, before the first window that is disabled already.
    CWnd* dialog = nullptr;
    for (CWnd* owner = GetOwner(); owner && owner->m_hWnd && owner->IsWindowEnabled(); owner = owner->GetOwner())
        if (CWnd* permanent = CWnd::FromHandlePermanent(owner->m_hWnd);
            permanent && permanent->IsKindOf(RUNTIME_CLASS(CDialog)))
            dialog = permanent;
    if (!dialog)
        return;
    m_disabledOwner = dialog->m_hWnd;
    dialog->EnableWindow(FALSE);
}

void CResourceSelectDlg::EnableOwnerDialog()
{
    if (!m_disabledOwner)
        return;
    if (::IsWindow(m_disabledOwner))
        ::EnableWindow(m_disabledOwner, TRUE);
    m_disabledOwner = nullptr;
}

void CResourceSelectDlg::OnActivate(UINT state, CWnd*, BOOL)
{
    Default();
    if (state != WA_ACTIVE || !m_justShown)
        return;
    m_justShown = false;
    if (CWnd* first = GetWindow(GW_CHILD))
        first->SetFocus();
}

void CResourceSelectDlg::CommitPick()
{
    // A download tile is no resource: a click on it starts the download or does nothing, and no key picks it.
    if (CPickerEntries::IsDownload(m_picker.GetCurSel()))
        return;
    m_picker.SetInitialSel(m_picker.GetCurSelName());
    m_picker.SendNotification(PickerNotify::kPicked);
}

void CResourceSelectDlg::OnOK()
{
    if (m_picker.GetCurSel() >= 0)
        CommitPick();
}

LRESULT CResourceSelectDlg::OnUserGridView(WPARAM code, LPARAM value)
{
    // F4 commits even without a current entry; the owner's pick handling then closes the drop-down.
    if (code == GridNotify::kUnusedKey && value == VK_F4)
        CommitPick();
    return 0;
}

void CResourceSelectDlg::OnKeyDown(UINT key, UINT, UINT)
{
    if (key != VK_F4)
    {
        Default();
        return;
    }
    if (m_picker.GetCurSel() >= 0)
        CommitPick();
    else
        OnCancel();
}

void CResourceSelectDlg::OnCancel()
{
    CWnd* owner = GetOwner();
    if (!owner)
        return;
    owner->SendMessage(WM_HIDE_DROP_DLG, 1, 0);
    SendMessage(WM_COMMAND, MAKEWPARAM(owner->GetDlgCtrlID(), DDN_DISMISSED), reinterpret_cast<LPARAM>(owner->m_hWnd));
}

void CResourceSelectDlg::OnDestroy()
{
    auto& open = OpenDropdowns();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    m_animationTimer.Stop();
    // A pop-up that is destroyed while shown hears no WM_SHOWWINDOW.
    EnableOwnerDialog();
    CTeskDropDialog::OnDestroy();
}

void CResourceSelectDlg::OnSize(UINT type, int cx, int cy)
{
    if (std::exchange(m_skipNextSize, false))
        return;
    m_picker.OnSize(type, cx, cy);
}

LRESULT CResourceSelectDlg::OnUpdateNewScroll(WPARAM, LPARAM)
{
    m_picker.UpdateScrollbar(false);
    return 0;
}

BOOL CResourceSelectDlg::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    return static_cast<BOOL>(
        m_picker.GetGrid().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(flags, delta), MAKELPARAM(point.x, point.y)));
}

void CResourceSelectDlg::ResetOpenDropdownSizesToDefault()
{
    for (CResourceSelectDlg* dialog : OpenDropdowns())
    {
        if (!dialog->m_hWnd)
            continue;
        const CRect window = dialog->GetWindowRect();
        const CRect client = dialog->GetClientRect();
        const CSize initial = dialog->m_picker.GetInitialClientSize();
        const CSize size(initial.cx + window.Width() - client.Width(), initial.cy + window.Height() - client.Height());
        const UINT placed = dialog->GetButtonLoc();
        CRect rect = window;
        if (placed & kPlacedAbove)
            rect.top = rect.bottom - size.cy;
        else
            rect.bottom = rect.top + size.cy;
        if (placed & kRightAligned)
            rect.left = rect.right - size.cx;
        else
            rect.right = rect.left + size.cx;
        dialog->MoveWindow(rect, TRUE);
    }
}
