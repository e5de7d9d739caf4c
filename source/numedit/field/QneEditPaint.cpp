// The edit box's colours, its restyled text, and the bands that centre its line.
#include "numedit/field/QneEdit.h"

#include "framework/DrawingManager.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <algorithm>

namespace
{
constexpr int kDimmedTextPercent = 50;

// A window that was never given a font reports none, so the search climbs through the parents.
// Null means that no window up to the top has one.
const CFont* NearestFont(const CWnd* window)
{
    for (; window; window = window->GetParent())
    {
        if (const CFont* font = window->GetFont())
            return font;
    }
    return nullptr;
}

int LineHeight(const CWnd& window, const CFont& font)
{
    CWindowDC dc(&window);
    const auto selected = dc.SelectObject(&font);
    CRect extent;
    // DT_CALCRECT draws nothing. The result is the height of one line in this font; the letters
    // affect just the width.
    return dc.DrawText(L"AKy", &extent, DT_CALCRECT);
}
} // namespace

HBRUSH CQneEdit::CtlColor(CDC* dc, UINT)
{
    // A null brush leaves the colours to the parent.
    if (!m_invalid && m_style != XUIControlStyle::Restyled &&
        !CXUIVisualManager::GetInstance()->IsWindowSkinned(m_hWnd))
        return nullptr;
    const COLORREF background = m_invalid ? m_invalidBackground : XUIGetColor(SkinColour::kFieldBackground);
    dc->SetBkColor(background);
    dc->SetTextColor(m_invalid ? m_invalidText : XUIGetColor(COLOR_WINDOWTEXT));
    m_background.CreateSolidBrush(background);
    return m_background;
}

void CQneEdit::OnNcCalcSize(BOOL validRects, NCCALCSIZE_PARAMS* sizes)
{
    const CFont* font = NearestFont(this);
    if (!font)
        return CEdit::OnNcCalcSize(validRects, sizes);
    // Either form of the message starts with the rectangle to adjust.
    RECT& client = *reinterpret_cast<RECT*>(sizes);
    const int spare = CRect(client).Height() - LineHeight(*this, *font);
    // A box of 20 pixels with a line of 15 has 5 to spare: each band takes 2, and the odd pixel
    // stays in the client area. A font too tall for the box gets no bands instead of negative
    // ones.
    const int band = std::max(spare / 2, 0);
    client.top += band;
    client.bottom -= band;
    m_centred = spare > 0;
}

void CQneEdit::CentreText()
{
    // Nothing moves. SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, and OnNcCalcSize
    // then sets the bands.
    SetWindowPos(nullptr, CRect(), SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT CQneEdit::OnGetDlgCode()
{
    // OnNcCalcSize cannot centre while no font is in reach, so this query serves as another
    // chance.
    if (!m_centred)
        CentreText();
    return CEdit::OnGetDlgCode();
}

void CQneEdit::OnNcPaint()
{
    const CRect window = GetWindowRect();
    CRect client = GetClientRect();
    ClientToScreen(&client);
    CWindowDC dc(this);
    const COLORREF colour = IsRestyled() ? XUIGetColor(SkinColour::kFieldBackground) : ::GetSysColor(COLOR_WINDOW);
    // The bands lie outside the client area, where the edit control does not paint. A window DC
    // counts from the window's corner, hence the subtractions from screen coordinates.
    dc.FillSolidRect(CRect(0, 0, window.Width(), client.top - window.top), colour);
    dc.FillSolidRect(CRect(0, client.bottom - window.top, window.Width(), window.Height()), colour);
}

void CQneEdit::OnPaint()
{
    // The control paints itself while it has the focus, as the code below draws neither caret nor
    // selection.
    if (HasFocus() || (GetStyle() & ES_MULTILINE) || !IsRestyled())
        return CEdit::OnPaint();

    const COLORREF background = XUIGetColor(SkinColour::kFieldBackground);
    const COLORREF text = XUIGetColor(SkinColour::kFieldText);
    const bool dimmed = GetStyle() & (ES_READONLY | WS_DISABLED);
    CPaintDC dc(this);
    const CSavedDC saved(dc);
    CRect rect = GetClientRect();
    dc.FillSolidRect(rect, background);

    const auto font = dc.SelectObject(m_font.GetSafeHandle());
    const LRESULT margins = SendMessage(EM_GETMARGINS);
    rect.DeflateRect(LOWORD(margins), 0, HIWORD(margins), 0);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(dimmed ? CDrawingManager::PixelAlpha(text, background, kDimmedTextPercent) : text);
    dc.DrawText(GetWindowText(), &rect, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CQneEdit::OnSetFont(CFont* font, BOOL)
{
    // The control has to take the font first: CentreText leads to OnNcCalcSize, which measures the
    // font that the window reports.
    Default();
    if (LOGFONT description; font && font->GetLogFont(&description))
    {
        description.lfCharSet = DEFAULT_CHARSET;
        m_font.CreateFontIndirect(&description);
        CentreText();
    }
}
