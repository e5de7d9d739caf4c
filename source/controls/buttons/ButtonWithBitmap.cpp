/*
 * Draws an owner-drawn button in a fixed order: frame, text measurement, placement, bitmap,
 * caption. The virtual steps share rectangles that DrawItem prepares and CalcRects moves. Whether
 * the button is the default one is remembered from BM_SETSTYLE, because the window style cannot
 * hold it, and is used for both the outline and the dialog code. A change of system colours
 * reloads the bitmap.
 */
#include "controls/buttons/ButtonWithBitmap.h"

#include "controls/buttons/ButtonPictures.h"
#include "frame/helpers/Shapes.h"
#include "framework/MessageMap.h"

BEGIN_MESSAGE_MAP(CButtonWithBitmap, CButton)
    ON_WM_GETDLGCODE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(BM_SETSTYLE, &CButtonWithBitmap::OnSetStyle)
END_MESSAGE_MAP()

CButtonWithBitmap::CButtonWithBitmap(int bitmapId) : m_bitmapId(bitmapId)
{
    // Virtual dispatch does not reach derived classes during construction, so a derived loader
    // does not run here.
    CButtonWithBitmap::LoadMappedBitmap();
}

void CButtonWithBitmap::AddBitmap(int bitmapId)
{
    m_bitmapId = bitmapId;
    LoadMappedBitmap();
}

void CButtonWithBitmap::LoadMappedBitmap()
{
    m_bitmap = LoadButtonBitmap(m_bitmapId);
    m_bitmapSize = m_bitmap.GetSize();
    // The embossed copy belongs to the previous bitmap and colours; DrawBitmap makes another when
    // it is needed.
    m_disabledBitmap.DeleteObject();
    Invalidate();
}

void CButtonWithBitmap::GetBitmapSize(CSize& size)
{
    size = m_bitmapSize;
}

HBITMAP CButtonWithBitmap::CreateDisabledBitmap(HBITMAP bitmap)
{
    return EmbossedCopy(bitmap, ::GetSysColor).Detach();
}

void CButtonWithBitmap::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    const bool pressed = item->itemState & ODS_SELECTED;
    const bool enabled = !(item->itemState & ODS_DISABLED);

    const CRect face = DrawFrame(dc, item->rcItem, pressed);
    CRect inner = face + CSize(pressed, pressed);
    // Leaves room for the pressed shift: a face 100 wide gives content from 0 to 99, or from 1 to
    // 100 when pressed.
    inner.DeflateRect(0, 0, 1, 1);
    // The content stays where it is when the default button's outline comes and goes.
    if (!m_isDefault)
        inner.DeflateRect(1, 1);

    CString caption = GetWindowText();
    CSize bitmapSize;
    GetBitmapSize(bitmapSize);
    CRect bitmap(inner.TopLeft(), bitmapSize);
    CRect text = inner;
    // Multi-line text must wrap within the width that the bitmap leaves.
    text.right -= bitmapSize.cx;
    DrawText(&dc, caption, text, /*calculate=*/TRUE, /*enabled=*/TRUE);
    CalcRects(face, inner, bitmap, text);

    dc.IntersectClipRect(face);
    DrawBitmap(&dc, bitmap, enabled);
    DrawText(&dc, caption, text, /*calculate=*/FALSE, enabled);
    if (item->itemState & ODS_FOCUS)
        dc.DrawFocusRect(Deflated(face, 1));
}

CRect CButtonWithBitmap::DrawFrame(CDC& dc, CRect rect, bool pressed) const
{
    if (m_isDefault)
    {
        dc.Rectangle(rect);
        rect.DeflateRect(1, 1);
    }
    ::DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pressed ? DFCS_FLAT : 0));
    return rect;
}

void CButtonWithBitmap::CalcRects(const CRect&, const CRect& inner, CRect& bitmap, CRect& text)
{
    // Three equal gaps. One pixel left over goes between bitmap and text, two go to the outer gaps.
    const int spare = inner.Width() - bitmap.Width() - text.Width();
    // For 10 spare pixels the gaps are 3, 4 and 3; for 11 they are 4, 3 and 4. If the content is
    // too wide, the gaps turn negative and it overhangs both sides, where DrawItem's clipping cuts
    // it.
    const int leftOver = spare % 3;
    const int before = spare / 3 + leftOver / 2;
    const int between = spare / 3 + leftOver % 2;
    bitmap.OffsetRect(before, (inner.Height() - bitmap.Height()) / 2);
    text.OffsetRect(before + bitmap.Width() + between, (inner.Height() - text.Height()) / 2);
}

void CButtonWithBitmap::DrawBitmap(CDC* dc, const CRect& rect, BOOL enabled)
{
    CSize size;
    GetBitmapSize(size);
    const CPoint origin = rect.TopLeft() + CSize((rect.Width() - size.cx) / 2, (rect.Height() - size.cy) / 2);
    const CRect shown = CRect(origin, size) & rect;
    if (shown.IsRectEmpty())
        return;
    if (!enabled && !m_disabledBitmap)
        m_disabledBitmap.Attach(CreateDisabledBitmap(m_bitmap));
    // A bitmap 32 wide in a rectangle 20 wide has its origin 6 pixels to the left, so copying
    // starts at its column 6.
    DrawBitmapPart(*dc, shown, enabled ? m_bitmap : m_disabledBitmap, CPoint(shown.TopLeft() - origin));
}

void CButtonWithBitmap::DrawText(CDC* dc, CString& text, CRect& rect, BOOL calculate, BOOL enabled)
{
    // Zero means not chosen yet, since DT_VCENTER makes any chosen format nonzero. Changing
    // BS_MULTILINE after the first drawing therefore has no effect.
    if (m_textFormat == 0)
        m_textFormat = DT_VCENTER | (GetStyle() & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE | DT_CENTER);
    if (calculate)
        dc->DrawText(text, &rect, m_textFormat | DT_CALCRECT);
    else if (enabled)
        dc->DrawText(text, &rect, m_textFormat);
    else
        DrawTextGray(dc, text, &rect, m_textFormat);
}

int CButtonWithBitmap::DrawTextGray(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format)
{
    const CSavedDC saved(dc);
    CRect below = CRect(*rect) + CSize(1, 1);
    ::SetTextColor(dc, ::GetSysColor(COLOR_3DHIGHLIGHT));
    ::DrawText(dc, text, length, &below, format);
    ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::SetBkMode(dc, TRANSPARENT);
    // The grey text goes last and with a transparent background, otherwise it would wipe out the
    // highlight copy one pixel below and to the right.
    return ::DrawText(dc, text, length, rect, format);
}

int CButtonWithBitmap::DrawTextGray(CDC* dc, const CString& text, RECT* rect, UINT format)
{
    return DrawTextGray(dc->m_hDC, text, text.GetLength(), rect, format);
}

UINT CButtonWithBitmap::OnGetDlgCode()
{
    // The dialog manager learns from this answer which button is the default, as BS_OWNERDRAW does
    // not tell it.
    return CButton::OnGetDlgCode() | (m_isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void CButtonWithBitmap::OnSysColorChange()
{
    CButton::OnSysColorChange();
    // The system colours were mapped in at loading, so repainting alone would show the old ones.
    LoadMappedBitmap();
}

LRESULT CButtonWithBitmap::OnSetStyle(WPARAM style, LPARAM redraw)
{
    // Not passed on: the dialog manager's style would replace BS_OWNERDRAW.
    m_isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (LOWORD(redraw))
        Invalidate();
    return 0;
}
