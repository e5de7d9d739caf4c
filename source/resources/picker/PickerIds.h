// Resource ids of the resource pickers, shared with language/resources/Picker.rc.
#pragma once

// View names
#define IDS_VIEW_LARGE_THUMBNAILS 11435
#define IDS_VIEW_SMALL_THUMBNAILS 11436
#define IDS_VIEW_TEXT 11442

// Tips of the picker's controls
#define IDS_TIP_CATEGORY_BOX 11411
#define IDS_TIP_MANAGER_BUTTON 11437
#define IDS_TIP_VIEW_BUTTON 11438
#define IDS_TIP_FILE_LOCATIONS_BUTTON 11443

// What a mirrored category list shows for a name that is not numbered
#define IDS_UNNUMBERED_CATEGORY 24526

// The download entry: its states' texts and the offered entry's tip
#define IDS_DOWNLOAD_OFFERED 24533
#define IDS_DOWNLOAD_OTHER 24534
#define IDS_DOWNLOADING 24535
#define IDS_TIP_DOWNLOAD_OFFERED 24538

// The ten frames of the downloading animation, from the first
#define IDB_DOWNLOADING_FRAME_FIRST 24560

// Button pictures: view menu, manager (drop-down and host-held categories)
#define IDB_VIEW_BUTTON 12000
#define IDB_MANAGER_BUTTON 12001
#define IDB_MANAGER_BUTTON_PLAIN 12070
