// The templates of the sample editor's levels pane with a sheet of pages, its pages and their controls.
#pragma once

#define IDD_SAMPLE_SHEET_PANE 2401
#define IDD_SAMPLE_SHEET_BLACK 2402
#define IDD_SAMPLE_SHEET_WHITE 2403
#define IDD_SAMPLE_SHEET_GAMMA 2404
/// The field of each page, and its label.
#define IDC_SAMPLE_SHEET_FIELD 2411
#define IDC_SAMPLE_SHEET_LABEL 2412
#define IDC_SAMPLE_SHEET_NOTE 2413
#define IDS_SAMPLE_SHEET_TITLE 2421
#define IDS_SAMPLE_SHEET_BLACK 2422
#define IDS_SAMPLE_SHEET_WHITE 2423
#define IDS_SAMPLE_SHEET_GAMMA 2424
