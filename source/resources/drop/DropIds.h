// Resource ids of the drop buttons, drop dialogs and drop lists, shared with language/resources.
#pragma once

// The badge of a cell whose content the host sells
#define IDB_PREMIUM_BADGE 12081

// The status bar's text while the pointer is over no control with a prompt
#define IDS_IDLE_PROMPT 0xE001
