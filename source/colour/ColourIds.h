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
