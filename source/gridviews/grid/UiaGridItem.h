#pragma once

#include "frame/Api.h"
#include "uia/ListServer.h"

/// A cell of a CGridView as UI Automation sees it. Its id is the cell's index, and its name the cell's label.
class CUiaGridItem : public CUiaBaseWinlessListItemServer
{
public:
    BOOL UiaEnableInvoke() override { return TRUE; }
    /// Writes nothing when the item's list is not a grid.
    void UiaGetItemRect(RECT* rect) override;
};
