#pragma once

#include "uia/ListServer.h"

/// A line of a scroll container as a UI Automation item; its id is the line's index.
class CUiaScrollLine : public CUiaBaseWinlessListItemServer
{
public:
    ~CUiaScrollLine() override = default;
    /// The full-width line in the container's client coordinates; nothing outside a scroll container.
    void UiaGetItemRect(RECT* rect) override;
};
