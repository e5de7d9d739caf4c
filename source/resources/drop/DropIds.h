// Resource ids of the drop buttons, drop dialogs and drop lists, shared with language/resources.
#pragma once

// The badge of a cell whose content the host sells
#define IDB_PREMIUM_BADGE 12081
