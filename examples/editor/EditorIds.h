// The ids of the editor's resources, which Editor.rc and the sources share.
#pragma once

#define IDD_PANEL 100
#define IDC_OPACITY 101
#define IDC_SIZE_EDIT 102
#define IDC_SIZE_SLIDER 103
#define IDC_OPEN 104
#define IDC_PICTURE_NAME 105
#define IDC_HISTOGRAM 106
#define IDC_RESET 107
#define IDC_BRIGHTNESS 108
#define IDC_LAYERS 109
#define IDC_BRUSHES 110
#define IDC_BRUSH_NAME 111
#define IDC_BRIGHTNESS_AMOUNT 112

#define IDB_OPEN 200

#define IDS_RESET_WARNING 300
#define IDS_NOT_A_PICTURE 301
#define IDS_BRIGHTNESS 302
#define IDS_BRIGHTNESS_AMOUNT 303
#define IDS_NO_BRUSHES 304
