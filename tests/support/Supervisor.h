// For the rare test that runs long, or not the same way twice.
#pragma once

/// The running test has made progress, so it does not hang.
void RestartTimeLimit();

/// The running test watches the GDI objects itself.
void LeaveGdiCountingToTest();
