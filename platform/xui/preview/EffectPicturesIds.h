// Pictures that the skin lends to the skinned effect dialog's zoom row.
#pragma once

#define IDB_SKIN_EFFECT_BEST_FIT 24025
#define IDB_SKIN_EFFECT_ZOOM_100 24026
#define IDB_SKIN_EFFECT_LOCATOR 24027
