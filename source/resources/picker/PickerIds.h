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

// The ten frames of the downloading animation
#define IDB_DOWNLOADING_FRAME_FIRST 24560
#define IDB_DOWNLOADING_FRAME_1 24561
#define IDB_DOWNLOADING_FRAME_2 24562
#define IDB_DOWNLOADING_FRAME_3 24563
#define IDB_DOWNLOADING_FRAME_4 24564
#define IDB_DOWNLOADING_FRAME_5 24565
#define IDB_DOWNLOADING_FRAME_6 24566
#define IDB_DOWNLOADING_FRAME_7 24567
#define IDB_DOWNLOADING_FRAME_8 24568
#define IDB_DOWNLOADING_FRAME_9 24569

// Button pictures: view menu, manager (drop-down and host-held categories)
#define IDB_VIEW_BUTTON 12000
#define IDB_MANAGER_BUTTON 12001
#define IDB_MANAGER_BUTTON_PLAIN 12070

// The drop-down's template and its controls
#define IDD_RESOURCE_SELECT 12005
#define IDC_PICKER_GRID 12012
#define IDC_PICKER_CATEGORY 12013
#define IDC_PICKER_MANAGER 12014
#define IDC_PICKER_VIEW 12015
#define IDC_PICKER_FILE_LOCATIONS 12017

// The resource combo box's text drop-down
#define IDD_TEXT_DROPDOWN 12007

// The presets drop-down, with the effect dialog's save and restore buttons
#define IDD_PRESETS_DROPDOWN 12009
#define IDC_PRESETS_SAVE 24253
#define IDC_PRESETS_GRID 24254
#define IDC_PRESETS_RESTORE 24256
#define IDC_PRESETS_CATEGORY 24260
#define IDC_PRESETS_MANAGER 24261
#define IDC_PRESETS_FILE_LOCATIONS 24262
