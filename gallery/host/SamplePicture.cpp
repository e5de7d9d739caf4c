// The scene is a function from a place to a colour. Lengths are in picture heights: x runs right from the middle and
// y down from the top. The numbers were chosen by eye.
#include "gallery/host/SamplePicture.h"

#include "gdi/Convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
struct SColour
{
    float red, green, blue;
};

struct SRidge
{
    float foot;      ///< its y where it is lowest
    float height;    ///< of its peaks
    float peaks;     ///< how many lie in a unit of length
    float treeWidth; ///< 0 for bare rock
    SColour shade;
    SColour lit;
};

constexpr float kSunX = 0.24f;
constexpr float kSunY = 0.345f;
constexpr float kSunRadius = 0.036f;
constexpr float kShoreY = 0.64f;
constexpr SColour kHaze{250, 196, 160};
constexpr SColour kSunlight{255, 226, 150};
// The sky from the top down, its clouds and the sun.
constexpr SColour kZenith{30, 82, 170};
constexpr SColour kUpperSky{128, 176, 224};
constexpr SColour kDusk{255, 178, 120};
constexpr SColour kLitCloud{255, 232, 208};
constexpr SColour kShadedCloud{196, 140, 160};
constexpr SColour kSunGlow{255, 248, 214};
constexpr SColour kSunDisc{255, 255, 246};
// The lake and the meadow.
constexpr SColour kDeepWater{16, 74, 116};
constexpr SColour kGlitter{255, 236, 176};
constexpr SColour kShadedGrass{14, 48, 18};
constexpr SColour kLitGrass{150, 178, 54};
/// From the furthest to the nearest.
constexpr std::array kRidges{SRidge{0.53f, 0.34f, 2.3f, 0, {104, 106, 164}, {226, 168, 176}},
                             SRidge{0.59f, 0.24f, 1.9f, 0, {58, 76, 128}, {132, 116, 150}},
                             SRidge{0.63f, 0.15f, 1.4f, 0.006f, {30, 66, 90}, {58, 98, 104}},
                             SRidge{0.645f, 0.07f, 1.1f, 0.013f, {10, 34, 36}, {40, 78, 48}}};

/// Beyond this the scene is painted smaller and enlarged, which keeps a 24-megapixel picture quick.
constexpr double kMostPaintedPixels = 1.5e6;

SColour Mix(SColour from, SColour to, float share)
{
    share = std::clamp(share, 0.0f, 1.0f);
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share};
}

/// Quicker than std::floor, which the baseline processor has no instruction for.
int Floor(float value)
{
    const int whole = static_cast<int>(value);
    return whole - (value < whole);
}

/// From 0 to 1, unrelated from cell to cell.
float Random(unsigned x, unsigned y)
{
    unsigned bits = x * 0x9E3779B1 + y * 0x7F4A7C15 + 0x51ED270B;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
    return static_cast<int>((bits ^ bits >> 13) * 0x297A2D39 >> 16) / 65535.0f;
}

/// From 0 to 1, changing smoothly over a unit.
float Noise(float x, float y)
{
    const auto ease = [](float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); };
    const int column = Floor(x);
    const int row = Floor(y);
    return ease(ease(Random(column, row), Random(column + 1, row), x - column),
                ease(Random(column, row + 1), Random(column + 1, row + 1), x - column), y - row);
}

/// Noise with finer and finer detail on top.
float Rough(float x, float y, int octaves)
{
    float sum = 0;
    float weight = 0.5f;
    for (int i = 0; i < octaves; ++i, weight /= 2)
    {
        sum += weight * Noise(x, y);
        x = x * 2.1f + 5;
        y = y * 2.1f + 3;
    }
    return sum + weight;
}

float Skyline(const SRidge& ridge, float x)
{
    // The land dips under the sun.
    const float valley = 1 - 0.62f / (1 + 14 * (x - kSunX) * (x - kSunX));
    const float y =
        ridge.foot - ridge.height * valley * (1.5f * Rough(x * ridge.peaks * 2, ridge.foot * 97, 7) - 0.15f);
    if (ridge.treeWidth == 0)
        return y;
    const float along = x / ridge.treeWidth;
    const int tree = Floor(along);
    const float spire = 1 - std::abs(2 * (along - tree) - 1);
    return y - ridge.treeWidth * spire * (0.6f + 1.8f * Random(tree, 1));
}

/// One upright line of the scene, with the outlines that cross it.
class CSceneColumn
{
public:
    CSceneColumn(float x, float pixel) : m_x(x), m_pixel(pixel)
    {
        std::ranges::transform(kRidges, m_skylines.begin(), [x](const SRidge& ridge) { return Skyline(ridge, x); });
        m_meadowTop = 0.9f + 0.085f * std::tanh(2.2f * x + 0.2f) - 0.03f * Noise(x * 5, 8) - 0.02f * Noise(x * 260, 2);
    }

    SColour At(float y) const
    {
        if (y < kShoreY)
            return Land(y);
        const float meadow = Inside(y - m_meadowTop);
        return meadow <= 0 ? Lake(y) : meadow >= 1 ? Meadow(y) : Mix(Lake(y), Meadow(y), meadow);
    }

private:
    /// How much of a pixel this far inside an edge is covered.
    float Inside(float depth) const { return depth / m_pixel + 0.5f; }
    float SquaredDistanceFromSun(float y) const { return (m_x - kSunX) * (m_x - kSunX) + (y - kSunY) * (y - kSunY); }

    SColour Sky(float y) const
    {
        const float fromSun = SquaredDistanceFromSun(y);
        SColour colour = Mix(Mix(kZenith, kUpperSky, y / 0.26f), kDusk, (y - 0.16f) / 0.28f);
        colour = Mix(colour, kSunlight, 1 / (1 + 45 * fromSun));

        const float nearness = 1 / (0.62f - y);
        const float cloud = Rough(m_x * nearness * 1.5f + 11, nearness * 4.5f, 5);
        const SColour cloudColour = Mix(kLitCloud, kShadedCloud, (cloud - 0.58f) * 5);
        colour = Mix(colour, cloudColour, std::min((cloud - 0.52f) * 5, 0.9f) * std::min(1.0f, (0.42f - y) * 6));

        colour = Mix(colour, kSunGlow, 1.2f / (1 + 420 * fromSun));
        return Mix(colour, kSunDisc, Inside(kSunRadius - std::sqrt(fromSun)));
    }

    SColour Slope(int index, float y) const
    {
        const SRidge& ridge = kRidges[index];
        const float depth = y - m_skylines[index];
        const float texture = ridge.treeWidth > 0
                                  ? Rough(m_x * 2 / ridge.treeWidth, y / ridge.treeWidth, 2)
                                  : Rough(m_x * 26 + 2.5f * Noise(m_x * 9, y * 14), y * 15 + index, 4) - depth;
        const SColour rock = Mix(ridge.shade, ridge.lit, (texture - 0.4f) * 2.6f);
        const SColour misty = Mix(rock, kHaze, std::min(depth * 3.2f, 0.6f) / (1 + index * index * 0.5f));
        return Mix(misty, kSunlight, 0.7f / (1 + 70 * SquaredDistanceFromSun(y)));
    }

    /// What lies above the shore, leaving out the ridges nearer than the given one.
    SColour Land(float y, int nearest = kRidges.size() - 1) const
    {
        for (int index = nearest; index >= 0; --index)
        {
            const float cover = Inside(y - m_skylines[index]);
            if (cover > 0)
                return cover >= 1 ? Slope(index, y) : Mix(Land(y, index - 1), Slope(index, y), cover);
        }
        return Sky(y);
    }

    SColour Lake(float y) const
    {
        const float out = y - kShoreY;
        const float nearness = 1 / (out + 0.09f);
        const float ripple = Rough(m_x * nearness * 3, nearness * 26, 2) - 0.5f;
        const SColour mirrored = Land(std::max(0.0f, kShoreY - out * 1.25f + ripple * (0.012f + out * 0.3f)));
        const SColour water = Mix(mirrored, kDeepWater, 0.22f + out * 1.1f);
        const float beside = (m_x - kSunX) / (0.02f + out * 0.22f);
        return Mix(water, kGlitter, (ripple * 3 + 0.3f) * std::min(1.0f, out * 9) / (1 + beside * beside));
    }

    SColour Meadow(float y) const
    {
        const float depth = y - m_meadowTop;
        const float blades = Noise(m_x * 300 + 5 * Noise(m_x * 30, y * 30), y * 36);
        const SColour grass = Mix(kShadedGrass, kLitGrass, blades * 0.55f + Noise(m_x * 9, y * 22) * 0.5f - depth * 2);

        // A flower may grow somewhere in each cell of a grid.
        constexpr float kCell = 0.022f;
        constexpr SColour kPetals[] = {{232, 48, 40}, {255, 210, 56}, {250, 246, 236}, {226, 60, 44}, {176, 104, 224}};
        const int column = Floor(m_x / kCell);
        const int row = Floor(y / kCell);
        const auto kind = static_cast<size_t>(Random(column, row) * 11);
        if (kind >= std::size(kPetals) || depth < kCell)
            return grass;
        const float dx = m_x - (column + 0.25f + 0.5f * Random(row, column)) * kCell;
        const float dy = (y - (row + 0.2f + 0.6f * Random(column + 7, row)) * kCell) * 1.3f;
        const float radius = kCell * (0.08f + std::min(depth, 0.16f) * blades);
        return Mix(grass, kPetals[kind], Inside(radius - std::sqrt(dx * dx + dy * dy)));
    }

    float m_x;
    float m_pixel;
    std::array<float, kRidges.size()> m_skylines;
    float m_meadowTop;
};

void Paint(CRowIterator& picture)
{
    const float pixel = 1.0f / picture.GetHeight();
    std::vector<CSceneColumn> columns;
    for (int x = 0; x < picture.GetWidth(); ++x)
        columns.emplace_back((x + 0.5f - picture.GetWidth() / 2.0f) * pixel, pixel);

    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        const CRowLock row(picture, y);
        BYTE* to = row.BytePtr();
        for (const CSceneColumn& column : columns)
        {
            const SColour colour = column.At((y + 0.5f) * pixel);
            *to++ = static_cast<BYTE>(colour.blue);
            *to++ = static_cast<BYTE>(colour.green);
            *to++ = static_cast<BYTE>(colour.red);
        }
    }
}

/// Gives every pixel detail of its own, as a sensor would, which also keeps a histogram smooth.
void AddGrain(CRowIterator& picture)
{
    constexpr int kStrength = 7;
    constexpr int kStarts = 4096;
    const int length = picture.GetBytesPerRow();
    std::vector<int> grain(length + kStarts);
    for (size_t i = 0; i < grain.size(); ++i)
        grain[i] = static_cast<int>(Random(i, 0) * kStrength) - kStrength / 2;

    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        const CRowLock row(picture, y);
        BYTE* sample = row.BytePtr();
        const int* offset = &grain[static_cast<int>(Random(0, y) * (kStarts - 1))];
        for (int i = 0; i < length; ++i)
            sample[i] = std::clamp(sample[i] + offset[i], 0, UCHAR_MAX);
    }
}
} // namespace

CRowIterator MakeSamplePicture(int width, int height)
{
    const double scale = std::min(1.0, std::sqrt(kMostPaintedPixels / std::max(1.0, 1.0 * width * height)));
    CRowIterator picture;
    picture.CreateRGB(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
    Paint(picture);
    if (scale < 1)
        LinearResample(nullptr, picture, picture, width, height);
    AddGrain(picture);
    return picture;
}
