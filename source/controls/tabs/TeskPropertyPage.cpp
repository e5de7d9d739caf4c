#include "controls/tabs/TeskPropertyPage.h"

#include "frame/dialogs/ChildTemplate.h"
#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "xui/VisualManager.h"

BEGIN_MESSAGE_MAP(CTeskPropertyPage, CDialog)
END_MESSAGE_MAP()

namespace
{
bool TurnsThePage(const MSG& message)
{
    return message.message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0 &&
           (message.wParam == VK_TAB || message.wParam == VK_PRIOR || message.wParam == VK_NEXT);
}

/// Enter or Escape, when the control with the focus has no use for it.
bool IsDialogKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE))
        return false;
    const LRESULT wishes =
        ::SendMessage(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    return !(wishes & DLGC_WANTMESSAGE) && !(message.wParam == VK_RETURN && (wishes & DLGC_DEFPUSHBUTTON));
}
} // namespace

void CTeskPropertyPage::SetTemplateHandle(HGLOBAL block, DWORD size)
{
    m_templateBlock = block;
    m_templateSize = size;
}

BOOL CTeskPropertyPage::CreateAsChild(RECT rect, CWnd* parent)
{
    m_childRect = rect;
    m_createdAsChild = true;
    if (IS_INTRESOURCE(m_lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(m_lpszTemplateName));
    if (!m_templateBlock)
        return CreateFrom(FindTemplate(), parent);

    if (m_templateSize < sizeof(DLGTEMPLATE) || m_templateSize > ::GlobalSize(m_templateBlock))
        return FALSE;
    const TScopeExit unlock([block = m_templateBlock] { ::GlobalUnlock(block); });
    return CreateFrom(static_cast<const DLGTEMPLATE*>(::GlobalLock(m_templateBlock)), parent);
}

BOOL CTeskPropertyPage::CreateFrom(const DLGTEMPLATE* designed, CWnd* parent)
{
    return designed && CreateIndirect(MakeChildTemplate(designed, m_childRect.TopLeft()).Get(), parent);
}

BOOL CTeskPropertyPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    CXUIVisualManager::GetInstance()->SkinWindow(m_hWnd, ESkinKind::Dialog);
    if (m_createdAsChild)
        SetWindowPos(nullptr, m_childRect, SWP_NOZORDER);
    return TRUE;
}

void CTeskPropertyPage::OnOK()
{
    PostCancelToParent();
}

void CTeskPropertyPage::OnCancel()
{
    PostCancelToParent();
}

void CTeskPropertyPage::PostCancelToParent()
{
    if (const CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, IDCANCEL);
}

BOOL CTeskPropertyPage::PreTranslateMessage(MSG* message)
{
    if (TurnsThePage(*message) && OfferToParent(message->wParam))
        return TRUE;
    if (!IsDialogKey(*message))
        return CDialog::PreTranslateMessage(message);
    PressDialogKey(message->wParam);
    return TRUE;
}

/// Does for the page what the system would do for a dialog around it, passing the page over.
void CTeskPropertyPage::PressDialogKey(WPARAM key)
{
    int id = IDCANCEL;
    if (key == VK_RETURN)
    {
        const LRESULT defaultButton = SendMessage(DM_GETDEFID);
        id = HIWORD(defaultButton) == DC_HASDEFID ? LOWORD(defaultButton) : IDOK;
    }
    if (const CWnd* button = GetDlgItem(id); !button || button->IsWindowEnabled())
        SendMessage(WM_COMMAND, id, reinterpret_cast<LPARAM>(HandleOf(button)));
}

/// True when the parent took the key, or did away with this page over it.
bool CTeskPropertyPage::OfferToParent(WPARAM key)
{
    const CWindowWatch watch(*this);
    const CWnd* parent = GetParent();
    const LPARAM modifiers = MK_CONTROL | (::GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0);
    return parent && (parent->SendMessage(WM_PROPERTYPAGE_CTRLKEY, key, modifiers) || watch.IsGone());
}
