/*
 * Draws and describes grid cells whose content belongs to another window. Validity, count, labels,
 * tooltips and pictures are fetched through Ask, which sends a message to m_queries for each
 * question, so no copy of the entries is kept here that could go stale. DrawCell lays a cell out
 * from the outside in: background, selection frames, label at the bottom, then the picture in the
 * space that is left. Labels arrive as allocated arrays that are freed here, while pictures are
 * borrowed.
 */
#include "resources/drop/DropListGrid.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/Gdi.h"
#include "framework/Module.h"
#include "gdi/Convert.h"
#include "gdi/QDeviceContext.h"
#include "resources/drop/DropIds.h"
#include "xui/Colours.h"

#include <algorithm>
#include <array>
#include <memory>

namespace
{
// Skin colours
constexpr int kSkinBackground = 1055;
constexpr int kSkinAlternativeBackground = 1279;
constexpr int kSkinText = 8;

// DT_BOTTOM works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name
// from turning into an underline.
constexpr UINT kLabelFormat = DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr int kLabelIndent = 4;
constexpr int kSelectionFrames = 3;
constexpr int kTipOffset = 8;

/// Grey images are drawn as they are, without matching their colours to the device.
bool MatchesColours(EQPixelFormat format)
{
    using enum EQPixelFormat;
    return format != Grey8 && format != GreyAlpha16 && format != Grey16 && format != GreyAlpha32;
}

/// The size that a picture is drawn at in an area: its own when it fits, else shrunk keeping its proportions.
CSize FittedSize(CSize picture, CSize area, bool stretch)
{
    // The side that has to shrink more decides. A 400 by 200 picture in a 100 by 100 area compares
    // 0.5 with 0.25, so the width rules and the result is 100 by 50. The lower limit of 1 keeps
    // very flat pictures visible: 1000 by 5 would otherwise get a height of 0.
    if (stretch)
        return area;
    if (picture.cx <= area.cx && picture.cy <= area.cy)
        return picture;
    if (static_cast<double>(area.cy) / picture.cy > static_cast<double>(area.cx) / picture.cx)
        return {area.cx, std::max<LONG>(1, picture.cy * area.cx / picture.cx)};
    return {std::max<LONG>(1, picture.cx * area.cy / picture.cy), area.cy};
}

/// The white of empty picture space, as the device shows it.
COLORREF ManagedWhite(CQDeviceContext& device)
{
    std::array<COLORREF, 1> white{kWhite};
    device.ProcessColors(white);
    return white[0];
}
} // namespace

CDropListGrid::CDropListGrid()
{
    SetCellCount(1, 1, -1);
    SetCellSize(-1, -1);
}

CDropListGrid::~CDropListGrid() = default;

// Without a living query window the answer is 0, which the callers read as not valid, no entries,
// no text or no picture.
LRESULT CDropListGrid::Ask(UINT query, WPARAM wParam, LPARAM lParam) const
{
    return m_queries && m_queries->m_hWnd ? m_queries->SendMessage(query, wParam, lParam) : 0;
}

bool CDropListGrid::IsValidCell(CPoint cell) const
{
    const int index = CellIndex(cell);
    return m_queries && index >= 0 && Ask(WM_GRID_VALID, index) != 0;
}

int CDropListGrid::GetNumCells() const
{
    return static_cast<int>(Ask(WM_GRID_COUNT, 0));
}

CString CDropListGrid::GetCellLabel(int index) const
{
    // The answer is a new array that now belongs to this method; the pointer frees it with
    // delete[] once the text has been copied.
    const std::unique_ptr<wchar_t[]> label(reinterpret_cast<wchar_t*>(Ask(WM_GRID_LABEL, index)));
    return label ? CString(label.get()) : CString();
}

CString CDropListGrid::GetCellTooltip(int index) const
{
    CString tip;
    // The message carries the address of a local string. That works because SendMessage returns
    // only after the receiver has filled it in.
    return Ask(WM_GRID_TOOLTIP, index, reinterpret_cast<LPARAM>(&tip)) != 0 ? tip : CString();
}

int CDropListGrid::GetTextHeight()
{
    return MeasuredTextHeight();
}

// Measures once, with the font of the parent, and keeps the result; 0 means not measured yet. The
// sample holds the printable ASCII characters from space to tilde.
int CDropListGrid::MeasuredTextHeight() const
{
    if (m_textHeight != 0)
        return m_textHeight;
    CClientDC dc(this);
    const CWnd* parent = GetParent();
    const auto font = dc.SelectObject(parent ? parent->GetFont() : nullptr);
    CString printable;
    for (wchar_t character = L' '; character <= L'~'; ++character)
        printable += character;
    m_textHeight = dc.GetTextExtent(printable).cy;
    return m_textHeight;
}

CPoint CDropListGrid::GetTooltipLocation(const CRect& cell, const CPoint& mouse) const
{
    // In a cell lower than two lines of text plus 6 pixels, the tip follows the pointer sideways.
    // In a taller one it stays at the left edge, 3 pixels above the bottom unless the pointer is
    // down there itself. For a cell (10,100)-(70,160), a text height of 13 and the pointer at
    // (40,120), the result is (10,157) less the offset, so (2,149).
    CPoint at(cell.left, cell.bottom);
    if (cell.Height() - 6 < 2 * MeasuredTextHeight())
        at.x = mouse.x;
    else if (mouse.y < cell.bottom - 4)
        at.y = cell.bottom - 3;
    return at - CSize(kTipOffset, kTipOffset);
}

COLORREF CDropListGrid::BackgroundColour() const
{
    if (!m_skinned)
        return ::GetSysColor(COLOR_WINDOW);
    return XUIGetColor(m_skinnedBackground ? kSkinAlternativeBackground : kSkinBackground);
}

void CDropListGrid::DrawBackground(CDC& dc, const CRect& rect)
{
    dc.FillSolidRect(rect, BackgroundColour());
}

void CDropListGrid::DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool, bool withLabel)
{
    DrawBackground(dc, rect);
    if (!m_queries || !IsValidCell(cell))
        return;
    CRect area = rect;
    if (selected)
    {
        const CBrush highlight(::GetSysColor(COLOR_HIGHLIGHT));
        // Three frames shrink the area only twice, by the same 2 pixels as the unselected branch,
        // so a picture keeps its place and size when the selection changes. The further pixel
        // taken off below clears the innermost frame.
        for (int frame = 0; frame < kSelectionFrames; ++frame)
        {
            dc.FrameRect(area, highlight);
            if (frame + 1 < kSelectionFrames)
                area.DeflateRect(1, 1);
        }
    }
    else
        area.DeflateRect(2, 2);
    area.DeflateRect(1, 0);
    // The label goes first because its height decides how much room the picture gets; without a
    // label nothing is taken away.
    if (withLabel)
        area.bottom -= DrawLabel(dc, cell, area, selected);
    area.DeflateRect(0, 1);
    try
    {
        DrawPicture(dc, cell, area, rect);
    }
    catch (const CQException&)
    {
        // A picture that cannot be made or drawn leaves the cell as it is.
    }
}

void CDropListGrid::DrawPicture(CDC& dc, CPoint cell, const CRect& area, const CRect& cellRect)
{
    const int index = CellIndex(cell);
    // Goes in as the space available, which some collections draw to, and may come back as the
    // picture's size. For that reason the code below takes the dimensions from the picture itself.
    CSize size = area.Size();
    const auto* picture =
        reinterpret_cast<const CRowIterator*>(Ask(WM_GRID_DIB, index, reinterpret_cast<LPARAM>(&size)));
    // Without m_premium the question is not asked, and -1 stands for no answer.
    const LRESULT purchase = m_premium ? Ask(WM_GRID_DETAILS, index, reinterpret_cast<LPARAM>(&size)) : -1;
    if (!picture || !picture->IsAttached())
        return;

    const CSize own(picture->GetWidth(), picture->GetHeight());
    const CSize drawn = FittedSize(own, area.Size(), m_resizeCell);
    // Lives to the end of the method because `shown` may point to it. The borrowed picture itself
    // is not altered.
    CRowIterator resampled;
    const CRowIteratorBands* shown = picture;
    if (drawn != own)
    {
        LinearResample(nullptr, *picture, resampled, drawn.cx, drawn.cy);
        shown = &resampled;
    }
    const CRect place(area.TopLeft() + CSize((area.Width() - drawn.cx) / 2, (area.Height() - drawn.cy) / 2), drawn);
    CQDeviceContext device(dc);
    device.DrawImage(*shown, &place, 0, 0, MatchesColours(shown->GetPixelFormat()), /*calibrate=*/true);

    // The picture is drawn with colour matching, so the margins need a white that has passed
    // through the same device.
    const COLORREF white = ManagedWhite(device);
    // The left and right strips have the full height and the other two only the picture's width,
    // so they do not overlap. A 94 by 47 picture in a 94 by 94 area leaves 23 rows above, 24 below
    // and empty strips at the sides, which are skipped.
    const CRect around[] = {
        {area.left, area.top, place.left, area.bottom},
        {place.right, area.top, area.right, area.bottom},
        {place.left, area.top, place.right, place.top},
        {place.left, place.bottom, place.right, area.bottom},
    };
    for (const CRect& part : around)
        if (!part.IsRectEmpty())
            dc.FillSolidRect(part, white);

    // Drawn last, as the picture and its margins would cover it otherwise. It is placed by the
    // whole cell, not by the picture's area.
    if (purchase == kPurchasableContent)
        DrawBadge(dc, cellRect);
}

void CDropListGrid::DrawBadge(CDC& dc, const CRect& cellRect) const
{
    // Has to stay in scope while the badge is loaded, since the load takes its module from
    // AfxGetResourceHandle.
    const CTeskResourceManager resources(kControlsModule);
    CBitmap badge;
    if (!badge.LoadDibSection(AfxGetResourceHandle(), IDB_PREMIUM_BADGE))
        return;
    BITMAP info{};
    ::GetObjectW(badge, sizeof(info), &info);
    // White is the transparent colour, so white pixels of the badge let the cell show through.
    // With a right edge at 100 and a badge 16 wide, it covers 83 to 99, one pixel inside the
    // corner.
    CBitmapDC source(badge, dc);
    ::TransparentBlt(dc, cellRect.right - info.bmWidth - 1, cellRect.top + 1, info.bmWidth, info.bmHeight, source, 0, 0,
                     info.bmWidth, info.bmHeight, kWhite);
}

void CDropListGrid::Translate(CString& label) const
{
    // Needs m_context, which DrawLabel checks. If either service is not available, the label keeps
    // its untranslated text.
    CComPtr<IApplicationServices> services;
    m_context->GetServices(&services);
    if (!services)
        return;
    CComPtr<ITranslationService> translation;
    services->GetTranslationService(&translation);
    if (!translation)
        return;
    translation->SetDomain(kContentTranslationDomain);
    translation->Translate(label);
}

int CDropListGrid::DrawLabel(CDC& dc, CPoint cell, const CRect& rect, bool selected)
{
    COLORREF colour = ::GetSysColor(COLOR_WINDOWTEXT);
    if (selected)
    {
        // Fills the whole area, not just the label's strip; the picture and its margins are
        // painted over the upper part afterwards.
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
        colour = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    else if (m_skinned)
        colour = XUIGetColor(kSkinText);

    const std::unique_ptr<wchar_t[]> answer(reinterpret_cast<wchar_t*>(Ask(WM_GRID_LABEL, CellIndex(cell))));
    if (!answer)
        return 0;
    const CString given(answer.get());
    CString shown = given;
    if (m_context)
        Translate(shown);

    const CSavedDC saved(dc);
    dc.SetTextColor(colour);
    const CWnd* parent = GetParent();
    const auto font = dc.SelectObject(parent ? parent->GetFont() : nullptr);
    dc.SetBkMode(TRANSPARENT);
    CRect text = rect;
    text.DeflateRect(kLabelIndent, 0);
    dc.DrawText(shown, &text, m_textAlignment | kLabelFormat);
    // DrawCell takes this height off the picture's area. It is measured while the font is still
    // selected, and a missing label returned 0 earlier.
    return dc.GetTextExtent(given).cy;
}
