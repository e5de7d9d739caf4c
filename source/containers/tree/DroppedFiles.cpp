#include "containers/tree/DroppedFiles.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
/// The names of a list of characters of one width, each ended by a NUL, up to an empty one or the end.
template <class Character>
std::vector<std::basic_string<Character>> SplitNames(std::span<const BYTE> list)
{
    std::vector<std::basic_string<Character>> names;
    const size_t count = list.size() / sizeof(Character);
    std::basic_string<Character> characters(count, Character{});
    std::memcpy(characters.data(), list.data(), count * sizeof(Character)); // the block need not be aligned
    for (size_t start = 0; start < count;)
    {
        const size_t end = characters.find(Character{}, start);
        if (end == std::basic_string<Character>::npos || end == start)
            break; // cut short by the block's end, or the empty name
        names.push_back(characters.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

CString Widened(const std::string& name)
{
    const int length = ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(), length);
    return wide.c_str();
}
} // namespace

std::optional<std::vector<CString>> ReadDroppedFiles(std::span<const BYTE> block)
{
    DROPFILES header;
    if (block.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, block.data(), sizeof header);
    if (header.pFiles < sizeof header || header.pFiles > block.size())
        return std::nullopt;

    const std::span<const BYTE> list = block.subspan(header.pFiles);
    std::vector<CString> names;
    if (header.fWide)
    {
        for (const std::wstring& name : SplitNames<wchar_t>(list))
            names.emplace_back(name.c_str());
    }
    else
    {
        for (const std::string& name : SplitNames<char>(list))
            names.push_back(Widened(name));
    }
    return names;
}
