// Resource ids of the colour controls, shared with the scripts in language/colour.
#pragma once

// Colour cells: picking a colour, and dropping one on a cell that takes it.
#define IDC_COLOUR_PICK 11909
#define IDC_COLOUR_DROP 11910

// The blend-range control: its markers, a picture and a mask for the upper and the lower ones, and its tip.
#define IDB_BLEND_UPPER 11916
#define IDB_BLEND_UPPER_FOCUSED 11917
#define IDB_BLEND_UPPER_MASK 11918
#define IDB_BLEND_LOWER 11919
#define IDB_BLEND_LOWER_FOCUSED 11920
#define IDB_BLEND_LOWER_MASK 11921
#define IDS_BLEND_TIP 11922

// The colour dialog.
#define IDD_COLOUR_DIALOG 11100
#define IDC_COLOUR_DIALOG_BASIC 11200
#define IDC_COLOUR_DIALOG_ADD_CUSTOM 11201
#define IDC_COLOUR_DIALOG_RING 11202
#define IDC_COLOUR_DIALOG_RED 11203
#define IDC_COLOUR_DIALOG_GREEN 11204
#define IDC_COLOUR_DIALOG_BLUE 11205
#define IDC_COLOUR_DIALOG_HUE 11206
#define IDC_COLOUR_DIALOG_SATURATION 11207
#define IDC_COLOUR_DIALOG_LIGHTNESS 11208
#define IDC_COLOUR_DIALOG_CUSTOM 11209
#define IDC_COLOUR_DIALOG_NEW 11210
#define IDC_COLOUR_DIALOG_INITIAL 11211
#define IDC_COLOUR_DIALOG_HEX 11212
#define IDC_COLOUR_DIALOG_LINK 11222
/// The framework's help command, ID_HELP.
#define IDC_COLOUR_DIALOG_HELP 57670
#define IDC_COLOUR_DIALOG_LABEL (-1)

// The swatch grid's scroll buttons.
#define IDB_SWATCH_GRID_UP 11924
#define IDB_SWATCH_GRID_DOWN 11926

// The material window's eyedropper: the title of the tip that shows the colour under the pointer.
#define IDS_MATERIAL_DROPPER_TITLE 11962
