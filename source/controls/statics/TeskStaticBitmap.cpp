#include "controls/statics/TeskStaticBitmap.h"

#include "controls/buttons/ButtonPictures.h"
#include "controls/buttons/Superclass.h"
#include "controls/statics/Backdrop.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Shapes.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "xui/Colours.h"

IMPLEMENT_DYNAMIC(CTeskStaticBitmap, CStatic)

BEGIN_MESSAGE_MAP(CTeskStaticBitmap, CStatic)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

namespace
{
constexpr const wchar_t* kWindowClass = L"TeskStaticBitmap";
/// The raster operation that paints the brush where a mask is black, and leaves the rest.
constexpr DWORD kPaintThroughMask = 0x00B8074A;

/// A monochrome source takes these two colours of the target.
void UseMaskColours(CDC& dc)
{
    dc.SetTextColor(kBlack);
    dc.SetBkColor(kWhite);
}

void PaintThroughMask(CDC& dc, const CRect& area, HDC mask, COLORREF colour)
{
    const CBrush brush(colour);
    const auto selection = dc.SelectObject(brush);
    dc.BitBlt(area, mask, {}, kPaintThroughMask);
}
} // namespace

CTeskStaticBitmap::CTeskStaticBitmap() = default;
CTeskStaticBitmap::~CTeskStaticBitmap() = default;

BOOL CTeskStaticBitmap::PreCreateWindow(CREATESTRUCT& creation)
{
    if (!RegisterSingleClickClass(kWindowClass, WC_STATIC))
        throw CResourceException();
    creation.lpszClass = kWindowClass;
    return CStatic::PreCreateWindow(creation);
}

COLORREF CTeskStaticBitmap::GetColor(UINT index) const
{
    return SkinOrSystemColour(m_useSkinColours, static_cast<int>(index));
}

ColourLookup CTeskStaticBitmap::Colours() const
{
    return [this](int index) { return GetColor(index); };
}

BOOL CTeskStaticBitmap::SetBitmap(UINT id)
{
    if (id == 0)
        return FALSE;
    m_resources = AfxGetResourceHandle();
    m_bitmapId = m_picture.Load(id, m_resources, Colours()) ? id : 0;
    return ShowNewPicture();
}

BOOL CTeskStaticBitmap::SetBitmap(CBitmap* bitmap)
{
    if (!m_picture.Adopt(bitmap))
        return FALSE;
    m_bitmapId = 0;
    return ShowNewPicture();
}

bool CTeskStaticBitmap::ShowNewPicture()
{
    const bool built = CreateDisplayBitmaps();
    Redraw();
    return built;
}

void CTeskStaticBitmap::Redraw()
{
    // Where the picture is transparent or missing, only the parent can paint over what was there: an old picture, or
    // the background that the system's static paints when it is enabled or disabled.
    if (m_transparent || !m_picture.Form(/*enabled=*/true))
        RedrawWithBackdrop(*this);
    else
        RedrawWindow();
}

bool CTeskStaticBitmap::CreateDisplayBitmaps()
{
    m_clientSize = GetClientRect().Size();
    if (!m_picture.BuildForms(m_clientSize, m_flat == TRUE, GetColor(COLOR_3DFACE)))
        return false;
    CBitmap& disabled = m_picture.Form(/*enabled=*/false);
    CBitmapDC dc(disabled);
    return CreateDisableBitmap(&dc, &disabled);
}

void CTeskStaticBitmap::CreateMask(CDC* mask, CDC* picture, int width, int height)
{
    MaskBackground(*mask, *picture, CSize(width, height), Colours());
}

CBitmap CTeskStaticBitmap::MaskOf(CDC& picture, CSize size)
{
    CBitmap mask;
    mask.CreateBitmap(size.cx, size.cy, /*planes=*/1, /*bitsPerPixel=*/1, nullptr);
    CBitmapDC maskDC(mask);
    CreateMask(&maskDC, &picture, size.cx, size.cy);
    return mask;
}

bool CTeskStaticBitmap::CreateDisableBitmap(CDC* dc, CBitmap* bitmap)
{
    const CRect whole(CPoint(), bitmap->GetSize());
    const CBitmap mask = MaskOf(*dc, whole.Size());
    const CBitmapDC maskDC(mask);
    if (whole.IsRectEmpty() || !mask || !maskDC.m_hDC)
        return false;
    const CSavedDC saved(*dc);
    UseMaskColours(*dc);
    PaintThroughMask(*dc, CRect(CPoint(1, 1), whole.BottomRight()), maskDC, GetColor(COLOR_3DHIGHLIGHT));
    PaintThroughMask(*dc, whole, maskDC, GetColor(COLOR_3DSHADOW));
    return true;
}

void CTeskStaticBitmap::OnPaint()
{
    CPaintDC dc(this);
    const CBitmap& form = m_picture.Form(IsWindowEnabled());
    if (!form)
        return;
    CBitmapDC picture(form, dc);
    if (m_flat != TRUE)
        DrawFramed(dc, picture);
    else if (m_transparent)
        DrawTransparent(dc, picture, form.GetSize());
    else
        dc.BitBlt(CRect(CPoint(), m_clientSize), picture, {});
}

void CTeskStaticBitmap::DrawFramed(CDC& dc, CDC& picture) const
{
    const CRect frame = Deflated(GetClientRect(), CFacePicture::kFrameWidth);
    dc.BitBlt(CRect(CPoint(), frame.Size()), picture, {});
    dc.Draw3dRect(frame, GetColor(COLOR_3DHIGHLIGHT), GetColor(COLOR_3DSHADOW));
    dc.Draw3dRect(Deflated(frame, 1), GetColor(COLOR_3DFACE), GetColor(COLOR_3DDKSHADOW));
}

void CTeskStaticBitmap::DrawTransparent(CDC& dc, CDC& picture, CSize size)
{
    const CBitmap mask = MaskOf(picture, size);
    const CRect area(CPoint(), size);
    UseMaskColours(dc);
    // Inverting twice with the picture restores the background. Where the mask cleared it between, the picture stays.
    dc.BitBlt(area, picture, {}, SRCINVERT);
    dc.BitBlt(area, CBitmapDC(mask), {}, SRCAND);
    dc.BitBlt(area, picture, {}, SRCINVERT);
}

void CTeskStaticBitmap::OnSize(UINT type, int width, int height)
{
    CStatic::OnSize(type, width, height);
    m_clientSize = CSize(width, height);
}

void CTeskStaticBitmap::OnSysColorChange()
{
    CStatic::OnSysColorChange();
    if (m_bitmapId != 0)
    {
        const CTeskResourceManager resources(m_resources);
        SetBitmap(m_bitmapId);
    }
    Redraw();
}

void CTeskStaticBitmap::OnEnable(BOOL enabled)
{
    CStatic::OnEnable(enabled);
    Redraw();
}
