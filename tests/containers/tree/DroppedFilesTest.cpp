/*
 * Feeds ReadDroppedFiles with hand-made DROPFILES blocks and compares the names it finds. Block
 * lays out the bytes, and Joined flattens the result into one string, where "refused" stands for
 * no result and an empty string for a valid list without names.
 */
#include "containers/tree/DroppedFiles.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
/// A DROPFILES header, then the list as given.
template <class Character>
std::vector<BYTE> Block(const std::basic_string<Character>& list, DWORD listStart = sizeof(DROPFILES))
{
    DROPFILES header{};
    // Only the header's offset changes with listStart; the list itself always follows the header,
    // so 4 or 4096 points away from it.
    header.pFiles = listStart;
    header.fWide = sizeof(Character) == sizeof(wchar_t);
    std::vector<BYTE> block(sizeof header + list.size() * sizeof(Character));
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + sizeof header, list.data(), list.size() * sizeof(Character));
    return block;
}

std::string Joined(const std::optional<std::vector<CString>>& names)
{
    if (!names)
        return "refused";
    std::string joined;
    for (const CString& name : *names)
    {
        // The cast to char is enough for the ASCII names in the table.
        for (const wchar_t character : std::wstring(name.GetString()))
            joined += static_cast<char>(character);
        joined += ";";
    }
    return joined;
}

TEST(DroppedFilesTest, NamesAreReadOnlyWithinTheBlock)
{
    using namespace std::string_literals;
    // The s suffix keeps embedded zeros and adds none at the end, so L"C:\\a\0C:\\b"s leaves its
    // second name without a closing zero, and that name is dropped.
    const struct
    {
        const char* name;
        std::vector<BYTE> block;
        const char* names;
    } cases[] = {
        {"wide", Block(L"C:\\a.png\0C:\\b.png\0\0"s), "C:\\a.png;C:\\b.png;"},
        {"ANSI", Block("C:\\a.png\0D:\\c\0\0"s), "C:\\a.png;D:\\c;"},
        {"no names", Block(L"\0"s), ""},
        {"a list without its empty name", Block(L"C:\\a\0C:\\b\0"s), "C:\\a;C:\\b;"},
        {"a name cut short by the end", Block(L"C:\\a\0C:\\b"s), "C:\\a;"},
        {"an odd byte at the end of a wide list",
         [] {
             std::vector<BYTE> block = Block(L"C:\\a\0"s);
             // Half a wide character: 10 bytes of list become 11, and the last one is ignored.
             block.push_back('x');
             return block;
         }(),
         "C:\\a;"},
        {"a list that starts past the end", Block(L"C:\\a\0\0"s, 4096), "refused"},
        {"a list that starts inside the header", Block(L"C:\\a\0\0"s, 4), "refused"},
        {"a list that starts at the end", Block(""s), ""},
        {"too short for the header", std::vector<BYTE>(sizeof(DROPFILES) - 1), "refused"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Joined(ReadDroppedFiles(c.block)), c.names);
    }
}
} // namespace
