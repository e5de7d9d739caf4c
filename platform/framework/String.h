#pragma once

#include "framework/Api.h"

#include <compare>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

/// What a value becomes as an argument of a printf-style format: a CString is its characters.
template <class T>
auto AsFormatArgument(const T& value)
{
    if constexpr (std::is_same_v<T, CString>)
        return value.GetString();
    else
    {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "a format takes numbers, pointers and CStrings");
        return value;
    }
}

/// A wide string. Indices and counts beyond its ends are clamped, and a null pointer counts as empty.
class VELA_PLATFORM_API CString
{
public:
    CString() = default;
    // Not inline: GCC cannot work out a wide literal's length, and would warn of copying past the end of L"".
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length) : m_text(text, length) {}
    explicit CString(wchar_t character, int count = 1) : m_text(count, character) {}
    explicit CString(std::wstring_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return GetString(); }
    std::wstring_view View() const { return m_text; }
    wchar_t operator[](int index) const { return m_text[index]; }

    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    CString Mid(int first, int count = INT_MAX) const;
    /// The searches return an index, or -1.
    int Find(wchar_t character, int start = 0) const;
    int Find(const wchar_t* text, int start = 0) const;
    int FindOneOf(const wchar_t* characters) const;
    int ReverseFind(wchar_t character) const;
    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& TrimLeft(const wchar_t* characters = kWhiteSpace);
    CString& TrimRight(const wchar_t* characters = kWhiteSpace);
    CString& Trim(const wchar_t* characters = kWhiteSpace) { return TrimRight(characters).TrimLeft(characters); }
    /// Returns the number of replacements.
    int Replace(const wchar_t* from, const wchar_t* to);

    /// Room for `length` characters and a terminator, for a system call to fill. End with ReleaseBuffer.
    wchar_t* GetBuffer(int length);
    /// A negative length cuts the string at its terminator.
    void ReleaseBuffer(int length = -1);

    /// Searches the resource chain. A missing string leaves this one empty.
    bool LoadString(UINT id);
    bool LoadString(HINSTANCE module, UINT id);

    /// As in Windows' wide printf: %s is a wide string and halves round away from zero.
    template <class... Args>
    void Format(const wchar_t* format, const Args&... args)
    {
        *this = Print(format, AsFormatArgument(args)...);
    }
    template <class... Args>
    void Format(UINT formatId, const Args&... args)
    {
        Format(FromResource(formatId), args...);
    }
    template <class... Args>
    [[nodiscard]] static CString Formatted(const wchar_t* format, const Args&... args)
    {
        return Print(format, AsFormatArgument(args)...);
    }
    [[nodiscard]] static CString FromResource(UINT id);
    [[nodiscard]] static CString FromUtf8(std::string_view text);
    std::string ToUtf8() const;

    CString& operator+=(const CString& tail);
    CString& operator+=(wchar_t tail);

    friend CString operator+(CString head, const CString& tail) { return head += tail; }
    friend CString operator+(CString head, const wchar_t* tail) { return head += tail; }
    friend CString operator+(const wchar_t* head, const CString& tail) { return CString(head) += tail; }
    friend CString operator+(CString head, wchar_t tail) { return head += tail; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

private:
    static constexpr const wchar_t* kWhiteSpace = L" \t\r\n";

    static CString Print(const wchar_t* format, ...);

    std::wstring m_text;
};
