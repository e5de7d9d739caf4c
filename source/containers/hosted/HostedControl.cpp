/*
 * Shared behaviour of the window-less controls: state changes, repainting and notification through
 * the container. Setters store the new state first and then call Invalidate(), which asks the
 * container where the control is drawn and marks that place in its window. Mouse presses and focus
 * changes go out through the container's ClickNotify(). A control that is disabled or hidden also
 * gives back the mouse capture, and ShadeRect() lends derived controls their disabled look.
 */
#include "containers/hosted/HostedControl.h"

#include "containers/scroll/ScrollContainer.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "xui/Colours.h"

namespace
{
/// The disabled look: a checkerboard of single pixels.
constexpr WORD kCheckerRows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
/// Destination AND pattern, then destination OR pattern.
constexpr DWORD kRopAndPattern = 0xA000C9;
constexpr DWORD kRopOrPattern = 0xFA0089;
} // namespace

// The rectangle is copied and the container pointer only kept. The control is in no line until
// SetLine() is called.
CHostedControl::CHostedControl(CScrollContainer* container, CRect& rect, bool rightAligned)
    : m_rcControl(rect), m_pContainer(container), m_bRightAligned(rightAligned)
{
}

CHostedControl::~CHostedControl() = default;

bool CHostedControl::Enable(bool enable)
{
    if (m_bEnabled != enable)
    {
        m_bEnabled = enable;
        Invalidate();
    }
    // Outside the change test, so a repeated Enable(false) also gives up the capture;
    // GiveUpCapture() returns at once when another control holds it.
    if (!enable)
        GiveUpCapture();
    return m_bEnabled;
}

void CHostedControl::GiveUpCapture()
{
    // A disabled or hidden control ignores the mouse, so it could never release a capture that it held.
    if (!m_pContainer || m_pContainer->GetCaptureControl() != this)
        return;
    m_pContainer->ReleaseCapture(this);
    // The same virtual that reports a lost capture resets the control, so a derived class needs
    // only one place to drop its dragging or pressed state.
    CaptureLost();
}

void CHostedControl::SetFocus()
{
    if (!m_bEnabled || !m_bVisible)
        return;
    m_bFocused = true;
    Invalidate();
    // Sent last, when the focus flag is already set and the repaint requested, because a handler
    // may delete the line.
    m_pContainer->ClickNotify(this, ContainerClick::kFocusGained, 0, -1);
}

void CHostedControl::KillFocus()
{
    if (!m_bFocused)
        return;
    // HasFocus() still answers true while this notification is sent; the flag falls only
    // afterwards.
    m_pContainer->ClickNotify(this, ContainerClick::kFocusLost, 0, -1);
    m_bFocused = false;
    Invalidate();
}

void CHostedControl::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    Invalidate(/*erase=*/false);
}

void CHostedControl::OnLButtonDown(UINT flags, CPoint)
{
    m_pContainer->ClickNotify(this, ContainerClick::kLeftDown, flags, -1);
}

void CHostedControl::OnLButtonDblClk(UINT flags, CPoint)
{
    m_pContainer->ClickNotify(this, ContainerClick::kLeftDoubleClick, flags, -1);
}

// A right double click arrives here too, through the default OnRButtonDblClk(), and so sends
// kRightDown again.
void CHostedControl::OnRButtonDown(UINT flags, CPoint)
{
    m_pContainer->ClickNotify(this, ContainerClick::kRightDown, flags, -1);
}

void CHostedControl::SetVisible(bool visible)
{
    if (m_bVisible == visible)
        return;
    m_bVisible = visible;
    Invalidate();
    if (!visible)
        GiveUpCapture();
}

void CHostedControl::SetToolTip(int stringId, bool withImage)
{
    CString text;
    if (text.LoadString(stringId))
        m_strToolTip = text;
    // Stored even when the string was not found and the old text stays.
    m_bImageTip = withImage;
}

void CHostedControl::SetToolTip(CString text, bool withImage)
{
    m_strToolTip = text;
    m_bImageTip = withImage;
}

void CHostedControl::GetToolTip(CString& text, bool& withImage) const
{
    text = m_strToolTip;
    withImage = m_bImageTip;
}

bool CHostedControl::GetToolTipText(CString& text) const
{
    text = m_strToolTip;
    return !text.IsEmpty();
}

// The two modes number their colours differently, so a caller must pick the index to match
// UsesVisualManagerColors().
COLORREF CHostedControl::GetColor(int index) const
{
    return m_bUseVMColors ? CXVisualColorManager::GetInstance()->GetColor(index) : ::GetSysColor(index);
}

CRect CHostedControl::ComputeInvalidateRect() const
{
    return m_pContainer ? m_pContainer->GetDrawnControlRect(this) : CRect();
}

void CHostedControl::Invalidate(bool erase) const
{
    // Under the update lock nothing is invalidated: the container repaints its whole window when the lock ends.
    if (!m_pContainer || !m_pContainer->GetSafeHwnd() || m_pContainer->IsUpdateLocked())
        return;
    const CRect place = ComputeInvalidateRect();
    m_pContainer->InvalidateRect(&place, erase);
}

// Two passes over a one-bit pattern, whose 0 bits take the text colour and 1 bits the background
// colour. The AND pass blackens the pixels under 0 bits and keeps the others; the OR pass then
// puts the colour into the blackened ones. With colour 0xF0F0F0 over 0x808080, half the pixels
// become 0xF0F0F0 and half stay 0x808080.
void CHostedControl::ShadeRect(CDC* dc, CRect& rect, COLORREF colour)
{
    if (colour == CLR_INVALID)
        colour = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    CBitmap checker;
    checker.CreateBitmap(8, 8, 1, 1, kCheckerRows);
    CBrush pattern;
    pattern.CreatePatternBrush(checker);
    const auto brush = dc->SelectObject(pattern.m_hObject);
    const COLORREF background = dc->SetBkColor(kWhite);
    const COLORREF text = dc->SetTextColor(kBlack);
    dc->PatBlt(rect, kRopAndPattern);
    dc->SetBkColor(kBlack);
    dc->SetTextColor(colour);
    dc->PatBlt(rect, kRopOrPattern);
    // The caller's colours are put back, so drawing that follows the shade is not affected.
    dc->SetBkColor(background);
    dc->SetTextColor(text);
}
