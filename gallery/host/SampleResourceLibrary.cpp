/*
 * Builds a small set of resource files on disk and puts caches over it. The constructor works in a
 * fixed order: empty the root, create the folders, write texts and drawn bitmaps, refresh one
 * cache for each folder, then hand three caches to the material library. Files must be written
 * before the refresh, since a cache lists its folder only then. The kFolders table drives folder
 * creation, the caches and Folder(), and the destructor deletes the whole tree.
 */
#include "gallery/host/SampleResourceLibrary.h"

#include "gdi/Pixels.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string_view>

namespace
{
// Each pattern below repeats after a divisor of 32 pixels in both directions, so copies laid side
// by side join without a seam. A new side should remain a multiple of 16, and of any longer
// period.
constexpr int kPatternSide = 32;
constexpr int kTextureSide = 48;
constexpr int kOpenImageSide = 40;
constexpr int kOpaque = 255;
/// Each library has a folder of its own.
int g_libraries = 0;

struct SKindFolder
{
    EResourceTypes kind;
    const wchar_t* folder;
    ECachedKind cached;
};
// A kind without a row here gets no cache, so Cache() throws std::out_of_range for it, and
// Folder() answers with the root. The folder name also serves as the default category of its
// files.
constexpr SKindFolder kFolders[] = {
    {kResourceBrushes, L"Brushes", ECachedKind::Plain},
    {kResourceGradients, L"Gradients", ECachedKind::Plain},
    {kResourcePatterns, L"Patterns", ECachedKind::Plain},
    {kResourceTextures, L"Textures", ECachedKind::Plain},
    {kResourceSwatches, L"Swatches", ECachedKind::Plain},
    {kResourceStyledLines, L"Styled Lines", ECachedKind::StyledLines},
    {kResourceShapes, L"Shapes", ECachedKind::PresetShapes},
    {kResourcePresets, L"Presets", ECachedKind::Plain},
};

struct STextFile
{
    const wchar_t* name;
    std::string_view text;
};

// Torn.grad is the damaged one: its line has words where the others have six hexadecimal digits.
constexpr STextFile kGradients[] = {
    {L"Sunset.grad", "colour 0 2F3A8F\ncolour 45 D0487A\ncolour 100 FFC94D\n"},
    {L"Ocean.grad", "colour 0 0B3D5C\ncolour 60 2F6FD0\ncolour 100 BDE7F5\n"},
    {L"Forest.grad", "colour 0 1E4D2B\ncolour 100 9BD27A\n"},
    {L"Fire.grad", "colour 0 7A0A00\ncolour 35 E0401A\ncolour 70 FFB020\ncolour 100 FFF3B0\n"},
    {L"Greys.grad", "colour 0 000000\ncolour 100 FFFFFF\n"},
    {L"Rainbow.grad", "colour 0 E02020\ncolour 20 F0A020\ncolour 40 E8E030\ncolour 60 30B040\ncolour 80 2F6FD0\n"
                      "colour 100 8040C0\n"},
    {L"Fade.grad", "colour 0 2F6FD0\ncolour 100 2F6FD0\nopacity 0 255\nopacity 100 0\n"},
    {L"Torn.grad", "colour 0 not a colour\n"},
};

// Damaged.line gives one number after the end's name where the others give two.
constexpr STextFile kStyledLines[] = {
    {L"Arrow.line", "end Arrow 2 2\n"},
    {L"Dashed.line", "dashes 8 3\n"},
    {L"Ball Ends.line", "start Ball 1.5 1.5\nend Ball 1.5 1.5\n"},
    {L"Diamonds.line", "separate yes\nstart Diamond 1.5 1.5\nend Diamond 1.5 1.5\nsecond-start Diamond 1 1\n"
                       "dashes 14 6\n"},
    {L"Drafting.line", "start CadArrow 2 2\nend CadCurvedTipArrow 2 2\n"},
    {L"Garden.line", "start Lilly 2 2\nend FluerDelis 2 2\n"},
    {L"Ring and Tulip.line", "start Tulip 2 2\nend RingBaseArrow 2 2\n"},
    {L"Football.line", "start Football 1.5 1.5\nend Pineapple 1.5 1.5\ndashes 20 4\n"},
    {L"Swallowtail.line", "start Square 2 2\nend XR71Arrow 2 2\n"},
    {L"Damaged.line", "start Arrow 2\n"},
};

// Folder, then file name. The folder must be spelled as in kFolders, because WriteText creates no
// folders.
constexpr const wchar_t* kPlainFiles[][2] = {
    {L"Brushes", L"Chalk.brush"},    {L"Brushes", L"Ink Pen.brush"},   {L"Brushes", L"Soft Round.brush"},
    {L"Swatches", L"Autumn.swatch"}, {L"Swatches", L"Pastels.swatch"}, {L"Shapes", L"Heart.shape"},
    {L"Shapes", L"Star.shape"},      {L"Shapes", L"Arrow.shape"},      {L"Presets", L"Default.preset"},
    {L"Presets", L"Strong.preset"},  {L"Presets", L"Subtle.preset"},
};

// Fills SRgba8 blue first, then green, red and alpha; Grain keeps the same order.
SRgba8 Colour(COLORREF colour)
{
    return {GetBValue(colour), GetGValue(colour), GetRValue(colour), kOpaque};
}

/// A picture whose pixels a function of x and y gives.
template <class PixelAt>
CRowIterator Draw(int side, PixelAt pixelAt)
{
    CRowIterator picture;
    picture.CreateRGB(side, side);
    // One buffer serves all rows: each is filled from left to right and written before the next
    // overwrites it.
    std::vector<SRgba8> row(side);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
            row[x] = pixelAt(x, y);
        WritePixels(picture, 0, y, row);
    }
    return picture;
}

CRowIterator Bricks()
{
    return Draw(kPatternSide, [](int x, int y) {
        constexpr int kCourse = 8, kBrick = 16;
        // Odd courses move by half a brick: in row 1 the upright joints are at x = 0 and 16, in
        // row 9 at x = 8 and 24.
        const int shift = (y / kCourse) % 2 ? kBrick / 2 : 0;
        const bool mortar = y % kCourse == 0 || (x + shift) % kBrick == 0;
        return Colour(mortar ? RGB(220, 214, 200) : RGB(168, 64, 44));
    });
}

CRowIterator Checks()
{
    return Draw(kPatternSide,
                [](int x, int y) { return Colour((x / 8 + y / 8) % 2 ? RGB(47, 111, 208) : RGB(220, 233, 251)); });
}

CRowIterator Dots()
{
    return Draw(kPatternSide, [](int x, int y) {
        // The centre, 7.5, lies between pixels 7 and 8, which keeps the dot symmetric. Along its
        // middle rows x = 3 is inside (20.25 + 0.25 < 25) and x = 2 outside (30.25 + 0.25), so a
        // dot is ten pixels wide.
        const double dx = x % 16 - 7.5, dy = y % 16 - 7.5;
        return Colour(dx * dx + dy * dy < 25 ? RGB(224, 150, 40) : RGB(255, 247, 230));
    });
}

CRowIterator Stripes()
{
    // Pixels with the same x + y share a colour, which makes the stripes diagonal: 6 dark steps,
    // then 10 light ones.
    return Draw(kPatternSide,
                [](int x, int y) { return Colour((x + y) % 16 < 6 ? RGB(59, 67, 80) : RGB(245, 245, 245)); });
}

CRowIterator Waves()
{
    return Draw(kPatternSide, [](int x, int y) {
        // One full sine wave spans the picture's width, so the left and right edges meet.
        const double crest = 4 * std::sin(x * 2 * std::numbers::pi / kPatternSide);
        // Adding the side keeps the sum positive, so that the cast rounds down and the remainder
        // is not negative: y = 0 with crest -4 gives 28, and 28 % 8 = 4, a light pixel.
        return Colour(static_cast<int>(y + crest + kPatternSide) % 8 < 3 ? RGB(40, 120, 160) : RGB(200, 232, 240));
    });
}

/// Noise around a colour, the same at every start.
CRowIterator Grain(COLORREF base, int spread, unsigned seed, bool fibres)
{
    std::minstd_rand random(seed);
    std::vector<int> noise(kTextureSide * kTextureSide);
    // Gives values from -spread to +spread: a spread of 30 takes the remainder by 61, 0 to 60, and
    // subtracts 30.
    for (int& value : noise)
        value = static_cast<int>(random() % (2 * spread + 1)) - spread;
    return Draw(kTextureSide, [&](int x, int y) {
        // Fibres average each value with its two right-hand neighbours, which smears the noise
        // sideways. The column wraps within the row, so x = 47 uses columns 47, 0 and 1.
        int offset = noise[y * kTextureSide + x];
        if (fibres)
            offset = (offset + noise[y * kTextureSide + (x + 1) % kTextureSide] +
                      noise[y * kTextureSide + (x + 2) % kTextureSide]) /
                     3;
        // One offset for all three channels changes brightness rather than hue, until a channel is
        // clamped. Without the clamp 236 + 24 = 260 would wrap to 4 in a BYTE.
        const auto channel = [offset](int value) { return static_cast<BYTE>(std::clamp(value + offset, 0, 255)); };
        return SRgba8{channel(GetBValue(base)), channel(GetGValue(base)), channel(GetRValue(base)), kOpaque};
    });
}

CRowIterator Canvas()
{
    return Draw(kTextureSide, [](int x, int y) {
        const BYTE level = static_cast<BYTE>(x % 4 == 0 || y % 4 == 0 ? 170 : 215);
        return SRgba8{level, level, level, kOpaque};
    });
}

CString LocalFolder()
{
    wchar_t path[MAX_PATH];
    // The call returns 0 when the variable is not set, and the size it needs when the buffer is
    // too small; both lead to the temporary folder.
    const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        return path;
    ::GetTempPathW(MAX_PATH, path);
    return path;
}

void WriteText(const CString& path, std::string_view text)
{
    // Binary mode keeps "\n" as one byte. The temporary stream closes at the end of the statement,
    // so the file is complete before a cache looks for it. A file that cannot be opened is passed
    // over silently.
    std::ofstream(std::filesystem::path(path.GetString()), std::ios::binary) << text;
}
} // namespace

// The process id and a counter make the root unique among running libraries: the second one in
// process 1234 uses "Resources 1234-2\".
CSampleResourceLibrary::CSampleResourceLibrary()
    : m_root(LocalFolder() +
             CString::Formatted(L"\\VelaGallery\\Resources %lu-%d\\", ::GetCurrentProcessId(), ++g_libraries))
{
    std::error_code ignored;
    // Clears what an earlier process with the same id may have left, which the caches would
    // otherwise list too.
    std::filesystem::remove_all(std::filesystem::path(m_root.GetString()), ignored);
    for (const SKindFolder& kind : kFolders)
        std::filesystem::create_directories(std::filesystem::path(Folder(kind.kind).GetString()));

    for (const STextFile& file : kGradients)
        WriteText(Folder(kResourceGradients) + file.name, file.text);
    for (const STextFile& file : kStyledLines)
        WriteText(Folder(kResourceStyledLines) + file.name, file.text);
    // One text serves for all of these, since their caches use only the path.
    for (const auto& [folder, name] : kPlainFiles)
        WriteText(m_root + folder + L"\\" + name, "resource");
    const std::pair<const wchar_t*, CRowIterator> patterns[] = {
        {L"Bricks", Bricks()}, {L"Checks", Checks()}, {L"Dots", Dots()}, {L"Stripes", Stripes()}, {L"Waves", Waves()}};
    for (const auto& [name, picture] : patterns)
        WriteBitmapFile(Folder(kResourcePatterns) + name + L".bmp", picture).Ignore();
    const std::pair<const wchar_t*, CRowIterator> textures[] = {{L"Sand", Grain(RGB(214, 190, 140), 30, 7, false)},
                                                                {L"Paper", Grain(RGB(236, 232, 222), 24, 11, true)},
                                                                {L"Canvas", Canvas()}};
    for (const auto& [name, picture] : textures)
        WriteBitmapFile(Folder(kResourceTextures) + name + L".bmp", picture).Ignore();
    for (const EResourceTypes kind : {kResourcePatterns, kResourceTextures})
        WriteText(Folder(kind) + L"Damaged.bmp", "not a picture");

    for (const SKindFolder& kind : kFolders)
    {
        auto cache = std::make_unique<CSampleResourceCache>();
        cache->AddFolder(Folder(kind.kind), kind.folder, kind.cached);
        cache->Refresh(nullptr).Ignore();
        // The map owns each cache through a pointer, so the addresses given to the material
        // library below stay valid until this library ends.
        m_caches[kind.kind] = std::move(cache);
    }
    CSampleMaterialLibrary& materials = m_context->library;
    materials.SetCache(EGraphicKind::Gradient, &Cache(kResourceGradients));
    materials.SetCache(EGraphicKind::Pattern, &Cache(kResourcePatterns));
    materials.SetCache(EGraphicKind::Texture, &Cache(kResourceTextures));
    materials.AddOpenImage(L"Untitled 1", Grain(RGB(120, 160, 200), 60, 3, false));
    // Rows 0 to 19 are one blue; below, the blue channel rises with x from 150 to 189, well within
    // a byte.
    materials.AddOpenImage(L"Holiday", Draw(kOpenImageSide, [](int x, int y) {
                               return Colour(y < kOpenImageSide / 2 ? RGB(120, 180, 240) : RGB(230, 210, 150 + x));
                           }));
}

CSampleResourceLibrary::~CSampleResourceLibrary()
{
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor; files still in use may stay behind.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(m_root.GetString()), ignored);
}

// Needs only m_root and the table, so the constructor can call it before any cache exists.
CString CSampleResourceLibrary::Folder(EResourceTypes kind) const
{
    for (const SKindFolder& own : kFolders)
        if (own.kind == kind)
            return m_root + own.folder + L"\\";
    return m_root;
}
