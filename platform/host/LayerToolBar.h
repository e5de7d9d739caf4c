// The editor's tool bar beside its layers palette.
#pragma once

#include "framework/Wnd.h"

/// A window of the editor onto which a tree view drops dragged nodes, such as a bin that deletes layers. The tree
/// only compares it with the window under the pointer; the editor makes it and keeps it alive while the tree knows it.
class CLayerToolBar : public CWnd
{
};
