// The message centre's resources in the language library.
#pragma once

#define IDS_UPDATE_NO_THANKS 11302
#define IDS_UPDATE_TITLE 11449
#define IDS_MSG_ARCHIVE_TIP 12000

#define IDD_MSG_ARCHIVE 12053

#define IDB_MSG_CENTER_OPEN 12025
#define IDB_MSG_CENTER_CLOSED 12026
#define IDB_MSG_ARCHIVE 12052
