/*
 * Maps a resource kind to its key name, title and file location through fixed tables, and
 * implements small helpers for labels, cursors and the open images' category.
 */
#include "resources/collections/ResourceCollection.h"

#include "frame/TeskResourceManager.h"
#include "resources/ResourcesIds.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int kKeyedKinds = 19;
constexpr int kTitledKinds = 20;
constexpr const wchar_t* kMiscKeyName = L"misc";

// The kind is the index, so the order of the entries matters, and the tables must stay in step
// with each other.
constexpr std::array<const wchar_t*, kKeyedKinds> kKeyNames = {
    L"Vexils",   L"Patterns",        L"Textures", L"Gradients",        L"Brushes",    L"Frames",
    L"Shapes",   L"StyledLines",     L"Swatches", L"Selections",       L"Masks",      L"EnvironmentMaps",
    L"BumpMaps", L"DeformationMaps", L"Palettes", L"DisplacementMaps", L"MixerPages", L"Scripts",
    L"Presets",
};

// One entry longer than the other tables: kind 19 has a title, but its key name is "misc" and it
// has no file location.
constexpr std::array<const wchar_t*, kTitledKinds> kTitles = {
    L"Vexils",   L"Patterns",         L"Textures", L"Gradients",         L"Brushes",    L"Frames",
    L"Shapes",   L"Styled Lines",     L"Swatches", L"Selections",        L"Masks",      L"Environment Maps",
    L"BumpMaps", L"Deformation Maps", L"Palettes", L"Displacement Maps", L"MixerPages", L"Scripts",
    L"Presets",  L"FileOpenScripts",
};

constexpr std::array<int, kKeyedKinds> kFileLocationsTypes = {0,  1,  2,  3,  4,  5,  6,  7,  14, 18,
                                                              17, 24, 25, 23, 22, 27, 30, 11, 13};

bool IsBelow(int kind, int count)
{
    return kind >= 0 && kind < count;
}
} // namespace

wchar_t* NewLabel(const CString& text)
{
    auto* copy = new wchar_t[text.GetLength() + 1];
    // The extra character is the terminator. The caller owns the array and must free it with
    // delete[].
    std::copy_n(text.GetString(), text.GetLength() + 1, copy);
    return copy;
}

void VResourceCollection::SetUsesImmediate(bool) {}

bool VResourceCollection::UsesImmediate()
{
    return false;
}

bool CResourceCursor::Next(int& index, int count)
{
    // At the end `index` keeps its value and the cursor stays put: with a count of 2, a cursor at
    // 0 gives 0, then 1, then false.
    if (m_next < 0 || m_next >= count)
        return false;
    index = m_next++;
    return true;
}

const wchar_t* GetResourceKeyName(int kind)
{
    return IsBelow(kind, kKeyedKinds) ? kKeyNames[kind] : kMiscKeyName;
}

const wchar_t* GetResourceTitle(int kind)
{
    return IsBelow(kind, kTitledKinds) ? kTitles[kind] : nullptr;
}

std::optional<EFileLocationsType> GetResourceFileLocationsType(int kind)
{
    if (!IsBelow(kind, kKeyedKinds))
        return std::nullopt;
    return static_cast<EFileLocationsType>(kFileLocationsTypes[kind]);
}

CString GetOpenImageCategory()
{
    return LoadControlsString(IDS_OPEN_IMAGES_CATEGORY);
}
