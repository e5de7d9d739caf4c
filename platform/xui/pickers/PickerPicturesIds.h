// Pictures that the skin lends to the resource pickers and their manager page.
#pragma once

/// The picture of the button that runs the editor's file-locations command for a picker's kind.
#define IDB_SKIN_FILE_LOCATIONS 27006
/// The icon of the resource manager page.
#define IDI_SKIN_RESOURCE_MANAGER 200
