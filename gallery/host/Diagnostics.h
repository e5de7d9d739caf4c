// Checks that Wine would otherwise let pass. The tests and benchmarks use them; an editor needs none.
#pragma once

#include <string>

#include "framework/Scope.h"

/// The GDI objects that this process holds, without the device contexts that the system caches for windows.
int CountGdiObjects();

/// False when a block of the heap has been overrun, provided that Wine's heap checks are on.
bool IsHeapSound();

/// Has a module's calls (the program's, for null) of an imported function go to another, if it has that import.
void RedirectImport(const wchar_t* module, const char* function, const void* replacement);

/// Where another thread is, as lines for addr2line. The thread is left suspended.
std::string StopAndDescribeThread(unsigned long id);

/// Calls `abort` with a description of any crash or trap, before the system can swallow it, and when a block that
/// is deleted has been overrun or deleted before.
void AbortOnFaults(void (*abort)(const char* description));

/// The X server echoes each move that a program gives the pointer, late and with the position before it. While the
/// hook lives, only the program's own mouse input arrives.
[[nodiscard]] CUniqueHook DropPointerEchoes();
