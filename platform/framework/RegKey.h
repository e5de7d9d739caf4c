#pragma once

#include "framework/Scope.h"
#include "framework/String.h"

#include <optional>

/// An open registry key. One that could not be opened reads nothing and writes nothing.
class VELA_PLATFORM_API CRegKey
{
public:
    static CRegKey Open(HKEY parent, const wchar_t* path, REGSAM access = KEY_QUERY_VALUE);
    /// Opens the key for reading and writing, making it when it is missing.
    static CRegKey Create(HKEY parent, const wchar_t* path);

    explicit operator bool() const { return m_key != nullptr; }

    /// A value of one to four bytes as a number, whatever its type.
    std::optional<DWORD> ReadNumber(const wchar_t* name) const;
    std::optional<CString> ReadString(const wchar_t* name) const;
    bool WriteNumber(const wchar_t* name, DWORD value) const;
    bool WriteString(const wchar_t* name, const CString& value) const;
    bool DeleteValue(const wchar_t* name) const;

private:
    explicit CRegKey(HKEY key) : m_key(key) {}

    TUniqueHandle<HKEY, ::RegCloseKey> m_key;
};
