#pragma once

#include "framework/String.h"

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
};
