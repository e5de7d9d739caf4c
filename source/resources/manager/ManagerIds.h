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
