/*
 * Keeps a short list of entries with one current, shown as text beside a drop arrow. Keys, typed
 * letters and the wheel work out a new index and pass it to SetCurIndex(), which stores it,
 * repaints and notifies. A mouse press or a released space bar or right arrow opens a pop-up menu
 * instead; its pick returns later as a command to HandleCommand(), which selects by id. The index
 * and the id of the current entry are stored separately. Notifications may end with the control's
 * line deleted, so they come last or are followed by a test of the deletion flag.
 */
#include "containers/hosted/HostedDropList.h"

#include "containers/scroll/ScrollContainer.h"
#include "frame/helpers/Pixels.h"
#include "frame/helpers/Screen.h"
#include "framework/DeviceContext.h"
#include "framework/DrawingManager.h"
#include "framework/Module.h"
#include "framework/bars/PaneFrameWnd.h"
#include "xui/Colours.h"

#include <algorithm>
#include <cwctype>

namespace
{
using namespace SkinColour;

// Entries that Page Up and Page Down move by.
constexpr int kPageStep = 5;
constexpr int kWheelNotch = WHEEL_DELTA;
constexpr int kArrowMargin = 2;
// DT_VCENTER works only together with DT_SINGLELINE.
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

/// Shared by every drop list; only its width is used.
CBitmap g_dropBitmap;

// Read at each drawing, so a bitmap set or deleted later changes the arrow area at the next paint.
int DropBitmapWidth()
{
    // Without the owner's bitmap the arrow area is as wide as the arrow.
    return g_dropBitmap.m_hObject ? g_dropBitmap.GetSize().cx : CMenuImages::Size().cx;
}
} // namespace

CHostedDropList::CHostedDropList(CScrollContainer* container, CRect& rect) : CHostedControl(container, rect, false)
{
    // AddString() refuses entries beyond this number, so the vector never reallocates afterwards.
    m_entries.reserve(kMaxEntries);
}

CHostedDropList::~CHostedDropList() = default;

int CHostedDropList::AddString(CString text, CString menuText, int id)
{
    if (GetCount() >= kMaxEntries)
        return -1;
    const int position = GetCount();
    // An id of -1 becomes the position: the third entry added to an empty list gets id 2.
    m_entries.push_back({std::move(text), std::move(menuText), id == -1 ? position : id});
    return position;
}

int CHostedDropList::AddString(CString text, int id)
{
    // The menu shows the same text as the control, so a copy is made before the original is moved
    // away.
    CString menuText = text;
    return AddString(std::move(text), std::move(menuText), id);
}

int CHostedDropList::AddString(int stringId, int id)
{
    CString text;
    if (!text.LoadString(stringId))
        return -1;
    return AddString(std::move(text), id);
}

bool CHostedDropList::DeleteString(int id)
{
    // The search stops at the first match, so of several entries with the same id only the
    // earliest is removed.
    const auto found = std::ranges::find(m_entries, id, &SDropListEntries::nID);
    return found != m_entries.end() && RemoveAt(found - m_entries.begin());
}

bool CHostedDropList::DeleteString(CString text)
{
    const auto found = std::ranges::find(m_entries, text, &SDropListEntries::strText);
    return found != m_entries.end() && RemoveAt(found - m_entries.begin());
}

bool CHostedDropList::RemoveAt(size_t position)
{
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Before the change is told: the notify window may delete the line, and this control with it.
    Invalidate();
    if (m_nCurIndex > 0)
        SetCurIndex(m_nCurIndex - 1);
    else if (m_nCurIndex == 0 && position == 0)
    {
        // The entry that index 0 showed is gone: the next one becomes current, or nothing in an emptied list.
        if (m_entries.empty())
            m_nCurIndex = m_nCurSel = -1;
        else
            SetCurIndex(0);
    }
    return true;
}

void CHostedDropList::DeleteAll()
{
    m_entries.clear();
    // Index and id are reset together, so that neither refers to an entry that is gone.
    m_nCurIndex = m_nCurSel = -1;
    Invalidate();
}

// The only path that sets the index from a position. A bad index changes nothing and sends
// nothing, which key and wheel handling rely on for an empty list.
bool CHostedDropList::SetCurIndex(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_nCurIndex = index;
    m_nCurSel = m_entries[index].nID;
    Invalidate();
    // Last, after state and repaint are settled, because the receiver may delete the line and this
    // control with it.
    m_pContainer->ChangeNotify(this, m_nCurSel, 0);
    return true;
}

bool CHostedDropList::SetCurSel(int id, bool notify)
{
    // Stored before the search, so the id is kept even when no entry has it yet.
    m_nCurSel = id;
    const auto found = std::ranges::find(m_entries, id, &SDropListEntries::nID);
    if (found == m_entries.end())
        return false;
    m_nCurIndex = static_cast<int>(found - m_entries.begin());
    Invalidate();
    if (notify)
        m_pContainer->ChangeNotify(this, id, 0);
    return true;
}

bool CHostedDropList::SetDropListBmpID(int bitmapId)
{
    // Detaching first leaves the shared object empty, and the arrow area falls back to the menu
    // arrow's width. The result is false when there was no bitmap to delete.
    if (bitmapId == -1)
        return ::DeleteObject(g_dropBitmap.Detach());
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(bitmapId), RT_BITMAP);
    // A picture that cannot be loaded leaves the one loaded before.
    const HBITMAP loaded = LoadSysColorMappedBitmap(module, static_cast<UINT>(bitmapId), XUIGetColor);
    return loaded && g_dropBitmap.Attach(loaded);
}

void CHostedDropList::OnLButtonDown(UINT flags, CPoint point)
{
    if (!TakesInput(*this))
        return;
    Invalidate();
    // Paints at once, because the menu opened below blocks this handler until it closes.
    m_pContainer->UpdateWindow();
    m_pContainer->ClickNotify(this, ContainerClick::kLeftUp, flags, -1);
    if (!GetDelFlag())
        FireContextMenu(point);
}

// Builds the menu, places it so that the current entry lies at the pointer, keeps it in the work
// area and runs it. Commands are captured first, so that the pick is routed to this control. The
// menu is a member and not a local because HandleCommand() destroys it.
void CHostedDropList::FireContextMenu(CPoint point)
{
    m_pContainer->CaptureCommandMessage(this);
    m_bMenuExists = true;
    m_menu.CreatePopupMenu();
    for (int i = 0; i < GetCount(); ++i)
    {
        const UINT checked = i == m_nCurIndex ? MF_CHECKED : MF_UNCHECKED;
        // HandleCommand() subtracts kFirst again: an entry with id 3 goes out as kFirst + 3 and
        // comes back as 3.
        m_menu.AppendMenu(MF_STRING | checked, ContainerCommand::kFirst + m_entries[i].nID, m_entries[i].strMenuText);
    }
    const int itemHeight = ::GetSystemMetrics(SM_CYMENU) - 2;
    const CRect r = ComputeInvalidateRect();
    // From the keyboard the menu starts at the middle of the control's right edge. From the mouse,
    // horizontal scrolling is taken off and the menu raised by the rows above the current entry
    // and half a row: with rows of 18 pixels and index 2, by 36 + 9 = 45.
    CPoint at = point == CPoint(-1, -1) ? CPoint(r.right, r.top + r.Height() / 2)
                                        : CPoint(point.x - m_pContainer->GetHPosition(),
                                                 point.y + r.top - m_nCurIndex * itemHeight - itemHeight / 2);
    m_pContainer->ClientToScreen(&at);

    const CRect work = GetWorkAreaAt(at);
    at.y = std::max(at.y, work.top);
    // A menu that would run over the bottom is anchored there, and Windows opens it upwards. With
    // 10 rows of 18 pixels and a work area ending at 1040, this applies to any start below 860.
    if (at.y > work.bottom - GetCount() * itemHeight)
        at.y = work.bottom;
    at.x = std::clamp(at.x, work.left, work.right);
    if (m_nCurIndex != -1)
        m_menu.SetMenuDefaultItem(ContainerCommand::kFirst + m_entries[m_nCurIndex].nID);
    // The pick comes back as a command of the container window; the menu may outlive this control's line.
    m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, m_pContainer);
}

void CHostedDropList::HandleCommand(UINT id)
{
    // The menu is finished with in both cases. For kReleased the method stops here, without
    // releasing the commands or changing the selection.
    m_bMenuExists = false;
    m_menu.DestroyMenu();
    if (id == ContainerCommand::kReleased)
        return;
    m_pContainer->ReleaseCommandMessage();
    // Comes after the release because it notifies, and the receiver may delete the line.
    SetCurSel(static_cast<int>(id - ContainerCommand::kFirst), /*notify=*/true);
}

void CHostedDropList::OnKeyDown(UINT key, UINT, UINT)
{
    // OnKeyUp() opens the menu only when this flag is set, so a key released here but pressed
    // elsewhere does nothing.
    if (key == VK_SPACE || key == VK_RIGHT)
        m_bPressed = true;
    if (!TakesInput(*this))
        return;
    int index = 0;
    switch (key)
    {
    case VK_PRIOR:
        index = m_nCurIndex - kPageStep;
        break;
    case VK_NEXT:
        index = m_nCurIndex + kPageStep;
        break;
    case VK_END:
        index = GetCount() - 1;
        break;
    case VK_HOME:
        index = 0;
        break;
    case VK_UP:
        index = m_nCurIndex - 1;
        break;
    case VK_DOWN:
        index = m_nCurIndex + 1;
        break;
    case VK_SPACE:
    case VK_RIGHT:
        index = m_nCurIndex;
        break;
    default:
        return;
    }
    Invalidate();
    // Clamping stops at the ends instead of wrapping: with 12 entries and index 9, Page Down gives
    // 14 and then 11. In an empty list the result is 0, which SetCurIndex() refuses.
    SetCurIndex(std::clamp(index, 0, std::max(GetCount() - 1, 0)));
}

void CHostedDropList::OnKeyUp(UINT key, UINT, UINT)
{
    if (!TakesInput(*this) || (key != VK_SPACE && key != VK_RIGHT) || !m_bPressed)
        return;
    // Cleared before the menu opens, since the control may be out of its line when the call
    // returns.
    m_bPressed = false;
    // The list keeps its pressed look on the screen while its menu is open, and is repainted once it closes,
    // unless its line, or the whole container, went while the menu ran.
    FireContextMenu(CPoint(-1, -1));
    if (!GetDelFlag())
        Invalidate();
}

// Searches both ends inclusive and ignores case, given an initial already in lower case. When
// first is greater than last the range is empty and the result is -1.
int CHostedDropList::FindFrom(int first, int last, wchar_t initial) const
{
    for (int i = first; i <= last; ++i)
    {
        const CString& text = m_entries[i].strText;
        if (!text.IsEmpty() && std::towlower(text[0]) == initial)
            return i;
    }
    return -1;
}

void CHostedDropList::OnChar(UINT character, UINT, UINT)
{
    if (!TakesInput(*this))
        return;
    const auto initial = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(character)));
    // Searches after the current entry and then from the top up to it, so repeating a letter
    // cycles through its entries. With Ant, Bee, Ape and Ant current, "a" finds Ape; the next "a"
    // finds nothing behind Ape and wraps to Ant. Without a current entry (-1) the first search
    // covers the whole list.
    int found = FindFrom(m_nCurIndex + 1, GetCount() - 1, initial);
    if (found == -1)
        found = FindFrom(0, m_nCurIndex - 1, initial);
    if (found != -1)
        SetCurIndex(found);
}

bool CHostedDropList::OnMouseWheel(UINT, short delta, CPoint)
{
    // True even when the control takes no input, so the container does not scroll under the
    // pointer.
    if (!TakesInput(*this))
        return true;
    // Fine-grained wheels send parts of a notch, which add up here. Two deltas of -90 make -180:
    // one step down the list, with -60 kept for the next message.
    m_nWheelRemainder += delta;
    int index = m_nCurIndex;
    for (; m_nWheelRemainder >= kWheelNotch; m_nWheelRemainder -= kWheelNotch)
        --index;
    for (; m_nWheelRemainder <= -kWheelNotch; m_nWheelRemainder += kWheelNotch)
        ++index;
    SetCurIndex(std::clamp(index, 0, std::max(GetCount() - 1, 0)));
    return true;
}

CRect CHostedDropList::ArrowArea(const CRect& inner) const
{
    // With an inner right edge of 100 and a bitmap 9 wide, the arrow area starts at 100 - 9 - 2 =
    // 89.
    return {inner.right - DropBitmapWidth() - kArrowMargin, inner.top, inner.right, inner.bottom};
}

// Paints from the back: frame, background, text, arrow, and the disabled shade last so that it
// covers them all. The skinned look fills text and arrow areas with one gradient; the plain look
// fills them separately.
void CHostedDropList::Draw(CDC* dc, bool)
{
    if (!dc)
        return;
    const bool skinned = UsesVisualManagerColors();
    const bool enabled = IsEnabled();
    // A disabled list never looks pressed, whatever the flag says.
    const bool pressed = enabled && m_bPressed;
    CRect r = ComputeInvalidateRect();
    if (skinned)
    {
        const COLORREF border = GetColor(enabled ? kDropListFrame : kDropListDisabledFrame);
        dc->Draw3dRect(r, border, border);
    }
    else
        dc->Draw3dRect(r, GetColor(COLOR_BTNSHADOW), GetColor(COLOR_BTNHIGHLIGHT));

    CRect inner = r;
    inner.DeflateRect(1, 1);
    const CRect arrow = ArrowArea(inner);
    CRect text(inner.left, inner.top, arrow.left - 1, inner.bottom);

    if (skinned)
    {
        const auto [start, finish] = pressed   ? std::pair(kDropListPressedFaceStart, kDropListPressedFaceEnd)
                                     : enabled ? std::pair(kDropListFaceStart, kDropListFaceEnd)
                                               : std::pair(kDropListDisabledFaceStart, kDropListDisabledFaceEnd);
        CDrawingManager(*dc).FillGradient(inner, GetColor(start), GetColor(finish), /*horizontalBands=*/TRUE);
        dc->SetTextColor(GetColor(pressed ? kDropListPressedText : enabled ? kDropListText : kDisabledText));
        dc->SetBkMode(TRANSPARENT);
    }
    else
    {
        dc->FillSolidRect(text, GetColor(COLOR_WINDOW));
        dc->SetTextColor(GetColor(pressed ? COLOR_HIGHLIGHTTEXT : enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        // With the opaque mode below, this colour is painted only behind the characters, so a
        // pressed plain list highlights its text and not the whole field.
        dc->SetBkColor(GetColor(pressed ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        dc->SetBkMode(OPAQUE);
    }

    {
        const CFont font = MakeHostedFont(m_pContainer);
        // Declared after the font and therefore destroyed before it at the end of the block.
        const CSelection selected = dc->SelectObject(&font);
        text.bottom -= 1;
        // Without a valid index an empty string is drawn.
        dc->DrawText(m_nCurIndex >= 0 && m_nCurIndex < GetCount() ? m_entries[m_nCurIndex].strText : CString(), &text,
                     kTextFormat);
    }

    if (!skinned)
        dc->FillSolidRect(arrow, GetColor(COLOR_3DDKSHADOW));
    const CSize sign = CMenuImages::Size();
    CMenuImages::Draw(dc, CMenuImages::IdArrowDown, CentredIn(arrow, sign),
                      skinned ? CMenuImages::ImageWhite : CMenuImages::ImageBlack);
    if (!enabled && !skinned)
        ShadeRect(dc, inner, GetColor(COLOR_BTNFACE));
}
