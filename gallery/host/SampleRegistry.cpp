/*
 * Maps each section to its own key path under HKEY_CURRENT_USER; reads open that key, while writes
 * go through CRegKey::Create.
 */
#include "gallery/host/SampleRegistry.h"

#include "framework/RegKey.h"

namespace
{
CString KeyOf(const wchar_t* section)
{
    return CString(L"Software\\Keltra\\Sample Editor\\") + section;
}
} // namespace

int CSampleRegistry::GetInt(const wchar_t* section, const wchar_t* name, int fallback)
{
    // The fallback stands in only when ReadNumber yields no value, so a stored zero comes back as
    // zero and not as the fallback.
    return static_cast<int>(CRegKey::Open(HKEY_CURRENT_USER, KeyOf(section)).ReadNumber(name).value_or(fallback));
}

CString CSampleRegistry::GetString(const wchar_t* section, const wchar_t* name, const wchar_t* fallback)
{
    return CRegKey::Open(HKEY_CURRENT_USER, KeyOf(section)).ReadString(name).value_or(fallback);
}

void CSampleRegistry::SetInt(const wchar_t* section, const wchar_t* name, int value)
{
    CRegKey::Create(HKEY_CURRENT_USER, KeyOf(section)).WriteNumber(name, value);
}

void CSampleRegistry::SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value)
{
    CRegKey::Create(HKEY_CURRENT_USER, KeyOf(section)).WriteString(name, value);
}
