#pragma once

#include "framework/String.h"

#include <map>
#include <mutex>

/// The modules that have language resources.
inline constexpr const wchar_t* kControlsModule = L"VelaControls";
inline constexpr const wchar_t* kSkinModule = L"VelaXUI";
inline constexpr const wchar_t* kHostModule = L"KeltraDIApplication";

/// Connects each module of the program with its resources in the user's language. Libraries leave a callback when
/// they load; the host calls SetLanguage, which has them load their language libraries and report back.
class VELA_PLATFORM_API CConnectLanguage
{
public:
    using LinkCallback = void (*)(CString language);

    static CConnectLanguage& Instance();

    /// For the host. Sets the language code ("EN") and the folders of its libraries, and calls each callback that
    /// was stored since the last call. Call it again after loading another library.
    void SetLanguage(const CString& language, const CString& folder, const CString& alternateFolder = {});
    /// For a module that carries its resources itself, as the host may.
    void SetModuleResourceHandle(const CString& module, HINSTANCE resources);

    CString GetLanguage() const;
    /// The folders have no trailing backslash.
    CString GetPath() const;
    CString GetAltPath() const;

    void StoreCB(LinkCallback callback, const CString& module);
    /// A library's answer to its callback. The module's name is that of its file; `resources` is null when no
    /// language library was found. The other values describe the library and are not used.
    void AddModuleInfo(const CString& modulePath, const CString& moduleVersion, const CString& resourcePath,
                       const CString& resourceVersion, int resourceCount, HINSTANCE resources,
                       const CString& description, bool loaded, const CString& comment);
    /// Null for a module without language resources.
    HINSTANCE GetModuleResourceHandle(const CString& module) const;

    /// While a thread holds this lock, no other changes a module's resources. It nests.
    void GetResLock() { m_lock.lock(); }
    void FreeResLock() { m_lock.unlock(); }

private:
    struct SIgnoringCase
    {
        bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
    };

    CConnectLanguage();

    mutable std::recursive_mutex m_lock;
    CString m_language = L"EN";
    CString m_folder;
    CString m_alternateFolder;
    std::map<CString, LinkCallback, SIgnoringCase> m_unlinked;
    std::map<CString, HINSTANCE, SIgnoringCase> m_resources;
};
