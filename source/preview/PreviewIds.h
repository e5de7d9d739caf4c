// Resource ids of the effect dialogs, their presets and previews, shared with language/preview.
#pragma once

// The save-preset dialog
#define IDD_SAVE_PRESET 11261
#define IDC_SAVE_PRESET_NAME 11262
#define IDC_SAVE_PRESET_TREE 11263
#define IDC_SAVE_PRESET_AUTHOR 11264
#define IDC_SAVE_PRESET_COPYRIGHT 11265
#define IDC_SAVE_PRESET_DESCRIPTION 11266
#define IDC_SAVE_PRESET_MORE 11267
/// The rule above the lower part: the collapsed dialog ends at its top.
#define IDC_SAVE_PRESET_DETAILS 11268
#define IDC_SAVE_PRESET_AUTHOR_LABEL 11269
#define IDC_SAVE_PRESET_COPYRIGHT_LABEL 11270
#define IDC_SAVE_PRESET_DESCRIPTION_LABEL 11271
#define IDC_SAVE_PRESET_TREE_LABEL 11272
#define IDC_SAVE_PRESET_NAME_LABEL 11273

// The pictures of its tree: the check images, and the node icons (PNG) of a repository, a list and a value.
#define IDB_PRESET_INCLUDED 11264
#define IDB_PRESET_LEFT_OUT 11265
#define IDB_PRESET_NODE_REPOSITORY 11913
#define IDB_PRESET_NODE_LIST 11275
#define IDB_PRESET_NODE_VALUE 11914

// Its strings
/// Where a line's value text starts, in pixels, as decimal text.
#define IDS_SAVE_PRESET_TEXT_COLUMN 11299
#define IDS_SAVE_PRESET_MORE 11420
#define IDS_SAVE_PRESET_LESS 11421
#define IDS_SAVE_PRESET_CHECK_TIP 11422
/// The names of the presets box's special entries, which no saved preset may take.
#define IDS_PRESET_LAST_USED 11425
#define IDS_PRESET_DEFAULT 11426
/// A format for the reserved name.
#define IDS_SAVE_PRESET_RESERVED_NAME 11969
#define IDS_SAVE_PRESET_NOTHING_INCLUDED 11970
#define IDS_SAVE_PRESET_APOSTROPHE 11971
/// The text of an empty value: the same string as the material tips' texture that is none, "None".
#define IDS_SAVE_PRESET_EMPTY_VALUE 11977
#define IDS_SAVE_PRESET_OBJECT_VALUE 11929
