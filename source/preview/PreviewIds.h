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
#define IDS_PRESET_OVERWRITE 11968
/// A format for the reserved name.
#define IDS_SAVE_PRESET_RESERVED_NAME 11969
#define IDS_SAVE_PRESET_NOTHING_INCLUDED 11970
#define IDS_SAVE_PRESET_APOSTROPHE 11971
/// The text of an empty value: the same string as the material tips' texture that is none, "None".
#define IDS_SAVE_PRESET_EMPTY_VALUE 11977
#define IDS_SAVE_PRESET_OBJECT_VALUE 11929

// Frame templates of the effect dialogs. The plain one has no presets box.
#define IDD_EFFECT_PLAIN 11104
#define IDD_EFFECT_SKINNED 12062

// Controls of the frame templates.
#define IDC_EFFECT_ZOOM_PERCENT 952
#define IDC_EFFECT_LOCATOR 11247
#define IDC_EFFECT_ZOOM_100 11249
#define IDC_EFFECT_ORIGINAL_PANE 11250
#define IDC_EFFECT_EFFECT_PANE 11254
#define IDC_EFFECT_AUTO_PROOF 11255
#define IDC_EFFECT_PREVIEW_MODE 11256
#define IDC_EFFECT_RESET_LAST_USED 11258
#define IDC_EFFECT_RESET_FACTORY 11259
#define IDC_EFFECT_SAVE_PRESET 11260
#define IDC_EFFECT_DELETE_PRESET 11261
#define IDC_EFFECT_PREVIEWS_VISIBLE 11276
#define IDC_EFFECT_BEST_FIT 11278
#define IDC_EFFECT_SELECTION_ONLY 11282
#define IDC_EFFECT_PRESETS 12018
/// The label of the presets box, at the left of its row.
#define IDC_EFFECT_PRESETS_LABEL 12029
#define IDC_EFFECT_DEFAULTS 12019
#define IDC_EFFECT_RANDOMIZE 12020
#define IDC_EFFECT_ZOOM_LABEL 12044
#define IDC_EFFECT_ZOOM_UNIT 12045
#define IDC_EFFECT_RESET 12057
#define IDC_EFFECT_APPLY 12059
/// The resizable dialog's check box that hides the selection's mask.
#define IDC_EFFECT_HIDE_MASK 12047
#define IDC_EFFECT_PREVIEW_CHECK 24301
#define IDC_EFFECT_ONSCREEN_CONTROL 24302
#define IDC_EFFECT_HELP 57670
/// The group that the host's own controls of the effect take in a dialog without a control pane; it lies over the
/// control pane's placeholder, and the resizable dialog, whose pane takes that place, hides it.
#define IDC_EFFECT_HOST_AREA 12030
/// The labels over the panes: the original's at its left corner, the effect's across its width.
#define IDC_EFFECT_ORIGINAL_LABEL 12027
#define IDC_EFFECT_EFFECT_LABEL 12028
/// The rule that closes the band of the previews in the frame that is never laid out; it folds away with them.
#define IDC_EFFECT_PREVIEWS_RULE 59936

// The menus of the preview-mode and on-screen-control buttons: the first and the second sub-menu of one menu.
#define IDM_EFFECT_PREVIEW 24303
#define ID_PREVIEW_MODE_EFFECT 24304
#define ID_PREVIEW_MODE_SIDE_BY_SIDE 24305
#define ID_PREVIEW_MODE_STACKED 24306
#define ID_PREVIEW_MODE_ORIGINAL 24307
#define ID_PREVIEW_MODE_SPLIT 24308
#define ID_ONSCREEN_CONTROL_OFF 24530
#define ID_ONSCREEN_CONTROL_ORIGINAL 24531
#define ID_ONSCREEN_CONTROL_EFFECT 24532

// Pictures of the buttons.
#define IDB_EFFECT_SAVE_PRESET 11280
#define IDB_EFFECT_RANDOMIZE 11283
#define IDB_EFFECT_DEFAULTS 11901
#define IDB_EFFECT_PREVIEWS_HIDDEN 11915
/// The selection shown as transparency over the checkerboard, and as a marquee.
#define IDB_EFFECT_SELECTION_ONLY 11931
#define IDB_EFFECT_SELECTION_MARQUEE 11929
/// The resizable dialog's button of the host's own.
#define IDB_EFFECT_USER_BUTTON 11927
#define IDB_EFFECT_PREVIEWS_SHOWN 12049
#define IDB_EFFECT_PRESETS 12050
#define IDB_EFFECT_BEST_FIT 21012
#define IDB_EFFECT_ZOOM_100 21015
/// One for each preview mode, in the modes' order.
#define IDB_EFFECT_PREVIEW_MODE 24523
#define IDB_EFFECT_PREVIEW_MODE_SIDE_BY_SIDE 24524
#define IDB_EFFECT_PREVIEW_MODE_STACKED 24525
#define IDB_EFFECT_PREVIEW_MODE_ORIGINAL 24526
#define IDB_EFFECT_PREVIEW_MODE_SPLIT 24527
#define IDB_EFFECT_LOCATOR 27007

// The cursor over the panes, which pans them.
#define IDC_EFFECT_PAN_CURSOR 11907

// The locator: its window, which shows the whole picture, and the cursor over that picture.
#define IDD_LOCATOR 11102
#define IDC_LOCATOR_CURSOR 11908

// Titles of the progress popup, and its text.
#define IDS_EFFECT_RENDERING 11430
#define IDS_EFFECT_PROOFING 11431
#define IDS_EFFECT_REMOVING_PROOF 11432
#define IDS_EFFECT_PROGRESS_TEXT 11433
// Labels of the panes in the skinned frame.
#define IDS_EFFECT_BEFORE 24521
#define IDS_EFFECT_AFTER 24522

// On-canvas controls: the knob picture that the bitmap style draws, and a spare one that no style draws.
#define IDB_OVERLAY_KNOB 12015
#define IDB_OVERLAY_KNOB_SPARE 12016

// Tips of the frame's controls that are not named by the control's own id.
#define IDS_EFFECT_TIP_LOCATOR 11247
#define IDS_EFFECT_TIP_BEST_FIT 11444
#define IDS_EFFECT_TIP_ZOOM_100 11445

// Tips of the drawn caption buttons, in the host's language resources.
#define IDS_CAPTION_TIP_CLOSE 119
#define IDS_CAPTION_TIP_MAXIMISE 120
#define IDS_CAPTION_TIP_MINIMISE 121
#define IDS_CAPTION_TIP_RESTORE 122

// The frames of the resizable effect dialog, which holds the host's control pane in its placeholder. The pane lies
// below the previews in the compact frame and the three after it, beside them in the two that follow, and under them
// across the whole width in the sheet frame.
#define IDD_EFFECT_COMPACT 11928
#define IDD_EFFECT_BELOW 11930
#define IDD_EFFECT_BELOW_MAXIMISED 12054
#define IDD_EFFECT_BELOW_APPLY 12057
#define IDD_EFFECT_BESIDE 12058
#define IDD_EFFECT_BESIDE_APPLY 12060
#define IDD_EFFECT_SHEET 12061

// Controls of the resizable frames.
#define IDC_EFFECT_USE_WIZARD 3
#define IDC_EFFECT_PANE_AREA 11248
/// Upright rules in the zoom row: one after the zoom's buttons, one before the preview layout button.
#define IDC_EFFECT_ZOOM_RULE 24528
#define IDC_EFFECT_LAYOUT_RULE 24315
