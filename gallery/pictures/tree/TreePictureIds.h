// The pictures of the sample editor's layers palette.
#pragma once

#define IDB_TREE_LAYER 26340
#define IDB_TREE_GROUP 26341
#define IDC_TREE_DROP_INSIDE 26342
#define IDC_TREE_DROP_OUTSIDE 26343

// The node icons, half as large again, for a screen of 144 dpi.
#define IDB_TREE_LAYER_144 26344
#define IDB_TREE_GROUP_144 26345
