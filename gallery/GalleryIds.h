#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Every page's template has this style, font and size. It is given more room when the window is larger.
#define PAGE_STYLE (WS_CHILD | WS_CLIPSIBLINGS | DS_CONTROL | DS_SETFONT)
#define PAGE_FONT 9, "MS Shell Dlg 2"
#define PAGE_WIDTH 440
#define PAGE_HEIGHT 250

#define IDD_GALLERY 100
#define IDC_PAGE_LIST 101
#define IDC_PAGE_TITLE 102
#define IDC_PAGE_SUMMARY 103
#define IDC_PAGE_RULE 104
#define IDC_LOG_LABEL 105
#define IDC_LOG 106

// Commands that a page's controls send the main window, as they would an editor's.
#define ID_GALLERY_HOST_COMMAND 0x8100
