#pragma once

#include "framework/ComPtr.h"

#include <objidl.h>

#include <memory>

namespace Gdiplus
{
class Bitmap;
}

/// Owns a GDI+ bitmap.
class CGdiPlusBitmap
{
public:
    CGdiPlusBitmap();
    virtual ~CGdiPlusBitmap();

    /// Null until a picture is loaded.
    Gdiplus::Bitmap* GetBitmap() const { return m_bitmap.get(); }

protected:
    std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
};

/// A GDI+ bitmap decoded from a resource.
class CGdiPlusBitmapResource : public CGdiPlusBitmap
{
public:
    ~CGdiPlusBitmapResource() override;

    /// No module means the resource chain. A failure leaves no bitmap.
    bool Load(const wchar_t* name, const wchar_t* type, HMODULE module = nullptr);

private:
    /// GDI+ reads from it for as long as the bitmap lives.
    CComPtr<IStream> m_stream;
};
