/*
 * Runs a dialog inside another window. CreateAsChild stores the rectangle and style and creates
 * the window from an altered copy of the template; OnInitDialog, which runs during that creation,
 * reads them back to place, show and skin the child. CDialogControl passes its commands up to its
 * parent first and hands its enabled state down to its controls.
 */
#include "frame/dialogs/DialogChild.h"

#include "frame/dialogs/ChildTemplate.h"
#include "framework/MessageMap.h"
#include "xui/VisualManager.h"

BOOL CDialogChild::CreateAsChild(RECT rect, CWnd* parent, WINDOW_STYLE style)
{
    // These members must be set before CreateIndirect, because OnInitDialog already uses them.
    m_childRect = rect;
    m_windowStyle = style;
    m_placementOff = true;
    if (IS_INTRESOURCE(m_lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(m_lpszTemplateName));

    const DLGTEMPLATE* designed = FindTemplate();
    if (!designed)
        return FALSE;
    m_showAfterCreation =
        (CDialogTemplate(designed).GetStyle() & WS_VISIBLE) && style != kHiddenAndSkinned && style != kHidden;
    // The lists' data goes along: once LoadTemplate has resolved the template, no name is left by which the
    // initialisation could find it, and the child would come up with its lists empty.
    return CreateIndirect(MakeChildTemplate(designed, m_childRect.TopLeft()).Get(), parent, FindDialogInit());
}

void CDialogChild::GetDialogRect(RECT* rect) const
{
    if (const DLGTEMPLATE* designed = FindTemplate())
        *rect = CDialogTemplate(designed).GetRect();
}

void CDialogChild::GetDialogTitle(CString& title) const
{
    if (const DLGTEMPLATE* designed = FindTemplate())
        title = CDialogTemplate(designed).GetTitle();
}

BOOL CDialogChild::OnInitDialog()
{
    CPositionedDialogRepository::OnInitDialog();
    if (!m_placementOff)
        return TRUE;
    // The template only held a position rounded to dialog units, and its designed size; this sets
    // the exact pixels.
    SetWindowPos(nullptr, m_childRect, SWP_NOZORDER);
    if (m_showAfterCreation)
        ShowWindow(SW_SHOW);
    if (m_windowStyle == kHiddenAndSkinned)
        CXUIVisualManager::GetInstance()->SkinWindow(m_hWnd, ESkinKind::Dialog);
    return TRUE;
}

IMPLEMENT_DYNAMIC(CDialogControl, CDialog)

BEGIN_MESSAGE_MAP(CDialogControl, CDialog)
    ON_WM_ENABLE()
END_MESSAGE_MAP()

BOOL CDialogControl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The watch must exist before the parent is called, since the parent's handler can destroy
    // this dialog. Once it is gone, the message counts as handled and the base class is not
    // entered.
    const CWindowWatch watch(*this);
    if (const CWnd* parent = message == WM_COMMAND ? GetParent() : nullptr)
        parent->SendMessage(message, wParam, lParam);
    return watch.IsGone() || CDialog::OnWndMsg(message, wParam, lParam, result);
}

void CDialogControl::OnEnable(BOOL enable)
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ::EnableWindow(child, enable);
    Default();
}
