#include "colour/swatches/ColorRadio.h"

#include "colour/ColourIds.h"
#include "controls/tips/FlexibleToolTipContainer.h"
#include "frame/DragLoop.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "services/Errors.h"

namespace
{
constexpr UINT kHoverDelayMs = 500;
/// The raised edge of a push button.
constexpr int kFrameWidth = 2;

CPoint CursorPos()
{
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}
} // namespace

BEGIN_MESSAGE_MAP(CColorRadio, CButton)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_MESSAGE(BM_SETSTATE, &CColorRadio::OnStateChange)
    ON_MESSAGE(BM_SETCHECK, &CColorRadio::OnStateChange)
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(WM_COLOR_RADIO_SETCOLOR, &CColorRadio::OnSetColorMessage)
    ON_MESSAGE(WM_COLOR_RADIO_ACCEPTS, &CColorRadio::OnAccepts)
END_MESSAGE_MAP()

CColorRadio* EditableRadioAt(CPoint screenPoint)
{
    auto* radio = dynamic_cast<CColorRadio*>(CWnd::FromHandlePermanent(::WindowFromPoint(screenPoint)));
    return radio && radio->IsEditable() ? radio : nullptr;
}

void CColorRadio::SetColor(COLORREF colour)
{
    m_colour = colour;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CColorRadio::OnPaint()
{
    CPaintDC screen(this);
    CMemDC buffer(screen, this);
    CDC& dc = buffer.GetDC();
    CRect face = GetClientRect();
    const bool pushed = GetCheck() == BST_CHECKED || (GetState() & BST_PUSHED);
    ::DrawFrameControl(dc, face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    face.DeflateRect(kFrameWidth, kFrameWidth);
    if (pushed)
        face.OffsetRect(1, 1);
    dc.FillSolidRect(face, m_colour == kNoColour ? ::GetSysColor(COLOR_BTNFACE) : m_colour);
    if (::GetFocus() == m_hWnd)
    {
        face.InflateRect(-1, -1);
        ::DrawFocusRect(dc, face);
    }
}

LRESULT CColorRadio::OnStateChange(WPARAM, LPARAM)
{
    // The button draws a state change at once, in its own way; this paints over it.
    const LRESULT result = Default();
    Invalidate(FALSE);
    return result;
}

CString CColorRadio::GetTipText(COLORREF colour)
{
    return DescribeColourValues(colour);
}

int CColorRadio::OnCreate(CREATESTRUCT* creation)
{
    if (CButton::OnCreate(creation) == -1 || !m_tip.Create(this) || !EnableToolTips(TRUE))
        return -1;
    return 0;
}

void CColorRadio::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_hoverTimer.IsRunning())
        m_hoverTimer.Start(m_hWnd, kHoverDelayMs);
    CButton::OnMouseMove(flags, point);
}

bool CColorRadio::IsTipShown() const
{
    return m_tip.m_hWnd && (m_tip.GetStyle() & WS_VISIBLE);
}

void CColorRadio::StopHoverTimer()
{
    m_hoverTimer.Stop();
}

void CColorRadio::OnTimer(UINT_PTR id)
{
    if (id == kHoverTimer)
    {
        const CPoint cursor = CursorPos();
        if (IsTipShown())
        {
            CPoint client = cursor;
            ScreenToClient(&client);
            if (!GetClientRect().PtInRect(client))
            {
                m_tip.HideTip();
                StopHoverTimer();
            }
        }
        else
        {
            if (GetWindowRect().PtInRect(cursor))
            {
                m_tip.Init(cursor, TipTextOrStop());
                m_tip.ShowTip();
            }
            else
                StopHoverTimer();
            UpdateWindow();
        }
    }
    CButton::OnTimer(id);
}

CString CColorRadio::TipTextOrStop()
{
    try
    {
        return GetTipText(m_colour);
    }
    catch (const CQException&)
    {
        // The failure goes on to the application, once: the next tick would only raise it again.
        StopHoverTimer();
        throw;
    }
}

void CColorRadio::OnSetFocus(CWnd* previous)
{
    CButton::OnSetFocus(previous);
    Invalidate(FALSE);
}

void CColorRadio::OnKillFocus(CWnd* next)
{
    CButton::OnKillFocus(next);
    Invalidate(FALSE);
    if (IsTipShown())
        m_tip.HideTip();
    StopHoverTimer();
    // A colour drag ends with the focus.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CColorRadio::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    const HWND capture = ::GetCapture();
    if (hitTest == HTCLIENT && (!capture || capture == m_hWnd))
    {
        ::SetCursor(CWinApp::LoadCursor(IDC_COLOUR_PICK));
        return TRUE;
    }
    return CButton::OnSetCursor(window, hitTest, message);
}

void CColorRadio::OnRButtonDown(UINT flags, CPoint point)
{
    if (DragColour())
        CButton::OnRButtonDown(flags, point);
}

bool CColorRadio::DragColour()
{
    return DragColourToCell(*this, m_colour, ELeftRelease::Ignored) != EColourDragEnd::WindowGone;
}

EColourDragEnd DragColourToCell(CWnd& source, COLORREF colour, ELeftRelease leftRelease)
{
    const auto showCursorFor = [](CPoint screen) {
        ::SetCursor(EditableRadioAt(screen) ? CWinApp::LoadCursor(IDC_COLOUR_DROP) : ::LoadCursor(nullptr, IDC_NO));
    };
    const auto onMessage = [&](const MSG& message) {
        if (message.message == WM_RBUTTONUP)
        {
            const CPoint screen = CursorPos();
            if (!::WindowFromPoint(screen))
            {
                ::SetCursor(::LoadCursor(nullptr, IDC_NO));
                return EDragVerdict::Swallow;
            }
            if (CColorRadio* target = EditableRadioAt(screen))
                target->PostMessage(WM_COLOR_RADIO_SETCOLOR, colour, 0);
            return EDragVerdict::Stop;
        }
        if (message.message == WM_LBUTTONUP && leftRelease == ELeftRelease::Ignored)
        {
            // Only the right button ends this drag.
            ::DispatchMessage(&message);
            return EDragVerdict::Swallow;
        }
        // Otherwise the left button's release ends the drag as the loop's own release.
        return EDragVerdict::Usual;
    };
    switch (RunDragLoop(
        source,
        [&](CPoint at) {
            source.ClientToScreen(&at);
            showCursorFor(at);
        },
        onMessage))
    {
    case EDragEnd::WindowGone:
        return EColourDragEnd::WindowGone;
    case EDragEnd::Released:
        return EColourDragEnd::LeftReleased;
    default:
        return EColourDragEnd::Ended;
    }
}

LRESULT CColorRadio::OnSetColorMessage(WPARAM colour, LPARAM)
{
    if (m_editable)
        SetColor(static_cast<COLORREF>(colour));
    return 0;
}

LRESULT CColorRadio::OnAccepts(WPARAM, LPARAM)
{
    return m_editable ? 1 : 0;
}
