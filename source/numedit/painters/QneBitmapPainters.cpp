/*
 * Shows a bitmap from the resources as the face of a slider, with a raised thumb at the value. The
 * constructor loads and checks the picture once, may overwrite its colour table in place, and
 * builds the palette from the same table, so each paint only has to stretch the pixels. A picture
 * that fails the checks is kept as an empty buffer, and PaintSlider tests for that before anything
 * reads a header.
 */
#include "numedit/painters/QneBitmapPainters.h"

#include "frame/Library.h"
#include "frame/helpers/Numbers.h"
#include "frame/helpers/Pixels.h"
#include "framework/Module.h"
#include "framework/PaletteSelection.h"
#include "numedit/painters/QneStrip.h"
#include "xui/Colours.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr WORD kPaletteVersion = 0x300;
/// The thumb is measured from where the pop-up slider puts its track, not from the rectangle.
constexpr int kThumbOrigin = 3;

// The buffer must hold at least a whole header; LoadPicture makes sure of that before the first
// call.
const BITMAPINFOHEADER& HeaderOf(const std::vector<std::byte>& picture)
{
    return *reinterpret_cast<const BITMAPINFOHEADER*>(picture.data());
}

size_t ColourCount(const BITMAPINFOHEADER& header)
{
    // A zero biClrUsed stands for a full table at palette depths, so 4 bits per pixel mean 1 << 4
    // = 16 entries. Deeper pictures then have no table.
    if (header.biClrUsed != 0)
        return header.biClrUsed;
    return header.biBitCount <= kMostPaletteBits ? size_t{1} << header.biBitCount : 0;
}

size_t PixelsOffset(const BITMAPINFOHEADER& header)
{
    return header.biSize + ColourCount(header) * sizeof(RGBQUAD);
}

bool IsComplete(const std::vector<std::byte>& picture)
{
    const BITMAPINFOHEADER& header = HeaderOf(picture);
    // This test has to come before the subtraction below, which is unsigned and would wrap if the
    // table ran past the end.
    if (header.biSize < sizeof header || header.biWidth <= 0 || PixelsOffset(header) >= picture.size())
        return false;
    const size_t available = picture.size() - PixelsOffset(header);
    if (header.biCompression != BI_RGB)
        return header.biSizeImage <= available;
    // Rows are padded to whole DWORDs: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
    // DWORDs, or 32 bytes.
    const size_t rowSize = (static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32 * sizeof(DWORD);
    // Dividing the available bytes, instead of multiplying the row by the height, cannot overflow.
    // A depth of 0 gives a row size of 0 and is refused before the division. The height may be
    // negative, which marks a picture stored from the top down.
    return rowSize != 0 && static_cast<size_t>(std::llabs(header.biHeight)) <= available / rowSize;
}

/// The resource without its file header; empty when it is missing or cut short.
std::vector<std::byte> LoadPicture(unsigned short id)
{
    const auto file = AfxLoadResource(MAKEINTRESOURCE(id), kDibResourceType, GetControlsResourceHandle());
    // Checked before IsComplete, which reads the header fields without looking at the size.
    if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return {};
    std::vector<std::byte> picture(file.begin() + sizeof(BITMAPFILEHEADER), file.end());
    if (!IsComplete(picture))
        picture.clear();
    return picture;
}

// Entry 0 becomes the text colour and the later ones approach the face colour without quite
// reaching it, as the step is divided by the count and not by count - 1. From 0 to 240 over 256
// entries, the last is 255 x 240 / 256 = 239.
void Tint(std::span<RGBQUAD> colours)
{
    const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const auto count = static_cast<double>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
    {
        // The quotient is a double, so a ramp that goes down works although i is unsigned.
        const auto mix = [&](int from, int to) { return static_cast<BYTE>(from + i * ((to - from) / count)); };
        colours[i] = {mix(GetBValue(ink), GetBValue(face)), mix(GetGValue(ink), GetGValue(face)),
                      mix(GetRValue(ink), GetRValue(face)), 0};
    }
}

CPalette MakePalette(std::span<const RGBQUAD> colours)
{
    // The first entry's place is taken by the LOGPALETTE's two words.
    std::vector<PALETTEENTRY> block(1);
    for (const RGBQUAD& colour : colours)
        block.push_back({colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0});
    // These two words are the version and the entry count that open a LOGPALETTE; together they
    // are as large as one PALETTEENTRY.
    const WORD head[] = {kPaletteVersion, static_cast<WORD>(colours.size())};
    std::memcpy(block.data(), head, sizeof head);
    CPalette palette;
    // A picture without a colour table leaves the palette without a handle.
    if (!colours.empty())
        palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
    return palette;
}
} // namespace

CQneBitmapPainterHorz::CQneBitmapPainterHorz(unsigned short pictureId, bool tint) : m_picture(LoadPicture(pictureId))
{
    if (m_picture.empty())
        return;
    const BITMAPINFOHEADER& header = HeaderOf(m_picture);
    // The span points into m_picture, so tinting also changes the table that StretchDIBits reads
    // later. The palette must therefore be made after it.
    const std::span colours(reinterpret_cast<RGBQUAD*>(m_picture.data() + header.biSize), ColourCount(header));
    if (tint)
        Tint(colours);
    m_palette = MakePalette(colours);
}

CQneBitmapPainterHorz::~CQneBitmapPainterHorz() = default;

// The picture must not be empty. The saved state is declared first and so destroyed last, after
// the palette selection has ended.
void CQneBitmapPainterHorz::DrawPicture(CDC& dc, const CRect& rect) const
{
    const CSavedDC saved(dc);
    const CPaletteSelection palette(dc, &m_palette, /*forceBackground=*/false);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    const BITMAPINFOHEADER& header = HeaderOf(m_picture);
    ::StretchDIBits(dc, rect.left, rect.top, rect.Width(), rect.Height(), 0, 0, header.biWidth,
                    std::abs(header.biHeight), m_picture.data() + PixelsOffset(header),
                    reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY);
}

void CQneBitmapPainterHorz::PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    const auto colour = [skinned = IsDCWindowSkinned(dc)](int index) { return SkinOrSystemColour(skinned, index); };
    if (m_picture.empty())
        dc->FillSolidRect(rect, colour(COLOR_BTNFACE));
    else
        DrawPicture(*dc, rect);
    // An empty range has no place for a thumb, so only the face is drawn.
    if (maximum == minimum)
        return;
    // The width of one unit times the units above the minimum, in that order: the product may fall just short of a
    // whole column (113 / 100 x 100), and the thumb then stands one column left of the share of the whole width.
    const double unitWidth = DivideOrZero(rect.Width(), maximum - static_cast<double>(minimum));
    // With a width of 200 and a range of 0 to 100, a value of 50 gives 50 x 2 = 100 and x = 103,
    // so the thumb covers columns 101 to 104.
    const int x = kThumbOrigin + ToColumn((value - static_cast<double>(minimum)) * unitWidth);
    const CRect thumb(x - kMarkReach, rect.top, x + kMarkReach, rect.bottom);
    dc->FillSolidRect(thumb, colour(COLOR_BTNFACE));
    dc->Draw3dRect(thumb, colour(COLOR_BTNHIGHLIGHT), colour(COLOR_BTNSHADOW));
}

void CQneBitmapPainterHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    const bool skinned = IsDCWindowSkinned(dc);
    // The bar is counted from rect.left itself, one column further left than in the balance
    // painter's meter.
    PaintBarFromZero(*dc, rect, rect.left, value, maximum, minimum,
                     {SkinOrSystemColour(skinned, COLOR_HIGHLIGHT), SkinOrSystemColour(skinned, COLOR_BTNFACE)});
}
