// Ids of the page that opens the effect dialogs.
#pragma once

#define IDC_EFFECTS_SMALL 1001
#define IDC_EFFECTS_LARGE 1002
#define IDC_EFFECTS_BLUR 1003
#define IDC_EFFECTS_LEVELS 1004
#define IDC_EFFECTS_PICTURE 1005
#define IDC_EFFECTS_SLOW 1006
#define IDC_EFFECTS_SKINNED 1007
#define IDC_EFFECTS_RESIZABLE 1008
#define IDC_EFFECTS_LIGHTING 1009
#define IDC_EFFECTS_SELECTION 1010
#define IDC_EFFECTS_SHEET 1011
#define IDC_EFFECTS_MAXIMISED 1012

// The fields that the sample dialog adds to the effect dialog's settings, and their labels.
#define IDC_EFFECTS_FIELD_FIRST 2001
#define IDC_EFFECTS_LABEL_FIRST 2101
