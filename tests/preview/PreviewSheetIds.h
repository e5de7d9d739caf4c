// The pages of the preview sheet tests, and the strings that name their tabs.
#pragma once

#define IDD_TEST_PAGE_FIRST 3101 // and the next two
#define IDS_TEST_PAGE_FIRST 3111 // and the next two
#define IDS_TEST_SHEET 3120
#define IDC_TEST_PAGE_NUMBER 400
