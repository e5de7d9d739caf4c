/*
 * Implements a toggle button that lives inside a scroll container, and a subclass that gives it
 * pictures. The mouse and key handlers of the base keep a few flags (pressed, hot, captured,
 * right-pressed) together with the value, and ActiveBorder turns these into a border when the
 * button is drawn. A completed click toggles the value first and then notifies the container. The
 * subclass wraps the two release handlers, compares the value before and after, and reports a
 * change. It draws toolbar images when both are loaded, else bitmaps that it either owns or
 * borrows.
 */
#include "containers/hosted/HostedButton.h"

#include "containers/scroll/ScrollContainer.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/DrawingManager.h"
#include "framework/Module.h"

CHostedButton::CHostedButton(CScrollContainer* container, CRect& rect) : CHostedControl(container, rect, false) {}

EButtonState CHostedButton::Click()
{
    Toggle();
    return m_eValue;
}

void CHostedButton::Toggle()
{
    m_eValue = m_eValue == kButtonOff ? kButtonOn : kButtonOff;
    Invalidate();
}

void CHostedButton::SetValue(EButtonState value)
{
    m_eValue = value;
    Invalidate();
}

void CHostedButton::SetButtonStyle(bool pushedInLook, EButtonStyle style)
{
    if (pushedInLook != m_bPushedInLook || style != m_eStyle)
        Invalidate();
    m_bPushedInLook = pushedInLook;
    m_eStyle = style;
}

void CHostedButton::TakeCaptureAt(CPoint point)
{
    // Hotness is set here too, since a press may come without a mouse move before it. The capture
    // is taken once: a right press during a left one finds m_bCaptured set and leaves it alone.
    m_bHot = m_rcControl.PtInRect(point);
    if (m_bHot && !m_bCaptured)
    {
        m_bCaptured = true;
        m_pContainer->SetCapture(this);
    }
}

void CHostedButton::GiveBackCapture()
{
    // Cleared before the release, so that a CaptureLost arriving during that call returns at once
    // and leaves the other flags as they are.
    m_bCaptured = false;
    m_pContainer->ReleaseCapture(this);
    Invalidate();
}

void CHostedButton::OnLButtonDown(UINT, CPoint point)
{
    if (!TakesInput(*this))
        return;
    m_bPressed = true;
    TakeCaptureAt(point);
    Invalidate();
    m_pContainer->ClickNotify(this, ContainerClick::kLeftDown, 0, -1);
}

void CHostedButton::OnLButtonUp(UINT flags, CPoint point)
{
    if (!TakesInput(*this))
        return;
    // A click needs both ends over the button. Press inside and release inside: Off becomes On and
    // the capture stays. Press inside and release outside: the value stays and the capture is
    // given back.
    const bool inside = m_rcControl.PtInRect(point);
    const bool clicked = m_bPressed && inside;
    if (clicked)
        Toggle();
    m_bPressed = false;
    if (!inside && m_bCaptured)
        GiveBackCapture();
    // Comes last: the notify window already sees the new value, and no member is touched after a
    // call that may have the line deleted.
    if (clicked)
        m_pContainer->ClickNotify(this, ContainerClick::kLeftUp, flags, -1);
}

void CHostedButton::OnMouseMove(UINT flags, CPoint point)
{
    if (!TakesInput(*this))
        return;
    // The left button went up without this control hearing of it, so the press is dropped and
    // cannot complete later. The space bar sets the same flag, so a move without the left button
    // ends its press too. This must precede the capture test below, which relies on m_bPressed.
    if (!(flags & MK_LBUTTON) && m_bPressed)
    {
        Invalidate();
        m_bPressed = false;
    }
    if (!(flags & MK_RBUTTON) && m_bRightPressed)
    {
        Invalidate();
        m_bRightPressed = false;
    }
    const bool inside = m_rcControl.PtInRect(point);
    // During a left press the capture is kept outside the button, so that the release there is
    // still heard.
    if (m_bCaptured && !inside && !m_bPressed)
        GiveBackCapture();
    if (inside != m_bHot)
    {
        m_bHot = inside;
        Invalidate();
    }
}

void CHostedButton::OnRButtonDown(UINT, CPoint point)
{
    if (!TakesInput(*this))
        return;
    m_bRightPressed = true;
    TakeCaptureAt(point);
    Invalidate();
}

bool CHostedButton::EndRightClick(CPoint point)
{
    const bool inside = m_rcControl.PtInRect(point);
    // Read before the flag is cleared below. Nothing toggles here; the caller decides what a right
    // click does.
    const bool clicked = m_bRightPressed && inside;
    if (clicked)
        Invalidate();
    m_bRightPressed = false;
    if (!inside && m_bCaptured)
        GiveBackCapture();
    return clicked;
}

void CHostedButton::OnRButtonUp(UINT flags, CPoint point)
{
    if (TakesInput(*this) && EndRightClick(point))
        m_pContainer->ClickNotify(this, ContainerClick::kRightUp, flags, -1);
}

void CHostedButton::OnMouseLeave()
{
    Invalidate();
    m_bHot = false;
}

void CHostedButton::CaptureLost()
{
    // A button without the capture keeps its state, for example a press made with the space bar.
    // Otherwise all flags go, so that a later release does not count as a click.
    if (!m_bCaptured)
        return;
    m_bCaptured = m_bPressed = m_bHot = m_bRightPressed = false;
    Invalidate();
}

void CHostedButton::OnKeyDown(UINT key, UINT, UINT)
{
    if (!TakesInput(*this) || key != VK_SPACE)
        return;
    // Key repeat only sets the flag again; the toggle waits for the key's release, so holding the
    // space bar toggles once.
    m_bPressed = true;
    Invalidate();
}

void CHostedButton::OnKeyUp(UINT key, UINT, UINT)
{
    if (TakesInput(*this) && key == VK_SPACE && m_bPressed)
        Toggle();
    // Cleared also when the button no longer takes input, so that no press is left over from
    // before it was disabled.
    m_bPressed = false;
}

// The order of the tests matters. A button shown pushed in is sunken at rest, but raised while
// pressed under the pointer, which previews the value that the release will give. Any other button
// is sunken while pressed under the pointer, and raised when merely hot or when the pointer was
// dragged off during the press. Without the pushed-in look, On and Off get the same border.
std::optional<CHostedButton::EBorder> CHostedButton::ActiveBorder() const
{
    const bool pushedIn = m_eValue == kButtonOn && m_bPushedInLook;
    if (pushedIn && m_bHot && m_bPressed)
        return EBorder::Raised;
    if ((m_bPressed && m_bHot) || pushedIn)
        return EBorder::Sunken;
    if (m_bHot || m_bPressed)
        return EBorder::Raised;
    return std::nullopt;
}

void CHostedButton::DrawBorder(CDC& dc, const CRect& rect, EBorder border, COLORREF light, COLORREF dark)
{
    if (border == EBorder::Raised)
        dc.Draw3dRect(rect, light, dark);
    else if (border == EBorder::Sunken)
        dc.Draw3dRect(rect, dark, light);
}

CHostedBitmapButton::CHostedBitmapButton(CScrollContainer* container, CRect& rect) : CHostedButton(container, rect) {}

CHostedBitmapButton::CHostedBitmapButton(const CHostedBitmapButton& other) : CHostedButton(other)
{
    CopyLookFrom(other);
}

CHostedBitmapButton& CHostedBitmapButton::operator=(const CHostedBitmapButton& other)
{
    // Self-assignment would lose borrowed bitmaps: CopyLookFrom clears both pointers before it
    // copies them.
    if (this != &other)
    {
        CHostedButton::operator=(other);
        CopyLookFrom(other);
    }
    return *this;
}

void CHostedBitmapButton::CopyLookFrom(const CHostedBitmapButton& other)
{
    m_nFillColor = other.m_nFillColor;
    m_pOffHiliteBitmap = other.m_pOffHiliteBitmap;
    m_pOnHiliteBitmap = other.m_pOnHiliteBitmap;
    m_images = other.m_images;
    // Each copy frees only what it loaded: bitmaps that the source owns are loaded again.
    if (other.m_ownedOffBitmap)
    {
        // SetBitmaps stores the pointers and ids itself. If loading fails, the copy has no bitmaps
        // although the source has.
        SetBitmaps(other.m_nOffBitmapId, other.m_nOnBitmapId);
        return;
    }
    FreeOwnedBitmaps();
    m_pOffBitmap = other.m_pOffBitmap;
    m_pOnBitmap = other.m_pOnBitmap;
    m_nOffBitmapId = other.m_nOffBitmapId;
    m_nOnBitmapId = other.m_nOnBitmapId;
}

CHostedBitmapButton::~CHostedBitmapButton()
{
    FreeOwnedBitmaps();
}

void CHostedBitmapButton::FreeOwnedBitmaps()
{
    m_ownedOffBitmap.reset();
    m_ownedOnBitmap.reset();
    // Borrowed pointers are forgotten here as well, but not deleted; callers that want bitmaps set
    // them afterwards.
    m_pOffBitmap = m_pOnBitmap = nullptr;
}

bool CHostedBitmapButton::SetBitmaps(int offId, int onId)
{
    FreeOwnedBitmaps();
    m_ownedOffBitmap = std::make_unique<CBitmap>();
    m_ownedOnBitmap = std::make_unique<CBitmap>();
    m_pOffBitmap = m_ownedOffBitmap.get();
    m_pOnBitmap = m_ownedOnBitmap.get();
    const HINSTANCE module = AfxGetResourceHandle();
    // Both must load: if either fails, both are dropped and the ids become 0, so a colour change
    // does not try again.
    const bool loaded = m_pOffBitmap->Attach(LoadSysColorMappedBitmap(module, offId)) &&
                        m_pOnBitmap->Attach(LoadSysColorMappedBitmap(module, onId));
    if (!loaded)
    {
        FreeOwnedBitmaps();
        m_nOffBitmapId = m_nOnBitmapId = 0;
        return false;
    }
    m_nOffBitmapId = offId;
    m_nOnBitmapId = onId;
    Invalidate();
    return true;
}

void CHostedBitmapButton::SetBitmapPtrs(CBitmap* off, CBitmap* on)
{
    FreeOwnedBitmaps();
    m_pOffBitmap = off;
    m_pOnBitmap = on;
    // The ids were those of the bitmaps just freed; a colour change must not load them in place of the caller's.
    m_nOffBitmapId = m_nOnBitmapId = 0;
    Invalidate();
}

void CHostedBitmapButton::SetHilitedBitmapPtrs(CBitmap* off, CBitmap* on)
{
    m_pOffHiliteBitmap = off;
    m_pOnHiliteBitmap = on;
    Invalidate();
}

bool CHostedBitmapButton::LoadToolbarImage(HINSTANCE module, UINT offId, UINT onId)
{
    return m_images.Load(module, offId, onId);
}

bool CHostedBitmapButton::IsEmpty() const
{
    return !m_pOffBitmap && !m_pOnBitmap && m_images.IsEmpty();
}

// Recolours a copy and swaps it in at the end, so a false return leaves the caller's bitmap
// unchanged.
bool CHostedBitmapButton::MapTo3dColors(CBitmap* bitmap)
{
    if (!bitmap || !bitmap->m_hObject)
        return false;
    const CSize size = bitmap->GetSize();
    CBitmap copy;
    {
        // The source lets go of the bitmap before it is deleted below: a selected bitmap cannot be deleted.
        CBitmapDC source(*bitmap);
        if (!source.GetSafeHdc() || !copy.CreateCompatibleBitmap(&source, size.cx, size.cy))
            return false;
        CBitmapDC target(copy, source);
        if (!target.GetSafeHdc())
            return false;
        target.BitBlt(CRect(CPoint(), size), source, CPoint());
        const COLORREF shadow = GetColor(COLOR_BTNSHADOW);
        const COLORREF fill = GetColor(m_nFillColor);
        const COLORREF window = GetColor(COLOR_WINDOW);
        for (int x = 0; x < size.cx; ++x)
        {
            for (int y = 0; y < size.cy; ++y)
            {
                // Each pixel is read once and replaced at most once. A shadow colour that happens
                // to equal the face grey is therefore not replaced again by the fill colour.
                const COLORREF pixel = target.GetPixel(x, y);
                if (pixel == kShadowGrey)
                    target.SetPixel(x, y, shadow);
                else if (pixel == kFaceGrey)
                    target.SetPixel(x, y, fill);
                else if (pixel == kWhite)
                    target.SetPixel(x, y, window);
            }
        }
    }
    // Detach hands the picture over, so that the copy's destructor does not delete it. The CBitmap
    // object stays the same, and pointers to it remain valid.
    bitmap->Attach(copy.Detach());
    return true;
}

void CHostedBitmapButton::Draw(CDC* dc, bool highlighted)
{
    if (!IsVisible() || !dc)
        return;
    if (m_images.HasBoth())
        DrawToolbarLook(*dc);
    else
        DrawBitmapLook(*dc, highlighted);
}

void CHostedBitmapButton::DrawToolbarLook(CDC& dc)
{
    const CRect r = ComputeInvalidateRect();
    if (m_eStyle != kButtonStyleBare)
        dc.FillSolidRect(r, GetColor(m_nFillColor));
    // SetValue stores values unchecked; whatever is not Off shows the second image.
    m_images.DrawCentredIn(dc, r, /*second=*/m_eValue != kButtonOff, /*disabled=*/!IsEnabled());
    DrawBorder(dc, r, ActiveBorder().value_or(IdleBorder()), GetColor(COLOR_BTNHIGHLIGHT), GetColor(COLOR_BTNSHADOW));
}

void CHostedBitmapButton::DrawBitmapLook(CDC& dc, bool highlighted)
{
    CBitmap* normal = m_eValue == kButtonOff ? m_pOffBitmap : m_pOnBitmap;
    CBitmap* hilite = m_eValue == kButtonOff ? m_pOffHiliteBitmap : m_pOnHiliteBitmap;
    // Without a highlight bitmap for the current value the normal one is used.
    const CBitmap* bitmap = highlighted && hilite ? hilite : normal;
    // Only a missing bitmap draws nothing; one without a picture yet still gets its background and border.
    if (!bitmap)
        return;
    const CRect r = ComputeInvalidateRect();
    CSize copied = r.Size();
    if (m_eStyle != kButtonStyleBare)
    {
        dc.FillSolidRect(r, GetColor(m_nFillColor));
        // One pixel less each way: a 24 by 22 rectangle copies at most 23 by 21.
        copied = copied - CSize(1, 1);
    }
    CopyBitmap(dc, *bitmap, CRect(CentredIn(r, bitmap->GetSize()), copied));
    DrawBorder(dc, r, ActiveBorder().value_or(IdleBorder()), GetColor(COLOR_BTNHIGHLIGHT), GetColor(COLOR_BTNSHADOW));
    // Greyed last, so that the fill, picture and border are all dimmed.
    if (!IsEnabled())
        CDrawingManager(dc).GrayRect(r);
}

void CHostedBitmapButton::NotifyIfChanged(EButtonState before, UINT flags)
{
    // The notify window may have deleted the line while it heard the click; then nothing more is said.
    if (m_eValue != before && !GetDelFlag())
        m_pContainer->ChangeNotify(this, m_eValue, flags);
}

void CHostedBitmapButton::OnLButtonUp(UINT flags, CPoint point)
{
    // The base sends kLeftUp before the comparison. If its receiver sets the value back, say from
    // On to Off again, no change is reported.
    const EButtonState before = m_eValue;
    CHostedButton::OnLButtonUp(flags, point);
    NotifyIfChanged(before, flags);
}

void CHostedBitmapButton::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    const EButtonState before = m_eValue;
    CHostedButton::OnKeyUp(key, repeat, flags);
    NotifyIfChanged(before, flags);
}

void CHostedBitmapButton::OnSysColorChange()
{
    // Borrowed bitmaps and failed loads have id 0 and are left alone; loaded ones were mapped to
    // the old colours and must be loaded again.
    if (m_nOffBitmapId != 0 && m_nOnBitmapId != 0)
        SetBitmaps(m_nOffBitmapId, m_nOnBitmapId);
}
