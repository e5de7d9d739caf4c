// For the rare test that runs long, or not the same way twice.
#pragma once

#include <functional>

/// The running test has made progress, so it does not hang.
void RestartTimeLimit();

/// The running test watches the GDI objects itself.
void LeaveGdiCountingToTest();

/// Prints what the running test adds when it is ended for a hang or a fault, such as how far it came. The
/// supervisor's thread may call it while the test's own is stopped, perhaps holding the heap's lock: it allocates
/// nothing.
void SetLastWords(std::function<void()> say);
