#pragma once

#include "framework/String.h"
#include "gallery/host/SampleFolderBrowser.h"
#include "gallery/host/SampleRegistry.h"
#include "gallery/host/SampleRepository.h"
#include "gallery/host/SampleTaskbar.h"

/// What an editor does for the library, for as long as this object lives: it links the language resources and
/// registers its services.
class CSampleHost
{
public:
    CSampleHost();
    CSampleHost(const CSampleHost&) = delete;
    CSampleHost& operator=(const CSampleHost&) = delete;
    ~CSampleHost();

    /// The folder of the running program, which is also the language folder.
    static CString ProgramFolder();
    static bool HasLanguageLibrary();
    /// The host that is alive; there is one at a time.
    static CSampleHost& Current() { return *sm_current; }

    /// They start with the defaults of everything in host/ParameterIds.h. To change one:
    /// `Preferences().Sub(preference::kTips).Define(preference::kShowColourTips, false)`.
    CSampleRepository& Preferences() const { return *m_preferences; }
    CSampleTaskbar& Taskbar() const { return *m_taskbar; }
    IRegistry* Registry() const { return m_registry; }
    CSampleFolderBrowser& FolderBrowser() { return m_folderBrowser; }
    /// The library then finds neither preferences nor a taskbar, as in an editor that offers none.
    static void WithdrawServices();

    /// A command's repository that has room for its dialog's state, and no parameters yet.
    static CComPtr<CSampleRepository> MakeCommandRepository();

private:
    static inline CSampleHost* sm_current = nullptr;

    CComPtr<CSampleRepository> m_preferences;
    CComPtr<CSampleTaskbar> m_taskbar;
    CComPtr<IRegistry> m_registry;
    CSampleFolderBrowser m_folderBrowser;
};
