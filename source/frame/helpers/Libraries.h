// Loading a library at run time. A library is taken from a full path or from the system folder only, so that one of
// the same name in the current folder, or anywhere else on the search path, is never loaded in its place.
#pragma once

#include "framework/String.h"

#include <windows.h>

/// A library of the system, from the system folder; null when it has none of that name.
HMODULE LoadSystemLibrary(const wchar_t* name);
/// The library at that full path, whose own imports are found beside it or in the system folder. Null for a path
/// that is relative to the current folder or drive, and for a library that does not load.
HMODULE LoadLibraryAt(const CString& path);
/// The folder of the module that holds this library's code, with its backslash; empty when it cannot be read.
CString GetThisLibraryFolder();
