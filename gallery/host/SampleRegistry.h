#pragma once

#include "gallery/host/HostObject.h"
#include "host/Registry.h"

/// Keeps settings in the system's registry: each section is a key below the sample editor's own, for the current user.
class CSampleRegistry final : public THostObject<IRegistry>
{
public:
    int GetInt(const wchar_t* section, const wchar_t* name, int fallback) override;
    CString GetString(const wchar_t* section, const wchar_t* name, const wchar_t* fallback) override;
    void SetInt(const wchar_t* section, const wchar_t* name, int value) override;
    void SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value) override;
};
