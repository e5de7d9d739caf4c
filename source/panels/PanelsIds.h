// The command panel's pictures in the language library.
#pragma once

#define IDB_PANEL_TAB_BACKGROUND 12023
#define IDB_PANEL_PAGE_ARROW 12051
#define IDB_PANEL_DOT_ON 12054
#define IDB_PANEL_DOT_OFF 12055
#define IDB_PANEL_HELP 12056
