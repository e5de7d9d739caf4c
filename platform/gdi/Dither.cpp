/*
 * Turns an image into palette indices, one row at a time through MakeByRows. DitherDIB takes the
 * caller's palette or has ChoosePalette build one from the colour counts, with CMedianCut when
 * there are too many colours. CNearestEntry then picks an entry for each pixel, and SErrorRows
 * carries the remaining error to pixels not yet written. Rows must be handled from the top down,
 * because each one uses the errors left by the row above.
 */
#include "gdi/Dither.h"

#include "gdi/MakeByRows.h"
#include "gdi/Pixels.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace
{
constexpr int kFullStrength = 100;
/// The histogram that the median cut works on keeps 5 bits of each channel.
constexpr int kHistogramBits = 5;
constexpr int kHistogramSide = 1 << kHistogramBits;
// Turns a channel into its histogram coordinate: 200 >> 3 is 25.
constexpr int kDropBits = 8 - kHistogramBits;
constexpr size_t kHistogramCells = size_t{1} << (3 * kHistogramBits);

// Packs a colour as 0xRRGGBB. Alpha is left out, so pixels that differ only in alpha count as one
// colour.
int Key(const SRgba8& pixel)
{
    return pixel.red << 16 | pixel.green << 8 | pixel.blue;
}

// The low byte of a key is blue, which is also the first member of RGBQUAD.
RGBQUAD EntryOf(int key)
{
    return {static_cast<BYTE>(key), static_cast<BYTE>(key >> 8), static_cast<BYTE>(key >> 16), 0};
}

// Takes coordinates from 0 to 31, not full channels: (1, 2, 3) gives (32 + 2) * 32 + 3 = 1091.
int Cell(int red, int green, int blue)
{
    return (red * kHistogramSide + green) * kHistogramSide + blue;
}

/// How often each colour of the image occurs.
std::unordered_map<int, int> CountColours(const CRowIteratorBands& image)
{
    std::unordered_map<int, int> counts;
    std::vector<SRgba8> row(image.GetWidth());
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        ReadPixels(image, 0, y, row);
        for (const SRgba8& pixel : row)
            ++counts[Key(pixel)];
    }
    return counts;
}

// The sums hold full 8-bit channel values weighted by count, so a mean isn't limited to the
// histogram's 32 steps. They need 64 bits: ten million pixels of 255 already exceed an int.
struct SHistogramCell
{
    long long count = 0;
    std::array<long long, 3> sums{};
};

/// A box of the histogram, bounds inclusive, in the order red, green, blue.
struct SBox
{
    std::array<int, 3> low{};
    std::array<int, 3> high{};
    long long count = 0;

    // On a tie the earlier axis wins, red before green before blue.
    int LongestAxis() const
    {
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (high[i] - low[i] > high[axis] - low[axis])
                axis = i;
        return axis;
    }
    // A box of a single cell can't be divided further; colours that share a cell end up in one
    // mean.
    bool CanSplit() const { return low != high; }
};

// The constructor fills the histogram, which doesn't change afterwards. Colours starts with one
// box around all the filled cells and keeps splitting, so the boxes never overlap and each holds
// at least one pixel.
class CMedianCut
{
public:
    explicit CMedianCut(const std::unordered_map<int, int>& counts, int skipKey) : m_cells(kHistogramCells)
    {
        for (const auto& [key, count] : counts)
        {
            // This colour gets an exact entry of its own in ChoosePalette, so its pixels mustn't
            // take up a box or pull a mean towards it.
            if (key == skipKey)
                continue;
            const int channels[3] = {key >> 16 & 0xFF, key >> 8 & 0xFF, key & 0xFF};
            SHistogramCell& cell =
                m_cells[Cell(channels[0] >> kDropBits, channels[1] >> kDropBits, channels[2] >> kDropBits)];
            cell.count += count;
            for (int i = 0; i < 3; ++i)
                cell.sums[i] += static_cast<long long>(channels[i]) * count;
        }
    }

    /// The mean colours of at most `wanted` boxes that together hold every counted colour.
    std::vector<RGBQUAD> Colours(int wanted)
    {
        std::vector<SBox> boxes;
        SBox all{{0, 0, 0}, {kHistogramSide - 1, kHistogramSide - 1, kHistogramSide - 1}};
        Shrink(all);
        // With nothing counted there is no colour to return, and Mean would divide by zero.
        if (all.count == 0)
            return {};
        boxes.push_back(all);
        while (static_cast<int>(boxes.size()) < wanted)
        {
            // The fullest box that can still be split gives up half of its pixels.
            const auto fullest = std::ranges::max_element(boxes, [](const SBox& a, const SBox& b) {
                return (a.CanSplit() ? a.count : -1) < (b.CanSplit() ? b.count : -1);
            });
            // Boxes that can't be split rank as -1, so if the best is one of them, all are, and
            // the palette stays smaller than wanted.
            if (!fullest->CanSplit())
                break;
            // Split narrows the box in place and returns the other part by value. The iterator
            // isn't used after this, as push_back may move the boxes.
            SBox upper = Split(*fullest);
            boxes.push_back(upper);
        }
        std::vector<RGBQUAD> colours;
        for (const SBox& box : boxes)
            colours.push_back(Mean(box));
        return colours;
    }

private:
    template <class Visit>
    void ForEachCell(const SBox& box, Visit visit) const
    {
        for (int r = box.low[0]; r <= box.high[0]; ++r)
            for (int g = box.low[1]; g <= box.high[1]; ++g)
                for (int b = box.low[2]; b <= box.high[2]; ++b)
                    if (const SHistogramCell& cell = m_cells[Cell(r, g, b)]; cell.count != 0)
                        visit(std::array<int, 3>{r, g, b}, cell);
    }

    /// Fits the box to the cells in it that are not empty, and counts them.
    void Shrink(SBox& box) const
    {
        // Starts inside out, so that the first cell found sets both bounds.
        SBox fitted{{kHistogramSide, kHistogramSide, kHistogramSide}, {-1, -1, -1}};
        ForEachCell(box, [&](const std::array<int, 3>& at, const SHistogramCell& cell) {
            for (int i = 0; i < 3; ++i)
            {
                fitted.low[i] = std::min(fitted.low[i], at[i]);
                fitted.high[i] = std::max(fitted.high[i], at[i]);
            }
            fitted.count += cell.count;
        });
        box = fitted;
    }

    /// Cuts the box across its longest side where half of its pixels lie below; returns the upper part.
    SBox Split(SBox& box) const
    {
        // The caller has checked CanSplit, so this axis spans at least two planes.
        const int axis = box.LongestAxis();
        std::array<long long, kHistogramSide> perPlane{};
        ForEachCell(
            box, [&](const std::array<int, 3>& at, const SHistogramCell& cell) { perPlane[at[axis]] += cell.count; });
        long long below = 0;
        // For planes 4 to 7 holding 10, 50, 30 and 10 pixels, the count below reaches 10, then 60
        // of 100, so the cut is 5 and the parts are 4 to 5 and 6 to 7.
        int cut = box.low[axis];
        // Both parts keep at least one plane.
        for (; cut < box.high[axis] - 1; ++cut)
        {
            below += perPlane[cut];
            if (2 * below >= box.count)
                break;
        }
        SBox upper = box;
        upper.low[axis] = cut + 1;
        box.high[axis] = cut;
        // Refitting renews the counts and makes the outermost planes hold pixels again. The next
        // Split relies on that to leave neither part empty.
        Shrink(box);
        Shrink(upper);
        return upper;
    }

    RGBQUAD Mean(const SBox& box) const
    {
        std::array<long long, 3> sums{};
        ForEachCell(box, [&](const std::array<int, 3>&, const SHistogramCell& cell) {
            for (int i = 0; i < 3; ++i)
                sums[i] += cell.sums[i];
        });
        // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
        const auto mean = [&](int i) { return static_cast<BYTE>((sums[i] + box.count / 2) / box.count); };
        return {mean(2), mean(1), mean(0), 0};
    }

    std::vector<SHistogramCell> m_cells;
};

/// A palette of at most maxColors entries for the image.
std::vector<RGBQUAD> ChoosePalette(const CRowIteratorBands& image, int maxColors)
{
    const std::unordered_map<int, int> counts = CountColours(image);
    std::vector<RGBQUAD> palette;
    if (static_cast<int>(counts.size()) <= maxColors)
    {
        std::vector<int> keys;
        for (const auto& entry : counts)
            keys.push_back(entry.first);
        // The map has no defined order; sorting gives the same image the same palette each time.
        std::ranges::sort(keys);
        for (int key : keys)
            palette.push_back(EntryOf(key));
        return palette;
    }
    const auto commonest = std::ranges::max_element(counts, [](const auto& a, const auto& b) {
        // Among equally common colours the smallest key wins, so the choice doesn't depend on the
        // map's order either.
        return a.second < b.second || (a.second == b.second && a.first > b.first);
    });
    palette.push_back(EntryOf(commonest->first));
    for (const RGBQUAD& colour : CMedianCut(counts, commonest->first).Colours(maxColors - 1))
        palette.push_back(colour);
    return palette;
}

/// Finds nearest entries, remembering the answers for colours it has seen.
class CNearestEntry
{
public:
    // The key -1 marks an unused slot, as real keys are never negative. Only a span is kept, so
    // the entries must outlive this object.
    explicit CNearestEntry(std::span<const RGBQUAD> palette) : m_palette(palette), m_cache(kHistogramCells, {-1, 0}) {}

    int operator()(int red, int green, int blue)
    {
        const int key = red << 16 | green << 8 | blue;
        // Colours of the same cell share a slot and displace each other. The full key is compared,
        // so a hit is exact and a collision only costs a new search. Channels must be within 0 to
        // 255 to stay inside the cache.
        auto& slot = m_cache[static_cast<size_t>(Cell(red >> kDropBits, green >> kDropBits, blue >> kDropBits))];
        if (slot.first == key)
            return slot.second;
        int best = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < static_cast<int>(m_palette.size()); ++i)
        {
            const int dr = red - m_palette[i].rgbRed;
            const int dg = green - m_palette[i].rgbGreen;
            const int db = blue - m_palette[i].rgbBlue;
            // The strict comparison gives ties and duplicate entries to the lowest index.
            if (const int distance = dr * dr + dg * dg + db * db; distance < bestDistance)
            {
                best = i;
                bestDistance = distance;
            }
        }
        slot = {key, best};
        return best;
    }

private:
    std::span<const RGBQUAD> m_palette;
    /// By the colour's histogram cell: the colour last looked up there, and its entry.
    std::vector<std::pair<int, int>> m_cache;
};

EQPixelFormat PaletteFormat(int bitsPerPixel)
{
    switch (bitsPerPixel)
    {
    case 1:
        return EQPixelFormat::Palette1;
    case 4:
        return EQPixelFormat::Palette4;
    case 8:
        return EQPixelFormat::Palette8;
    default:
        return EQPixelFormat::None;
    }
}

/// The error that each pixel of the row being written and of the row below it still has to take, with a spare
/// pixel at each end so that neighbours outside the image need no test.
struct SErrorRows
{
    explicit SErrorRows(int width) : current(3 * (width + 2)), next(3 * (width + 2)) {}

    // Accepts x from -1 to the width inclusive; -1 and the width are the spare pixels.
    int* At(std::vector<int>& row, int x) { return row.data() + 3 * (x + 1); }
    // Call once after each row. The errors gathered for the row below become current, and the used
    // row is cleared to gather anew.
    void Advance()
    {
        std::swap(current, next);
        std::ranges::fill(next, 0);
    }

    std::vector<int> current;
    std::vector<int> next;
};
} // namespace

CErrorAutoThrow DitherDIB(CStatusControl* status, const CRowIteratorBands& source, CRowIteratorBands& destination,
                          int bitsPerPixel, int maxColors, const RGBQUAD* palette, int paletteCount,
                          EDitherMethod method, bool serpentine, int strengthPercent)
{
    const EQPixelFormat format = PaletteFormat(bitsPerPixel);
    // The format is tested first, so the shift only sees 1, 4 or 8 bits. A palette and its count
    // must be given together or not at all.
    if (format == EQPixelFormat::None || maxColors < 1 || maxColors > (1 << bitsPerPixel) || !source.IsAttached() ||
        (palette == nullptr) != (paletteCount == 0) || paletteCount < 0 || strengthPercent < 0)
        return kTeskBadArgument;

    const std::vector<RGBQUAD> entries =
        palette ? std::vector<RGBQUAD>(palette, palette + std::min(paletteCount, maxColors))
                : ChoosePalette(source, maxColors);
    CNearestEntry nearest(entries);
    // A strength of 0 leaves the errors at zero, which reduces the loop below to a plain nearest
    // lookup.
    const int strength = method == EDitherMethod::ErrorDiffusion ? strengthPercent : 0;
    const int width = source.GetWidth();
    std::vector<SRgba8> pixels(width);
    SErrorRows errors(width);
    return MakeByRows(status, {source.GetRect(), format, entries}, destination, [&](CRowIteratorBands& image, int y) {
        ReadPixels(source, 0, y, pixels);
        BYTE* to = image.GetRow(y);
        // Odd rows run leftwards, and the negative step mirrors the spreading pattern with them.
        const bool leftwards = serpentine && y % 2 == 1;
        const int step = leftwards ? -1 : 1;
        for (int i = 0; i < width; ++i)
        {
            const int x = leftwards ? width - 1 - i : i;
            const SRgba8& pixel = pixels[x];
            int* error = errors.At(errors.current, x);
            // Errors are stored in sixteenths and divided only here, so small shares add up first.
            // The clamp gives CNearestEntry the range it needs.
            const int wanted[3] = {std::clamp(pixel.red + error[0] / 16, 0, 255),
                                   std::clamp(pixel.green + error[1] / 16, 0, 255),
                                   std::clamp(pixel.blue + error[2] / 16, 0, 255)};
            const int index = nearest(wanted[0], wanted[1], wanted[2]);
            SetPackedIndex(to, x, bitsPerPixel, index);
            if (strength == 0)
                continue;
            const RGBQUAD& got = entries[static_cast<size_t>(index)];
            // Measured from the corrected colour, not the source pixel, so that error received
            // from neighbours is passed on.
            const int left[3] = {wanted[0] - got.rgbRed, wanted[1] - got.rgbGreen, wanted[2] - got.rgbBlue};
            // Sixteenths, in the proportions 7 ahead, 3 behind below, 5 below, 1 ahead below.
            int* ahead = errors.At(errors.current, x + step);
            int* belowBehind = errors.At(errors.next, x - step);
            int* below = errors.At(errors.next, x);
            int* belowAhead = errors.At(errors.next, x + step);
            for (int c = 0; c < 3; ++c)
            {
                // An error of 48 at 50 percent gives a spread of 24. The pixel ahead gets 7 * 24 =
                // 168 sixteenths, which is 10 levels if nothing else is added.
                const int spread = left[c] * strength / kFullStrength;
                ahead[c] += 7 * spread;
                belowBehind[c] += 3 * spread;
                below[c] += 5 * spread;
                belowAhead[c] += spread;
            }
        }
        errors.Advance();
    });
}
