// Templates of the control panes that the tests of the resizable effect dialog run.
#pragma once

#define IDD_TEST_PANE 30100
#define IDD_TEST_TALL_PANE 30101
#define IDD_TEST_LISTED_PANE 30102
/// An id with no template.
#define IDD_TEST_MISSING_PANE 30103

#define IDC_TEST_PANE_VALUE 30110
#define IDC_TEST_PANE_BUTTON 30111
#define IDC_TEST_PANE_LIST 30112
#define IDC_TEST_PANE_BOTTOM 30113
#define IDC_TEST_PANE_GROUP 30114
