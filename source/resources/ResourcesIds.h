// Resource ids of the resource pickers and collections, shared with the scripts in language/resources.
#pragma once

// Category names
#define IDS_ALL_CATEGORIES 11300
#define IDS_OPEN_IMAGES_CATEGORY 11301

// The current-settings entries of the generated thumbnails
#define IDS_CURRENT_GRADIENT 11406
#define IDS_CURRENT_PATTERN 11410
#define IDS_CURRENT_TEXTURE 11412
