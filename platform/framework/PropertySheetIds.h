#pragma once

#define AFX_IDC_TAB_CONTROL 0x3020
