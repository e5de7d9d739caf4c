// Resource ids of the resource pickers and collections, shared with the scripts in language/resources.
#pragma once

// Category names
#define IDS_ALL_CATEGORIES 11300
#define IDS_OPEN_IMAGES_CATEGORY 11301
