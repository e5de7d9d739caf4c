// An off-screen picture that a skin renders once and copies many times.
#pragma once

#include "xui/Pictures.h"

#include <memory>

class CRgn;
namespace Gdiplus
{
class Bitmap;
}

/// A 32-bit picture with premultiplied alpha that a skin draws into and that is copied to the screen or into another
/// cached image. It is empty until it is created, and again after Destroy; a copy of an empty image fails, which tells
/// the caller to render again.
class VELA_PLATFORM_API CXCachedImage : public CXToolbarImage
{
public:
    CXCachedImage();
    ~CXCachedImage() override;

    void Destroy() override;

    /// A clear picture of that size, for drawing on the device context or on the image. A size of 0 leaves it empty.
    bool Create(CDC* compatibleWith, int width, int height);
    bool Create(CXCachedImage* target, int width, int height);

    /// Copies the picture, opaque, with its top-left corner at the rectangle's. False when it is empty.
    bool DrawCachedImage(CDC* dc, CRect rect) const;
    /// The same, but leaves the client rectangle of the window alone.
    bool DrawCachedImage(CDC* dc, CRect window, CRect client) const;
    /// Blends the picture into the other one at the rectangle's top-left corner. False when either is empty.
    bool DrawCachedImage(CXCachedImage* target, CRect rect) const;

    /// The picture, to be selected into a device context for drawing with GDI, which leaves the alpha alone.
    HBITMAP GetBitmap() const { return m_normal.GetSafeHandle(); }
    /// Drawing on the picture with GDI+, which keeps the alpha; null when the image is empty. The picture must
    /// not be created again while it lives.
    std::unique_ptr<Gdiplus::Graphics> GetGraphics();
    /// Makes the pixels inside the shape opaque and clears the others: for shapes drawn with GDI.
    void KeepOnly(const CRgn& shape);

private:
    /// GDI+'s view of the pixels, made on first use.
    std::unique_ptr<Gdiplus::Bitmap> m_surface;
};
