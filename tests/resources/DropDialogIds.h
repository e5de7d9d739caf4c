// The drop dialogs that the tests open, and their controls.
#pragma once

#define IDD_TEST_DROP 30500
#define IDD_TEST_DROP_SIZABLE 30501

#define IDC_DROP_NAME 30510
#define IDC_DROP_COLOUR 30511
#define IDC_DROP_NOTE 30512
#define IDC_DROP_LOCK 30513
