#include "framework/String.h"

#include "framework/Module.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

namespace
{
int ToIndex(size_t position)
{
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

/// Strings are stored sixteen to a resource.
const wchar_t* StringBlockOf(UINT id)
{
    return MAKEINTRESOURCE(id / 16 + 1);
}
} // namespace

CString::CString(const wchar_t* text) : m_text(text ? text : L"") {}

CString CString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first, int count) const
{
    return CString(View().substr(std::clamp(first, 0, GetLength()), std::max(count, 0)));
}

int CString::Find(wchar_t character, int start) const
{
    return ToIndex(m_text.find(character, start));
}

int CString::Find(const wchar_t* text, int start) const
{
    return ToIndex(m_text.find(text, start));
}

int CString::FindOneOf(const wchar_t* characters) const
{
    return ToIndex(m_text.find_first_of(characters));
}

int CString::ReverseFind(wchar_t character) const
{
    return ToIndex(m_text.rfind(character));
}

int CString::Compare(const wchar_t* other) const
{
    return std::wcscmp(GetString(), other ? other : L"");
}

int CString::CompareNoCase(const wchar_t* other) const
{
    return ::CompareStringOrdinal(GetString(), -1, other ? other : L"", -1, /*ignoreCase=*/TRUE) - CSTR_EQUAL;
}

CString& CString::MakeUpper()
{
    ::CharUpperBuff(m_text.data(), GetLength());
    return *this;
}

CString& CString::MakeLower()
{
    ::CharLowerBuff(m_text.data(), GetLength());
    return *this;
}

CString& CString::TrimLeft(const wchar_t* characters)
{
    m_text.erase(0, m_text.find_first_not_of(characters));
    return *this;
}

CString& CString::TrimRight(const wchar_t* characters)
{
    m_text.erase(m_text.find_last_not_of(characters) + 1);
    return *this;
}

int CString::Replace(const wchar_t* from, const wchar_t* to)
{
    const CString old(from), replacement(to);
    if (old.IsEmpty())
        return 0;
    int count = 0;
    for (int at = Find(old); at >= 0; at = Find(old, at + replacement.GetLength()), ++count)
        m_text.replace(at, old.GetLength(), replacement.m_text);
    return count;
}

wchar_t* CString::GetBuffer(int length)
{
    m_text.resize(std::max(length, GetLength()));
    return m_text.data();
}

void CString::ReleaseBuffer(int length)
{
    m_text.resize(length < 0 ? ::wcsnlen(m_text.data(), m_text.size()) : length);
}

bool CString::LoadString(UINT id)
{
    // Several modules may have the string's block, and only one of them the string.
    for (HINSTANCE module : AfxGetResourceChain())
    {
        if (::FindResource(module, StringBlockOf(id), RT_STRING) && LoadString(module, id))
            return true;
    }
    Empty();
    return false;
}

bool CString::LoadString(HINSTANCE module, UINT id)
{
    const wchar_t* stored = L"";
    const int length = ::LoadString(module, id, reinterpret_cast<wchar_t*>(&stored), 0);
    m_text.assign(stored, length);
    return length > 0;
}

CString CString::FromResource(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString CString::FromUtf8(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    CString wide;
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.GetBuffer(length), length);
    return wide;
}

std::string CString::ToUtf8() const
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, GetString(), GetLength(), nullptr, 0, nullptr, nullptr);
    std::string narrow(size, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, GetString(), GetLength(), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

CString& CString::operator+=(const CString& tail)
{
    m_text += tail.m_text;
    return *this;
}

CString& CString::operator+=(wchar_t tail)
{
    m_text += tail;
    return *this;
}

CString CString::Print(const wchar_t* format, ...)
{
    va_list measured, printed;
    va_start(measured, format);
    va_copy(printed, measured);
    const int length = std::max(::_vscwprintf(format, measured), 0);
    CString text;
    ::_vsnwprintf(text.GetBuffer(length), length, format, printed);
    va_end(printed);
    va_end(measured);
    return text;
}
