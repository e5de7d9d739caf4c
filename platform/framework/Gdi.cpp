/*
 * Creates and loads GDI objects and image lists and gives each to one C++ owner. Results go
 * straight to Attach, which frees what was held before and reports null as failure, so a failed
 * creation leaves the owner empty. CFont::FromHandle differs in handing out wrappers, stored per
 * thread, of fonts that belong to others.
 */
#include "framework/Gdi.h"

#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "framework/ThreadState.h"
#include "framework/Wnd.h"

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept
{
    // Detaching first makes self-assignment harmless: the member is null by the time Attach puts
    // the same handle back.
    Attach(other.Detach());
    return *this;
}

bool CGdiObject::Attach(HGDIOBJ object)
{
    // Attaching the handle already held must not delete it, as it stays in use.
    if (m_hObject && m_hObject != object)
        ::DeleteObject(m_hObject);
    m_hObject = object;
    return object != nullptr;
}

CFont* CFont::FromHandle(HFONT font)
{
    if (!font)
        return nullptr;
    std::unique_ptr<CFont>& wrapper = ThreadState().foreignFonts[font];
    if (!wrapper)
        wrapper = std::make_unique<CFont>();
    // Set directly, because Attach would delete a font that the wrapper does not own. For the same
    // reason a wrapper has to give up its handle before it is destroyed.
    wrapper->m_hObject = font;
    return wrapper.get();
}

bool CFont::CreatePointFont(int size, const wchar_t* face, int weight)
{
    constexpr int kTenthsOfAPointPerInch = 720;
    LOGFONT description{};
    // A negative height asks for the height of the characters without internal leading. A size of
    // 90, or 9 points, at 96 dots per inch gives 90 * 96 / 720 = 12, hence -12.
    description.lfHeight = -::MulDiv(size, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY), kTenthsOfAPointPerInch);
    description.lfWeight = weight;
    description.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpyn(description.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirect(&description);
}

bool CBitmap::LoadBitmap(UINT id)
{
    return Attach(::LoadBitmap(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP), MAKEINTRESOURCE(id)));
}

bool CBitmap::LoadDibSection(HINSTANCE module, UINT id)
{
    const wchar_t* name = MAKEINTRESOURCE(id);
    if (!module)
        module = AfxFindResourceHandle(name, RT_BITMAP);
    return Attach(::LoadImageW(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(*dc, width, height));
}

CSize CBitmap::GetSize() const
{
    return GetBitmapSize(*this);
}

CSize GetBitmapSize(HBITMAP bitmap)
{
    // Zeroed, so that a null or invalid handle yields 0 by 0.
    BITMAP description{};
    ::GetObject(bitmap, sizeof description, &description);
    return CSize(description.bmWidth, description.bmHeight);
}

bool CImageList::Attach(HIMAGELIST list)
{
    if (m_hImageList)
        ::ImageList_Destroy(m_hImageList);
    m_hImageList = list;
    return list != nullptr;
}

bool CImageList::Create(UINT bitmapId, int imageWidth, int growth, COLORREF mask)
{
    const wchar_t* name = MAKEINTRESOURCE(bitmapId);
    return Attach(::ImageList_LoadImage(AfxFindResourceHandle(name, RT_BITMAP), name, imageWidth, growth, mask,
                                        IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

bool CImageList::Create(int width, int height, UINT flags, int initial, int growth)
{
    return Attach(::ImageList_Create(width, height, flags, initial, growth));
}

int CImageList::Add(CBitmap* image, CBitmap* mask)
{
    return ::ImageList_Add(m_hImageList, image ? HBITMAP(*image) : nullptr, mask ? HBITMAP(*mask) : nullptr);
}

bool CImageList::BeginDrag(int image, CPoint hotSpot) const
{
    return ::ImageList_BeginDrag(m_hImageList, image, hotSpot.x, hotSpot.y);
}

bool CImageList::DragEnter(CWnd* lockWindow, CPoint at)
{
    // The point counts from the window's upper left corner, frame included, not from its client
    // area.
    return ::ImageList_DragEnter(lockWindow ? lockWindow->GetSafeHwnd() : nullptr, at.x, at.y);
}

bool CImageList::DragMove(CPoint at)
{
    return ::ImageList_DragMove(at.x, at.y);
}

bool CImageList::DragShowNolock(bool show)
{
    return ::ImageList_DragShowNolock(show);
}

void CImageList::EndDrag()
{
    ::ImageList_EndDrag();
}

bool CImageList::Draw(CDC* dc, int image, POINT at, UINT style) const
{
    return ::ImageList_Draw(m_hImageList, image, *dc, at.x, at.y, style);
}
