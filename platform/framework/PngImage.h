#pragma once

#include "framework/Gdi.h"

#include <span>

/// The resource type of PNG pictures.
inline constexpr const wchar_t* kPngResourceType = L"PNG";

/// A PNG resource as a 32-bit, top-down DIB section. Its alpha is straight, as static controls and image lists take
/// it, until Premultiply is called.
class VELA_PLATFORM_API CPngImage : public CBitmap
{
public:
    /// No module means the resource chain. A missing or damaged picture gives FALSE and leaves no bitmap.
    BOOL Load(UINT id, HINSTANCE module = nullptr);
    /// The same from the bytes of a PNG file, which may come from anywhere.
    BOOL LoadFromMemory(std::span<const std::byte> file);
    /// A clear picture of that size, to be drawn on or filled.
    BOOL Create(CSize size);

    /// Row after row from the top, with the alpha in rgbReserved.
    std::span<RGBQUAD> GetPixels() const;
    /// Makes the bitmap fit for AlphaBlend.
    void Premultiply();
    /// Turns every pixel into its grey, keeping its alpha; premultiplied pixels stay premultiplied.
    void MakeGrey();
};
