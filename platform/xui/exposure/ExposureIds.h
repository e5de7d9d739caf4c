// The exposure scale's pictures: fourteen in each of the skin's four colour styles, one after the other.
#pragma once

#define IDB_EXPOSURE_STYLE_0 31013
#define IDB_EXPOSURE_STYLE_1 31027
#define IDB_EXPOSURE_STYLE_2 31041
#define IDB_EXPOSURE_STYLE_3 31055
#define IDB_EXPOSURE_PICTURES_PER_STYLE 14
