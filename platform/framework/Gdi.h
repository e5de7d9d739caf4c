// Owners of GDI objects. Each frees its object when it ends or is given another.
#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"

#include <commctrl.h>

#include <utility>

class CDC;
class CWnd;

/// Owns one GDI object, which it deletes when it ends or takes another. Moving it passes the object on.
class VELA_PLATFORM_API CGdiObject
{
public:
    CGdiObject() = default;
    CGdiObject(CGdiObject&& other) noexcept : m_hObject(other.Detach()) {}
    CGdiObject& operator=(CGdiObject&& other) noexcept;
    ~CGdiObject() { DeleteObject(); }

    /// Takes the object over. False for a null handle, so that it can take the result of a failed call.
    bool Attach(HGDIOBJ object);
    HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
    void DeleteObject() { Attach(nullptr); }

    HGDIOBJ m_hObject = nullptr;
};

template <class Handle>
class TGdiObject : public CGdiObject
{
public:
    Handle GetSafeHandle() const { return static_cast<Handle>(m_hObject); }
    operator Handle() const { return GetSafeHandle(); }
    Handle Detach() { return static_cast<Handle>(CGdiObject::Detach()); }
};

class CBrush : public TGdiObject<HBRUSH>
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    bool CreateSolidBrush(COLORREF colour) { return Attach(::CreateSolidBrush(colour)); }
    bool CreatePatternBrush(HBITMAP pattern) { return Attach(::CreatePatternBrush(pattern)); }
};

class CPen : public TGdiObject<HPEN>
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    bool CreatePen(int style, int width, COLORREF colour) { return Attach(::CreatePen(style, width, colour)); }
};

/// An owned font.
class VELA_PLATFORM_API CFont : public TGdiObject<HFONT>
{
public:
    /// A wrapper that does not own the font and lasts until the thread is next idle; null for a null handle.
    static CFont* FromHandle(HFONT font);

    bool CreateFontIndirect(const LOGFONT* description) { return Attach(::CreateFontIndirect(description)); }
    /// The size is in tenths of a point, on the screen.
    bool CreatePointFont(int size, const wchar_t* face, int weight = FW_NORMAL);
    bool GetLogFont(LOGFONT* description) const { return ::GetObject(m_hObject, sizeof *description, description); }
};

/// An owned bitmap.
class VELA_PLATFORM_API CBitmap : public TGdiObject<HBITMAP>
{
public:
    /// Searches the resource chain.
    bool LoadBitmap(UINT id);
    /// The bitmap resource as a DIB section, with the depth and colours that the resource has. No module means the
    /// resource chain.
    bool LoadDibSection(HINSTANCE module, UINT id);
    bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
    {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    bool GetBitmap(BITMAP* description) const { return ::GetObject(m_hObject, sizeof *description, description); }
    CSize GetSize() const;
};

/// The size of a bitmap; 0 by 0 for none.
VELA_PLATFORM_API CSize GetBitmapSize(HBITMAP bitmap);

class CRgn : public TGdiObject<HRGN>
{
public:
    bool CreatePolygonRgn(const POINT* points, int count, int fillMode)
    {
        return Attach(::CreatePolygonRgn(points, count, fillMode));
    }
    bool PtInRegion(POINT point) const { return ::PtInRegion(*this, point.x, point.y); }
};

class CPalette : public TGdiObject<HPALETTE>
{
public:
    bool CreatePalette(const LOGPALETTE* palette) { return Attach(::CreatePalette(palette)); }
};

/// Owns an image list, which it destroys when it ends or takes another.
class VELA_PLATFORM_API CImageList
{
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() { Attach(nullptr); }

    bool Attach(HIMAGELIST list);
    /// From a bitmap resource of the chain that holds the images side by side.
    bool Create(UINT bitmapId, int imageWidth, int growth, COLORREF mask);
    /// An empty list of images of one size; `flags` are the ILC_ ones.
    bool Create(int width, int height, UINT flags, int initial, int growth);
    /// Adds an image and its mask, which are copied. The image's index, or -1.
    int Add(CBitmap* image, CBitmap* mask);
    int GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
    bool Draw(CDC* dc, int image, POINT at, UINT style) const;

    // Dragging an image over the screen. One drag runs at a time in a thread, so all but the first are static.

    /// Makes the image of this list the drag image, with the point of it that follows the mouse.
    bool BeginDrag(int image, CPoint hotSpot) const;
    /// Shows the drag image at a point of the window, which is locked against updates meanwhile; null for the
    /// desktop, in screen coordinates.
    static bool DragEnter(CWnd* lockWindow, CPoint at);
    /// Moves the drag image to a point in the coordinates that DragEnter was given.
    static bool DragMove(CPoint at);
    /// Shows or hides the drag image without locking a window.
    static bool DragShowNolock(bool show);
    /// Hides and forgets the drag image, and unlocks the window.
    static void EndDrag();
    operator HIMAGELIST() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;
};
