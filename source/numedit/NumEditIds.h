// The ids of this folder's resources in the language library.
#pragma once

// The pictures of the brush painters
#define IDB_BRUSH_DENSITY 11935
#define IDB_BRUSH_HARDNESS 11936
#define IDB_BRUSH_OPACITY 11937
#define IDB_BRUSH_SIZE 11938
#define IDB_BRUSH_STEP 11939
#define IDB_BRUSH_THICKNESS 11952
#define IDB_BRUSH_ROTATION 11953
