// The ids of the templates that the docs' snippets name.
#pragma once

#define IDD_LEVELS_PANE 30200
#define IDC_LEVELS_BLACK 30201
