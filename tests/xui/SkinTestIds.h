/*
 * Resource numbers by which the skin tests load pictures and a dialog.
 */
#pragma once

#define IDB_QUARTERS 101
#define IDB_CUT_SHORT 102
#define IDD_SKINNED 103
#define IDC_LABEL 104
