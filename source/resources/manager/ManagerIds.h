// Resource ids of the resource manager page and its category editor, shared with language/resources.
#pragma once

// The category editor
#define IDD_CATEGORIES 12040
#define IDC_CATEGORY_LIST 12000
#define IDC_NEW_CATEGORY 12002
#define IDC_CATEGORY_EDIT 12022
#define IDS_CATEGORY_EXISTS 11439
#define IDS_CATEGORY_RESERVED 11440

// The resource manager page
#define IDS_RENAME_RESOURCE 11441
#define IDD_RESOURCE_MANAGER 12003
#define IDC_MANAGER_GRID 12004
#define IDC_MANAGER_CATEGORY 12005
#define IDC_MANAGER_VIEW 12006
#define IDC_MANAGER_ASSIGN 12007
#define IDC_MANAGER_RENAME 12008
#define IDC_MANAGER_DELETE 12009
#define IDC_MANAGER_COPY 12010
#define IDC_MANAGER_MOVE 12011
#define IDC_MANAGER_SIZE_GRIP 12026
// The framework's ID_HELP
#define IDC_MANAGER_HELP 57670
// Its context menu
#define IDR_MANAGER_MENU 12010
#define ID_MANAGER_ASSIGN 12002
#define ID_MANAGER_RENAME 12003
#define ID_MANAGER_DELETE 12004
#define ID_MANAGER_MOVE 12005
#define ID_MANAGER_COPY 12006
// The page's icon, from the skin's language resources
#define IDI_MANAGER 200
