// The blend-range control's mouse, keys, focus and value tip.
#include "colour/ColourIds.h"
#include "colour/ramps/BlendCtrl.h"
#include "frame/DragLoop.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Fonts.h"
#include "frame/helpers/Screen.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <algorithm>
#include <utility>

BEGIN_MESSAGE_MAP(CTeskBlendCtrlToolTip, CWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTipDelayMs = 500;
/// The tip's level is that under the mouse, a little left of the marker that would be dragged there.
constexpr int kTipLevelShift = 4;
/// The tip lies this far below the cursor, or this far above it at the bottom of the screen.
constexpr int kTipBelowCursor = 19;
constexpr int kTipAboveCursor = 4;
constexpr int kTipTextX = 5;
constexpr int kTipTextY = 1;
constexpr int kTipPaddingX = 10;
constexpr int kTipPaddingY = 4;
constexpr int kLastLevel = kBlendLevels - 1;

/// The order in which Tab walks the markers: the upper ones first, from left to right, then the lower ones.
constexpr int kTabOrder[kBlendMarkers] = {1, 2, 0, 3};

bool IsButtonDown()
{
    return (::GetAsyncKeyState(VK_LBUTTON) | ::GetAsyncKeyState(VK_MBUTTON) | ::GetAsyncKeyState(VK_RBUTTON)) < 0;
}

bool TakesTab(HWND window)
{
    return ::IsWindowVisible(window) && ::IsWindowEnabled(window) &&
           (::GetWindowLong(window, GWL_STYLE) & WS_TABSTOP) != 0;
}

/// The first window after (or before) this one among its siblings that takes the focus by Tab.
HWND NextTabStop(HWND from, bool backwards)
{
    const UINT direction = backwards ? GW_HWNDPREV : GW_HWNDNEXT;
    for (HWND window = ::GetWindow(from, direction); window; window = ::GetWindow(window, direction))
    {
        if (TakesTab(window))
            return window;
    }
    return nullptr;
}

std::pair<CString, CString> SplitTipText(const CString& text)
{
    const int split = text.Find(L'\n');
    if (split < 0)
        return {text, CString()};
    return {text.Left(split), text.Mid(split + 1)};
}
} // namespace

// The control

void CTeskBlendCtrl::MoveMarkerTo(int marker, int value)
{
    m_values[marker] = value;
    CheckPositions(marker);
}

void CTeskBlendCtrl::NotifyIfMoved(int marker)
{
    // The parent may end this window: the last thing to do.
    if (m_values[marker] != m_savedValue)
    {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_COMMAND, kChangedCommand, reinterpret_cast<LPARAM>(m_hWnd));
    }
}

void CTeskBlendCtrl::ShowDragImage()
{
    CPoint at = MarkerRect(m_focused).TopLeft() + CSize(0, 1);
    ClientToScreen(&at);
    if (m_dragging)
    {
        CImageList::DragMove(at);
        return;
    }
    m_dragging = true;
    Redraw();
    m_focusedImages[m_focused].BeginDrag(0, CPoint());
    CImageList::DragEnter(nullptr, at);
    CImageList::DragShowNolock(true);
}

void CTeskBlendCtrl::EndDragImage()
{
    if (!m_dragging)
        return;
    CImageList::EndDrag();
    m_dragging = false;
}

bool CTeskBlendCtrl::FinishKeyMove()
{
    if (m_keyMarker < 0)
        return true;
    const int marker = std::exchange(m_keyMarker, -1);
    CheckPositions(marker);
    EndDragImage();
    Redraw();
    const CWindowWatch watch(*this);
    NotifyIfMoved(marker);
    return !watch.IsGone();
}

void CTeskBlendCtrl::OnLButtonDown(UINT, CPoint point)
{
    StopTip();
    if (!FinishKeyMove())
        return;
    if (!m_client.PtInRect(point))
    {
        Default();
        return;
    }
    for (int marker = 0; marker < kBlendMarkers; ++marker)
    {
        if (MarkerRect(marker).PtInRect(point))
        {
            m_focused = marker;
            break;
        }
    }
    // Without a focused marker there is nothing to drag.
    if (m_focused < 0)
        return;

    const int dragged = m_focused;
    m_savedValue = m_values[dragged];
    MoveMarkerTo(dragged, m_layout.LevelAt(point.x));
    ShowDragImage();
    const auto onMove = [&](CPoint at) {
        MoveMarkerTo(dragged, m_layout.LevelAt(at.x));
        ShowNumberNow(dragged);
        ShowDragImage();
    };
    const auto filter = [&](const MSG& message) {
        // The focus went elsewhere, perhaps by a key that the drag dispatched.
        return m_focused != dragged ? EDragVerdict::Stop : StopOnOtherButtons(message);
    };
    const EDragEnd end = RunDragLoop(*this, onMove, filter);
    if (end == EDragEnd::WindowGone)
    {
        // The drag image is the thread's, not the window's.
        CImageList::EndDrag();
        return;
    }
    EndDragImage();
    Redraw();
    NotifyIfMoved(dragged);
}

void CTeskBlendCtrl::OnKeyDown(UINT key, UINT, UINT)
{
    Default();
    switch (key)
    {
    case VK_SHIFT:
        m_shiftHeld = true;
        return;
    case VK_TAB:
        TabToNextMarker(m_shiftHeld);
        return;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        break;
    default:
        return;
    }
    if (m_focused < 0)
        return;
    if (!m_keyHeld || m_keyMarker != m_focused)
    {
        m_savedValue = m_values[m_focused];
        m_keyMarker = m_focused;
    }
    m_keyHeld = true;
    int& value = m_values[m_focused];
    if (key == VK_HOME || key == VK_END)
    {
        // Kept in range and shown when the key comes up.
        value = key == VK_HOME ? 0 : kLastLevel;
        return;
    }
    MoveMarkerTo(m_focused, value + (key == VK_LEFT || key == VK_DOWN ? -1 : 1));
    ShowDragImage();
    ShowNumberNow(m_focused);
}

void CTeskBlendCtrl::OnKeyUp(UINT key, UINT, UINT)
{
    Default();
    m_keyHeld = false;
    switch (key)
    {
    case VK_SHIFT:
        m_shiftHeld = false;
        return;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        FinishKeyMove();
        return;
    default:
        return;
    }
}

void CTeskBlendCtrl::TabToNextMarker(bool backwards)
{
    const auto order = [backwards](int position) {
        return kTabOrder[backwards ? kBlendMarkers - 1 - position : position];
    };
    // A key still held moved the marker that is left: its move ends here.
    if (!FinishKeyMove())
        return;
    int next = 0;
    for (int position = 0; position < kBlendMarkers; ++position)
    {
        if (order(position) == m_focused)
            next = position + 1;
    }
    if (next < kBlendMarkers)
    {
        m_focused = order(next);
        Redraw();
        return;
    }
    m_focused = order(kBlendMarkers - 1);
    if (!FocusNextWindow(backwards))
        Redraw();
}

bool CTeskBlendCtrl::FocusNextWindow(bool backwards)
{
    HWND next = NextTabStop(m_hWnd, backwards);
    // Beyond a child window's parent lie its own siblings. A top-level parent's siblings are other top-level
    // windows, this program's or another's: Tab would throw the focus out of the dialog into one of them.
    const HWND parent = ::GetParent(m_hWnd);
    if (!next && parent && (::GetWindowLong(parent, GWL_STYLE) & WS_CHILD))
        next = NextTabStop(parent, backwards);
    if (!next)
        return false;
    ::SetFocus(next);
    return true;
}

int CTeskBlendCtrl::OnMouseActivate(CWnd*, UINT, UINT)
{
    SetFocus();
    return static_cast<int>(Default());
}

void CTeskBlendCtrl::OnSetFocus(CWnd*)
{
    Default();
    m_shiftHeld = ::GetKeyState(VK_SHIFT) < 0;
    m_focused = m_shiftHeld ? 3 : 1;
    Redraw();
}

void CTeskBlendCtrl::OnKillFocus(CWnd*)
{
    Default();
    m_focused = -1;
    m_shiftHeld = false;
    m_keyHeld = false;
    // A drag ends with the focus: by the mouse, whose loop sees the capture go, or by the arrows.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    EndDragImage();
    Redraw();
    FinishKeyMove();
}

UINT CTeskBlendCtrl::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CTeskBlendCtrl::OnMouseMove(UINT, CPoint)
{
    Default();
    ShowToolTip();
}

void CTeskBlendCtrl::OnTimer(UINT_PTR id)
{
    if (id != m_timerId)
    {
        Default();
        return;
    }
    m_tipShown = true;
    ShowToolTip();
}

void CTeskBlendCtrl::OnDestroy()
{
    Default();
    StopTip();
}

void CTeskBlendCtrl::ShowToolTip()
{
    CPoint cursor = GetCursorOnScreen();
    const bool onWindow = GetWindowRect().PtInRect(cursor);
    ScreenToClient(&cursor);
    const int level = m_layout.LevelAt(cursor.x) + m_markerSize.cx / 2 - kTipLevelShift;
    if (IsButtonDown() || !onWindow || level < 0 || level >= kBlendLevels)
    {
        StopTip();
        return;
    }
    if (!m_tipTimer.IsRunning())
    {
        m_tipTimer.Start(m_hWnd, kTipDelayMs);
        return;
    }
    if (!m_tipShown)
        return;
    const int percent = BlendOpacityPercent(m_opacity[level]);
    m_tip.SetWindowText(CString::Formatted(LoadControlsString(IDS_BLEND_TIP), level, percent));
    m_tip.Show();
}

void CTeskBlendCtrl::StopTip()
{
    m_tip.Hide();
    m_tipTimer.Stop();
    m_tipShown = false;
}

// The tip

int CTeskBlendCtrlToolTip::OnCreate(CREATESTRUCT*)
{
    const int result = static_cast<int>(Default());
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        m_font = FontFrom(metrics.lfStatusFont);
    return result;
}

int CTeskBlendCtrlToolTip::LineHeight()
{
    CClientDC dc(this);
    const auto font = dc.SelectObject(&m_font);
    return dc.GetTextMetrics().tmHeight;
}

void CTeskBlendCtrlToolTip::Show()
{
    if (!m_hWnd)
        return;
    if (IsShown())
    {
        // A new text, in the same place.
        Invalidate(TRUE);
        UpdateWindow();
        return;
    }
    const auto [first, second] = SplitTipText(GetWindowText());
    CSize size;
    {
        CClientDC dc(this);
        const auto font = dc.SelectObject(&m_font);
        size.cx = std::max(dc.GetTextExtent(first).cx, dc.GetTextExtent(second).cx) + kTipPaddingX;
    }
    size.cy = 2 * LineHeight() + kTipPaddingY;
    const CPoint cursor = GetCursorOnScreen();
    CPoint at = cursor + CSize(0, kTipBelowCursor);
    const int screenWidth = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (at.x + size.cx > screenWidth)
        at.x = screenWidth - size.cx;
    if (at.y + size.cy > screenHeight)
        at.y = cursor.y - kTipAboveCursor - size.cy;
    SetWindowPos(HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate(TRUE);
    UpdateWindow();
}

void CTeskBlendCtrlToolTip::Hide()
{
    if (m_hWnd)
        SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

BOOL CTeskBlendCtrlToolTip::OnEraseBkgnd(CDC* dc)
{
    CRect clip;
    ::GetClipBox(*dc, &clip);
    const auto brush = dc->SelectObject(::GetSysColorBrush(COLOR_INFOBK));
    ::PatBlt(*dc, clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
    return TRUE;
}

void CTeskBlendCtrlToolTip::OnPaint()
{
    CPaintDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    const auto font = dc.SelectObject(&m_font);
    const int lineHeight = dc.GetTextMetrics().tmHeight;
    const auto [first, second] = SplitTipText(GetWindowText());
    dc.TextOut(kTipTextX, kTipTextY, first);
    dc.TextOut(kTipTextX, lineHeight + kTipTextY, second);
}
