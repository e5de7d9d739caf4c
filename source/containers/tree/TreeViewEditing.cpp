// Renaming a node in place: an edit box over its text and a message loop until the edit ends.
#include "containers/tree/TreeViewContainer.h"
#include "frame/DragLoop.h"
#include "framework/MessageMap.h"
#include "xui/Metrics.h"

namespace
{
/// The edit box's height at 96 dpi.
constexpr int kEditHeight = 16;
/// The bar's room that the box leaves at the right while the vertical bar shows.
constexpr int kBarRoom = 14;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
} // namespace

BEGIN_MESSAGE_MAP(CSignaledEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CSignaledEdit::OnKeyDown(UINT key, UINT, UINT)
{
    if (key != VK_RETURN && key != VK_ESCAPE)
    {
        Default();
        return;
    }
    (key == VK_RETURN ? m_bEnter : m_bEscape) = true;
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CTreeViewContainer::kEditSignal),
                             reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CSignaledEdit::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // A one-line edit box may keep the wheel to itself, and then the wheel would neither end the rename nor scroll
    // the tree: the tree is handed the wheel, and ends the edit on it.
    GetParent()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(flags, delta), MAKELPARAM(point.x, point.y));
    return TRUE;
}

void CTreeViewContainer::OnEditUpdate()
{
    if (m_pEdit && (m_pEdit->IsEnterPressed() || m_pEdit->IsEscapePressed()))
        EndEdit();
}

void CTreeViewContainer::OnEditKillFocus()
{
    EndEdit();
}

void CTreeViewContainer::AbortTextEdit()
{
    m_bEditAborted = true;
    m_bEditing = false;
}

bool CTreeViewContainer::EditNodeTextByMemento(std::uint64_t memento, CString& text)
{
    const int node = LineFromMemento(memento);
    return node >= 0 && EditNodeText(node, text);
}

CRect CTreeViewContainer::EditBoxOf(int node, const SNodeInfo& edited) const
{
    CRect client = GetClientRect();
    if (IsVScrollBarVisible())
        client.right -= kBarRoom;
    CRect box = edited.rcText;
    if (GetLineStyle() == kLineShadowFrame)
        box.DeflateRect(4, 2, 1, 1);
    else if (GetLineStyle() == kLineSideRules)
        box.DeflateRect(4, 1, 1, 1);
    const int height = XUIScale(kEditHeight);
    if (box.Height() > height)
    {
        box.top += (box.Height() - height) / 2;
        box.bottom = box.top + height;
    }
    box.left += m_nThumbnailSize + 4 - m_nHPos;
    box.OffsetRect(0, SumLineHeights(node) - m_nVPos);
    return box & client;
}

bool CTreeViewContainer::EditNodeText(int node, CString& text)
{
    SNodeInfo* edited = GetNode(node);
    SLineInfo* line = GetLine(node);
    if (!edited || !line || line->nHeight == 0 || node < GetFirstVisibleLine() || node > GetLastVisibleLine() ||
        m_bEditing)
        return false;

    CWnd::SetFocus();
    edited->rcText.right = GetNodeRightEdge(line);
    CSignaledEdit edit;
    if (!edit.Create(kEditStyle, EditBoxOf(node, *edited), this, kEditId))
        return false;
    edit.SetFont(GetPaintFont(), TRUE);
    edit.LimitText(kEditLimit);
    edit.SetWindowText(edited->strText);
    edit.SetFocus();
    edit.SetSel(0, -1);
    m_pEdit = &edit;
    m_bEditing = true;
    m_bEditAborted = false;

    const CWindowWatch watch(*this);
    const EDragEnd end = ::RunModalLoop(*this, [this] { return m_bEditing; });
    if (watch.IsObjectDeleted())
        return false; // the tree went away with its edit box
    m_pEdit = nullptr;
    m_bEditing = false;
    if (end == EDragEnd::WindowGone || watch.IsGone())
        return false; // the window went with its edit box, the object lives on and may be created again
    if (end == EDragEnd::Quit)
        m_bEditAborted = true; // closing the program changes nothing

    bool escaped = false;
    if (!m_bEditAborted)
    {
        text = edit.GetWindowText();
        escaped = edit.IsEscapePressed();
        // Only read the record while it is still the one edited: the owner may have deleted it meanwhile.
        if (GetNode(node) == edited && edited->strText == text)
            m_bEditAborted = true;
    }
    edit.DestroyWindow();
    if (escaped || m_bEditAborted)
        return false;
    if (GetNode(node) == edited)
    {
        edited->strText = text;
        InvalidateLine(node);
    }
    return true;
}
