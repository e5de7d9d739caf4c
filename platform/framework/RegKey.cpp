#include "framework/RegKey.h"

CRegKey CRegKey::Open(HKEY parent, const wchar_t* path, REGSAM access)
{
    HKEY key = nullptr;
    return CRegKey(::RegOpenKeyEx(parent, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

CRegKey CRegKey::Create(HKEY parent, const wchar_t* path)
{
    HKEY key = nullptr;
    const LSTATUS status = ::RegCreateKeyEx(parent, path, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    return CRegKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::optional<DWORD> CRegKey::ReadNumber(const wchar_t* name) const
{
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status =
        ::RegQueryValueEx(m_key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    return status == ERROR_SUCCESS && size != 0 ? std::optional(value) : std::nullopt;
}

std::optional<CString> CRegKey::ReadString(const wchar_t* name) const
{
    DWORD size = 0;
    if (::RegGetValue(m_key.get(), nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    CString value;
    wchar_t* buffer = value.GetBuffer(static_cast<int>(size / sizeof(wchar_t)));
    if (::RegGetValue(m_key.get(), nullptr, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.ReleaseBuffer();
    return value;
}

bool CRegKey::WriteNumber(const wchar_t* name, DWORD value) const
{
    return ::RegSetValueEx(m_key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
           ERROR_SUCCESS;
}

bool CRegKey::WriteString(const wchar_t* name, const CString& value) const
{
    const DWORD size = (value.GetLength() + 1) * sizeof(wchar_t);
    return ::RegSetValueEx(m_key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()), size) ==
           ERROR_SUCCESS;
}

bool CRegKey::DeleteValue(const wchar_t* name) const
{
    return m_key && ::RegDeleteValue(m_key.get(), name) == ERROR_SUCCESS;
}
