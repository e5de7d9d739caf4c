#pragma once

#include "framework/String.h"

/// The editor's folder browser library, loaded by its full path from the folder of the controls library, so that
/// the controls find it by name while this object lives.
class CSampleFolderBrowser
{
public:
    CSampleFolderBrowser() { Load(); }
    CSampleFolderBrowser(const CSampleFolderBrowser&) = delete;
    CSampleFolderBrowser& operator=(const CSampleFolderBrowser&) = delete;
    ~CSampleFolderBrowser() { Unload(); }

    /// The full path that Load uses.
    static CString LibraryPath();
    bool Load();
    /// As an editor without a folder browser: the controls then find none.
    void Unload();
    bool IsLoaded() const { return m_module != nullptr; }

private:
    HMODULE m_module = nullptr;
};
