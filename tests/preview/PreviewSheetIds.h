// The pages of the preview sheet tests, and the strings that name their tabs.
#pragma once

#define IDD_TEST_PAGE_FIRST 3101 // and the next two
#define IDS_TEST_PAGE_FIRST 3111 // and the next two
#define IDS_TEST_SHEET 3120
#define IDC_TEST_PAGE_NUMBER 400

// A control pane larger than the resizable frames' pane areas, and one that fits nothing but its area.
#define IDD_TEST_LARGE_PANE 3130
#define IDD_TEST_SHEET_PANE 3131
// A control pane exactly as large as the pane area of the frame with the pane under the previews.
#define IDD_TEST_FITTING_PANE 3133

// A page as wide as an editor's, which makes a sheet wider than any frame's pane area.
#define IDD_TEST_WIDE_PAGE 3132
