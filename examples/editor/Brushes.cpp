/*
 * Keeps a folder stocked with brush tips and answers searches in it. MakeBrushTips goes through
 * kTips, and for a name that has no file yet DrawTip paints the picture in memory and
 * WriteBitmapFile stores it. CBrushLocations reads the folder anew at each search, so files that
 * the user adds are found too. Both join names straight onto the folder, which must therefore end
 * with a backslash.
 */
#include "Brushes.h"

#include "framework/Scope.h"
#include "gdi/RowIterator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <shlobj.h>

namespace
{
/// A tip's side in pixels: the picker's thumbnails are about as large.
constexpr int kTipSide = 32;
constexpr COLORREF kInk = RGB(0x3B, 0x43, 0x50);
constexpr int kTopLevel = 255;
constexpr int kPercent = 100;
constexpr WORD kBitmapFileType = 0x4D42; // "BM"
constexpr wchar_t kTipExtension[] = L".bmp";

/// A round tip: full ink within the hard part of the radius, fading to none at its edge.
struct STip
{
    const wchar_t* name;
    double radius; ///< pixels
    int hardness;  ///< the share of the radius in full ink, in percent
};

// The name is also the file's name, so it must be valid as one. A radius above 16, half of
// kTipSide, would be cut off at the picture's sides.
constexpr STip kTips[] = {
    {L"Hard round 6", 6, 100},  {L"Hard round 12", 12, 100}, {L"Soft round 8", 8, 30},
    {L"Soft round 14", 14, 30}, {L"Airbrush 15", 15, 0},
};

CRowIterator DrawTip(const STip& tip)
{
    CRowIterator image;
    image.CreateRGB(kTipSide, kTipSide);
    const double centre = kTipSide / 2.0;
    const double hard = tip.radius * tip.hardness / kPercent;
    // In the byte order of a DIB's pixels: blue, green, red.
    const BYTE ink[] = {GetBValue(kInk), GetGValue(kInk), GetRValue(kInk)};
    for (int y = 0; y < kTipSide; ++y)
    {
        BYTE* row = image.GetRow(y);
        for (int x = 0; x < kTipSide; ++x)
        {
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            // For "Soft round 8" the hard part reaches 2.4 pixels, so at distance 5.2 the cover is
            // 2.8 / 5.6 = 0.5 and red becomes 255 - 196 * 0.5 = 157. At hardness 100 the divisor
            // would be 0; the floor of 1.0 prevents that.
            const double cover = distance <= hard
                                     ? 1.0
                                     : std::clamp((tip.radius - distance) / std::max(tip.radius - hard, 1.0), 0.0, 1.0);
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<BYTE>(std::lround(kTopLevel - (kTopLevel - ink[c]) * cover));
        }
    }
    return image;
}

/// A BMP file: the file header, then the picture as a packed DIB.
bool WriteBitmapFile(const CString& path, const CRowIterator& image)
{
    CUniqueGlobal block;
    if (!image.CopyToDIBHandle(block).Succeeded())
        return false;
    const auto* dib = static_cast<const BYTE*>(::GlobalLock(block.get()));
    const auto size = static_cast<DWORD>(::GlobalSize(block.get()));
    const auto& info = *reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    BITMAPFILEHEADER file{};
    file.bfType = kBitmapFileType;
    // The pixels start after both headers and the colour table: 14 + 40 = 54 for a 40-byte header
    // without colours.
    file.bfOffBits = static_cast<DWORD>(sizeof file + info.biSize + info.biClrUsed * sizeof(RGBQUAD));
    file.bfSize = static_cast<DWORD>(sizeof file) + size;
    FILE* out = _wfopen(path, L"wb");
    bool written = out && fwrite(&file, sizeof file, 1, out) == 1 && fwrite(dib, size, 1, out) == 1;
    // Closes the file even after a failed write, and counts a failure to flush the last bytes.
    if (out)
        written = fclose(out) == 0 && written;
    ::GlobalUnlock(block.get());
    return written;
}
} // namespace

CString BrushFolder()
{
    wchar_t local[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local);
    return CString(local) + L"\\Vela examples\\Editor\\Brushes\\";
}

bool MakeBrushTips(const CString& folder)
{
    const int made = ::SHCreateDirectoryExW(nullptr, folder, nullptr);
    if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS)
        return false;
    for (const STip& tip : kTips)
    {
        const CString path = folder + tip.name + kTipExtension;
        // An existing file is neither drawn nor overwritten, whatever it holds.
        if (::GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES && !WriteBitmapFile(path, DrawTip(tip)))
            return false;
    }
    return true;
}

const _SInterfaceEntry* CBrushLocations::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CBrushLocations, IFileLocations>(), {}};
    return table;
}

CErrorAutoThrow CBrushLocations::FindFiles(EFileLocationsType type, const wchar_t* mask, std::vector<SFoundFile>& files,
                                           std::vector<SResourceFolder>& folders)
{
    // Other kinds of file are no error: the lists stay as they came.
    if (type != kBrushFiles)
        return kTeskSuccess;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(m_folder + mask, &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            // A mask such as * also matches subfolders, "." and "..". The found name has no path,
            // so the folder goes before it.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                files.push_back({m_folder + found.cFileName});
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    // The folder is reported even when no file matched.
    SResourceFolder searched;
    searched.folder = m_folder;
    searched.included = true;
    folders.push_back(searched);
    return kTeskSuccess;
}
