#pragma once

#include <windows.h>

/// Registers a copy of a system class that takes a double click for two clicks, unless that has been done.
/// After a failure, GetLastError tells why.
bool RegisterSingleClickClass(const wchar_t* name, const wchar_t* systemClass);
