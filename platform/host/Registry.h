#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"

/// The editor's store of settings. A section is a path with backslashes.
struct IRegistry : IUnknown
{
    virtual int GetInt(const wchar_t* section, const wchar_t* name, int fallback) = 0;
    virtual CString GetString(const wchar_t* section, const wchar_t* name, const wchar_t* fallback) = 0;
    virtual void SetInt(const wchar_t* section, const wchar_t* name, int value) = 0;
    virtual void SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value) = 0;
};
VELA_INTERFACE_ID(IRegistry, 0x0F5B7A36, 0xC1D8, 0x4E62, 0xB4, 0x9D, 0x72, 0x1E, 0x8A, 0x55, 0x03, 0xCF)
