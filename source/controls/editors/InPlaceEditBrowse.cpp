#include "controls/editors/InPlaceEditBrowse.h"

#include "controls/ControlsIds.h"
#include "controls/editors/EditBrowseChildren.h"
#include "frame/TeskResourceManager.h"
#include "framework/ComPtr.h"
#include "framework/MessageMap.h"

#include <shlobj.h>

#include <optional>

namespace
{
constexpr UINT kEditId = 0;
constexpr UINT kBrowseButtonId = 53222;
constexpr int kButtonWidth = 22;

CString ResolvePath(const CString& typed)
{
    const DWORD room = typed.IsEmpty() ? 0 : ::GetFullPathName(typed, 0, nullptr, nullptr);
    if (room == 0)
        return typed;
    CString path;
    const DWORD length = ::GetFullPathName(typed, room, path.GetBuffer(static_cast<int>(room)), nullptr);
    path.ReleaseBuffer();
    return length > 0 && length < room ? path : typed;
}

/// Nothing when the user cancels.
std::optional<CString> BrowseForFolderPath(HWND owner, const CString& title)
{
    CComPtr<IMalloc> allocator;
    if (FAILED(::SHGetMalloc(&allocator)))
        return {};
    wchar_t path[MAX_PATH] = L"";
    BROWSEINFO request{};
    request.hwndOwner = owner;
    request.pszDisplayName = path;
    request.lpszTitle = title;
    request.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    ITEMIDLIST* folder = ::SHBrowseForFolder(&request);
    if (!folder)
        return {};
    const bool hasPath = ::SHGetPathFromIDList(folder, path);
    allocator->Free(folder);
    return hasPath ? std::optional<CString>(path) : std::nullopt;
}
} // namespace

BEGIN_MESSAGE_MAP(CInPlaceEditBrowse, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_INPLACE_MOVE_FOCUS, &CInPlaceEditBrowse::OnMoveFocus)
    ON_MESSAGE(WM_INPLACE_EDIT_LOST_FOCUS, &CInPlaceEditBrowse::OnEditLostFocus)
    ON_BN_CLICKED(kBrowseButtonId, &CInPlaceEditBrowse::OnBrowse)
END_MESSAGE_MAP()

CInPlaceEditBrowse::CInPlaceEditBrowse() = default;
CInPlaceEditBrowse::~CInPlaceEditBrowse() = default;

BOOL CInPlaceEditBrowse::CreateEx(const CString& text, const RECT& rect, bool autoDelete, DWORD userValue, CWnd* parent,
                                  UINT id)
{
    m_autoDelete = autoDelete;
    m_initialText = text;
    m_result.userValue = userValue;
    return Create(WC_EDIT, L"EditBrowse", WS_VISIBLE | WS_BORDER, rect, parent, id);
}

int CInPlaceEditBrowse::OnCreate(CREATESTRUCT* creation)
{
    if (CWnd::OnCreate(creation) == -1)
        return -1;
    SetFont(GetParent()->GetFont());
    CRect field = GetClientRect();
    field.DeflateRect(1, 1);
    CRect button = field;
    field.right -= kButtonWidth;
    button.left = field.right;

    m_edit = std::make_unique<CEditInEditBrowse>();
    m_edit->Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, field, this, kEditId);
    {
        const CTeskResourceManager resources(kControlsModule);
        m_button = std::make_unique<CInPlaceBitmapButton>(IDB_BROWSE_FOLDER);
    }
    m_button->Create(nullptr, WS_VISIBLE | WS_TABSTOP | BS_NOTIFY | BS_PUSHLIKE | BS_BITMAP | BS_OWNERDRAW, button,
                     this, kBrowseButtonId);

    m_edit->SetWindowText(m_initialText);
    m_edit->SetSel(0, -1, /*noScroll=*/TRUE);
    m_edit->SetFocus();
    return 0;
}

void CInPlaceEditBrowse::PostNcDestroy()
{
    if (m_autoDelete)
        delete this;
}

void CInPlaceEditBrowse::GetCurrentEditText(CString& path) const
{
    path = m_edit ? ResolvePath(m_edit->GetWindowText()) : CString();
}

void CInPlaceEditBrowse::SetFocusToEditBox()
{
    if (m_edit)
        m_edit->SetFocus();
}

void CInPlaceEditBrowse::OnPaint()
{
    Default();
    OnNcPaint();
}

void CInPlaceEditBrowse::OnNcPaint()
{
    FrameWindow(*this, ::GetSysColorBrush(COLOR_HIGHLIGHT));
}

void CInPlaceEditBrowse::OnBrowse()
{
    const CWindowWatch watch(*this);
    m_browsing = true;
    const std::optional<CString> folder = BrowseForFolderPath(m_hWnd, LoadControlsString(IDS_BROWSE_FOLDER_TITLE));
    if (watch.IsObjectDeleted())
        return;
    m_browsing = false;
    if (watch.IsGone())
        return;
    if (folder)
        m_edit->SetWindowText(*folder);
    // Only a dialog gives the focus back by itself, and an editor without it would never report the folder.
    if (!::IsChild(m_hWnd, ::GetFocus()))
        m_button->SetFocus();
}

LRESULT CInPlaceEditBrowse::OnMoveFocus(WPARAM forward, LPARAM)
{
    if (m_edit->HasFocus())
        (forward ? m_button.get() : GetParent())->SetFocus();
    else if (m_button->HasFocus())
        (forward ? GetParent() : m_edit.get())->SetFocus();
    return 0;
}

LRESULT CInPlaceEditBrowse::OnEditLostFocus(WPARAM accept, LPARAM nextFocus)
{
    const auto next = reinterpret_cast<HWND>(nextFocus);
    if (m_browsing || ::IsChild(m_hWnd, next))
        return 0;
    CString path;
    GetCurrentEditText(path);
    m_result.path = &path;
    m_result.nextFocus = next;

    const CWindowWatch watch(*this);
    GetParent()->SendMessage(WM_INPLACE_EDIT_END, accept, reinterpret_cast<LPARAM>(&m_result));
    if (watch.IsObjectDeleted())
        return 0;
    m_result.path = nullptr;
    if (m_autoDelete)
        DestroyWindow();
    return 0;
}
