// Resource ids of the colour controls, shared with the scripts in language/colour.
#pragma once

// Colour cells: picking a colour, and dropping one on a cell that takes it.
#define IDC_COLOUR_PICK 11909
#define IDC_COLOUR_DROP 11910
