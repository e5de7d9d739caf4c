/*
 * Draws one of three contents in a fixed order: toolbar image, bitmap, text. The setters only
 * store state, and Draw picks the content from whichever pointers are set. A non-null
 * m_ownedBitmap marks the bitmap as owned, and m_pBitmap then points to that same object, so both
 * change together. The owner-drawn variant replaces Draw and uses its own borrowed sources
 * instead.
 */
#include "containers/hosted/HostedStatic.h"

#include "containers/scroll/ScrollContainer.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/DrawingManager.h"
#include "framework/Module.h"
#include "host/Commands.h"

namespace
{
/// Text keeps this far from the container's right edge, where the vertical bar may show.
constexpr int kTextRightMargin = 14;
constexpr UINT kTextFormat = DT_BOTTOM | DT_WORD_ELLIPSIS;
/// A command picture is drawn centred when its rectangle has more room than this beside it.
constexpr int kCommandPictureSlack = 1;
} // namespace

CHostedStatic::CHostedStatic(CScrollContainer* container, CRect& rect, bool rightAligned)
    : CHostedControl(container, rect, rightAligned)
{
}

// The members start from their defaults, so the assignment finds nothing to free and does all the
// copying beyond the base.
CHostedStatic::CHostedStatic(const CHostedStatic& other) : CHostedControl(other)
{
    *this = other;
}

CHostedStatic& CHostedStatic::operator=(const CHostedStatic& other)
{
    if (this == &other)
        return *this;
    CHostedControl::operator=(other);
    FreeOwnedBitmap();
    m_nBackColor = other.m_nBackColor;
    m_bSelected = other.m_bSelected;
    m_bItalic = other.m_bItalic;
    // Each copy frees only what it loaded: what the source owns is loaded again.
    if (other.OwnsBitmap())
        SetBitmapID(other.m_nBitmapId);
    else
        m_pBitmap = other.m_pBitmap;
    // Assigned directly, since SetText would free the bitmap just loaded.
    m_strText = other.m_strText;
    // Dropped even when the source has no image, or the old one would still be drawn first.
    m_pToolbarImage.reset();
    if (other.m_pToolbarImage)
        LoadToolbarImage(other.m_hImageModule, other.m_nImageId);
    return *this;
}

CHostedStatic::~CHostedStatic()
{
    FreeOwnedBitmap();
}

// Leaves a borrowed bitmap alone. For an owned one, m_pBitmap must be cleared too, or it would
// point to a deleted object.
void CHostedStatic::FreeOwnedBitmap()
{
    if (!OwnsBitmap())
        return;
    m_ownedBitmap.reset();
    m_pBitmap = nullptr;
    m_nBitmapId = kBorrowedBitmap;
}

void CHostedStatic::SetText(CString text)
{
    FreeOwnedBitmap();
    m_strText = std::move(text);
}

// The pointer is set before the load, so after a failed load IsEmpty still gives false and Draw
// does not fall back to text.
bool CHostedStatic::SetBitmapID(int id)
{
    m_strText.Empty();
    if (!OwnsBitmap())
        m_ownedBitmap = std::make_unique<CBitmap>();
    m_pBitmap = m_ownedBitmap.get();
    m_nBitmapId = id;
    return m_pBitmap->Attach(LoadSysColorMappedBitmap(AfxGetResourceHandle(), id));
}

void CHostedStatic::SetBitmapPtr(CBitmap* bitmap)
{
    m_strText.Empty();
    // Must come before the assignment below, because freeing an owned bitmap clears m_pBitmap.
    FreeOwnedBitmap();
    m_pBitmap = bitmap;
}

bool CHostedStatic::LoadToolbarImage(HINSTANCE module, UINT id)
{
    m_pToolbarImage = std::make_unique<CXToolbarImage>();
    // Kept even when the load fails, since assignment loads the image again from them.
    m_hImageModule = module;
    m_nImageId = id;
    return m_pToolbarImage->LoadImageW(module, id, /*useTransparent=*/true, kHostedPictureClear) == 1;
}

bool CHostedStatic::IsEmpty() const
{
    return !m_pBitmap && m_strText.IsEmpty() && !m_pToolbarImage;
}

// Only an owned bitmap is loaded again, because only its id is known. If the reload fails, the old
// picture stays.
void CHostedStatic::OnSysColorChange()
{
    if (OwnsBitmap())
    {
        if (const HBITMAP reloaded = LoadSysColorMappedBitmap(AfxGetResourceHandle(), m_nBitmapId))
            m_pBitmap->Attach(reloaded);
    }
    Invalidate();
}

void CHostedStatic::Draw(CDC* dc, bool)
{
    if (!dc)
        return;
    // The drawn place is already mirrored for a right-aligned static.
    const CRect r = ComputeInvalidateRect();
    if (m_pToolbarImage)
    {
        const CPoint at = CentredIn(r, m_pToolbarImage->GetSize());
        m_pToolbarImage->DrawImage(dc, at.x, at.y, !IsEnabled());
        if (!IsEnabled())
            CDrawingManager(*dc).GrayRect(r);
    }
    else if (m_pBitmap)
    {
        CopyBitmap(*dc, *m_pBitmap, r);
        if (!IsEnabled())
            CDrawingManager(*dc).GrayRect(r);
    }
    else
        DrawText(*dc, r);
}

void CHostedStatic::DrawText(CDC& dc, CRect r) const
{
    COLORREF text = GetColor(COLOR_BTNTEXT);
    COLORREF back = GetColor(m_nBackColor);
    if (m_bSelected)
    {
        text = GetColor(COLOR_HIGHLIGHTTEXT);
        back = GetColor(COLOR_HIGHLIGHT);
        // Leaves the bottom pixel row unfilled: a rectangle from 0 to 20 is filled in rows 0 to
        // 18.
        dc.FillSolidRect(CRect(r.left, r.top, r.right, r.bottom - 1), back);
    }
    // Comes after the selection colours, so a disabled selected text is grey on the highlight.
    if (!IsEnabled())
        text = GetColor(COLOR_GRAYTEXT);
    dc.SetTextColor(text);
    dc.SetBkColor(back);

    // Declared before the selection, so that it is destroyed after it.
    const CFont font = MakeHostedFont(m_pContainer, m_bItalic);
    const CSelection selected = dc.SelectObject(&font);
    r.left += 1;
    // With a client right edge of 200, text ends at 186 at the latest; without a window, the
    // rectangle alone limits it.
    if (m_pContainer && m_pContainer->GetSafeHwnd())
        r.right = std::min(r.right, m_pContainer->GetClientRect().right - kTextRightMargin);
    dc.DrawText(m_strText, &r, kTextFormat);
}

COwnerDrawHostedStatic::COwnerDrawHostedStatic(CScrollContainer* container, CRect& rect)
    : CHostedStatic(container, rect, false)
{
}

COwnerDrawHostedStatic::~COwnerDrawHostedStatic() = default;

void COwnerDrawHostedStatic::SetCmdCacheBmp(const wchar_t* commandName, VCmdProcessor* processor)
{
    // A null name is stored as an empty one. The processor is kept as a bare pointer, so it must
    // outlive its use in Draw.
    m_strCommand = commandName ? commandName : L"";
    m_pProcessor = processor;
}

void COwnerDrawHostedStatic::Draw(CDC* dc, bool)
{
    if (!dc)
        return;
    const CRect r = ComputeInvalidateRect();
    // A processor takes precedence over the bitmap handle, even when it has no picture for the
    // command: nothing is drawn then.
    if (m_pProcessor)
    {
        const CXToolbarImage* image = m_pProcessor->GetCmdCacheImage(m_strCommand, 0);
        if (!image)
            return;
        // A picture 16 wide is centred in a rectangle 18 wide, but drawn from the top-left corner
        // in one of 17.
        if (r.Width() > image->GetSize().cx + kCommandPictureSlack)
            image->Draw16Image(dc, r, !IsEnabled());
        else
            image->Draw16Image(dc, r.left, r.top, !IsEnabled());
    }
    else if (m_hBitmap)
    {
        CopyBitmap(*dc, m_hBitmap, r);
        if (!IsEnabled())
            CDrawingManager(*dc).GrayRect(r);
    }
}
