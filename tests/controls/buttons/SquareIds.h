// Pictures of 16 by 16 pixels, with a square from (4, 4) to (12, 12).
#pragma once

// A palette bitmap, red on the button grey. From (4, 14) on it has the greys FF, DF, 80, 00 and A0.
#define IDB_RED_SQUARE 27001
// A PNG, blue on nothing, with a white pixel at (6, 6).
#define IDB_BLUE_SQUARE 27002
// Both of them under one id.
#define IDB_BOTH_SQUARES 27003
#define IDB_NO_SQUARE 27004
