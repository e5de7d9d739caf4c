// Icons that the skin lends to the library's dialogs.
#pragma once

/// Laid over the main window's taskbar button once a batch has run past its last file.
#define IDI_BATCH_DONE 220
