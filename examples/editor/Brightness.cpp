/*
 * Implements a command that brightens or darkens a picture by a percentage, with a preview. Render
 * does the work for any part of the picture: it turns the amount into a table of 256 levels and
 * passes the colour bytes through it. The preview gets the source picture from GetSourceImage and
 * its tiles from RenderTile, which calls Render. SetParameterRepository replaces the parameters
 * that the next Render reads.
 */
#include "Brightness.h"

#include "gdi/StatusControl.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int kTopLevel = 255;
constexpr int kPercent = 100;
constexpr int kRgbBytes = 3;
constexpr int kRgbaBytes = 4;
} // namespace

CComPtr<CBrightness> CBrightness::Make(const CRowIterator& picture)
{
    return new CBrightness(picture);
}

CBrightness::CBrightness(const CRowIterator& picture) : m_picture(picture)
{
    // An amount of 0 shifts nothing, so the picture starts unchanged.
    m_parameters->Define(brightness::kAmount, 0);
}

HRESULT CBrightness::QueryInterface(const GUID& id, void** out)
{
    return TUnknownVelaImpl::QueryInterface(id, out);
}

const _SInterfaceEntry* CBrightness::GetInterfaceTable()
{
    // Static because the caller receives a pointer to it; the empty entry ends the table.
    static const _SInterfaceEntry table[] = {
        InterfaceEntry<CBrightness, IVelaCommand>(), InterfaceEntry<CBrightness, ICommandPreview>(), {}};
    return table;
}

TeskErrorCode CBrightness::Render(const CRect& area, CRowIterator& result, CStatusControl* parent) const
{
    CRect inside;
    const CRect picture = m_picture.GetRect();
    // An area partly outside the picture is cut to it, so the result can be smaller than what was
    // asked for. One that misses the picture is an error.
    if (!inside.IntersectRect(&area, &picture))
        return kTeskBadArgument;
    // Any other format is read as three bytes a pixel, so the picture has to be 24-bit RGB or
    // 32-bit RGBA.
    const bool alpha = EQPixelFormat(m_picture.GetPixelFormat()) == EQPixelFormat::Rgba32;
    const int pixelBytes = alpha ? kRgbaBytes : kRgbBytes;

    std::array<BYTE, kTopLevel + 1> table{};
    // Multiplying first keeps the fraction: 50 gives 12750 / 100 = 127, while 50 / 100 would
    // already be 0. Negative amounts darken, -50 giving -127.
    const int shift = m_parameters->Get<int>(brightness::kAmount) * kTopLevel / kPercent;
    // With a shift of 127, level 200 becomes 327 and is held at 255; cast to a byte without the
    // clamp it would wrap round to 71.
    for (int level = 0; level <= kTopLevel; ++level)
        table[level] = static_cast<BYTE>(std::clamp(level + shift, 0, kTopLevel));

    CRowIterator made;
    if (const TeskErrorCode code =
            made.Create(inside.Width(), inside.Height(), alpha ? EQPixelFormat::Rgba32 : EQPixelFormat::Rgb24))
        return code;
    // Places the new image in the picture's coordinates, where the area was given.
    made.OffsetRect(inside.left, inside.top);
    CStatusControl status(parent);
    status.SetRange(inside.Height());
    for (int y = 0; y < inside.Height(); ++y)
    {
        // Offsets are taken from the picture's own corner, which need not be 0, 0: with the
        // picture's left at 10 and the area's at 14, 4 pixels are skipped, or 12 bytes in RGB.
        const BYTE* in = m_picture.GetRow(inside.top - picture.top + y) + (inside.left - picture.left) * pixelBytes;
        BYTE* out = made.GetRow(y);
        // In an RGBA picture bytes 3, 7, 11 and so on are alpha and are copied as they are.
        for (int byte = 0; byte < inside.Width() * pixelBytes; ++byte)
            out[byte] = alpha && byte % kRgbaBytes == kRgbBytes ? in[byte] : table[in[byte]];
        if (status.SetProgress(y))
            return kTeskAborted;
    }
    // Assigned only after the last row, so a failed or aborted render leaves the caller's image as
    // it was.
    result = made;
    return kTeskSuccess;
}

// The caller gets a reference of its own and has to release it: the temporary pointer adds one,
// and Detach keeps it from being dropped.
CErrorAutoThrow CBrightness::GetParameterRepository(IParameterRepository** repository, bool)
{
    *repository = CComPtr<IParameterRepository>(m_parameters.p).Detach();
    return kTeskSuccess;
}

// A repository of another class, or null, is refused and the current parameters stay in place.
CErrorAutoThrow CBrightness::SetParameterRepository(IParameterRepository* repository)
{
    auto* parameters = dynamic_cast<CEffectParameters*>(repository);
    if (!parameters)
        return kTeskBadArgument;
    m_parameters = parameters;
    return kTeskSuccess;
}

// Each output may be null and is then skipped. The selection is detached, as this command supplies
// none.
CErrorAutoThrow CBrightness::GetSourceImage(ICommandExecutionContext*, CRect* bounds, CRowIterator* image,
                                            CRowIterator* selection)
{
    if (bounds)
        *bounds = m_picture.GetRect();
    if (image)
        *image = m_picture;
    if (selection)
        selection->Detach();
    return kTeskSuccess;
}

// The area and the tile are dereferenced unchecked and must be given; the mask may be null.
CErrorAutoThrow CBrightness::RenderTile(ICommandExecutionContext*, CStatusControl* status, const CRect* area,
                                        CRowIterator* tile, CRowIterator*, CRowIterator* mask, bool, bool)
{
    if (mask)
        mask->Detach();
    return Render(*area, *tile, status);
}
