// Checks that Wine would otherwise let pass. The tests and benchmarks use them; an editor needs none.
#pragma once

/// The GDI objects that this process holds, without the device contexts that the system caches for windows.
int CountGdiObjects();

/// False when a block of the heap has been overrun, provided that Wine's heap checks are on.
bool IsHeapSound();

/// Calls `abort` with a description of any crash, trap or heap error, before the system can swallow it.
void AbortOnFaults(void (*abort)(const char* description));
