#pragma once

#include "preview/overlay/ClearConstrainedPoints.h"
#include "preview/overlay/ClearContainer.h"
#include "tests/support/ControlTest.h"

#include <string>
#include <vector>

/// A container over a 400 x 300 static at (40, 30) of the parent, whose records and button messages are kept.
class OverlayTest : public CControlTest
{
protected:
    static constexpr int kPaneId = 20;
    static constexpr int kContainerId = 100;
    static constexpr CSize kPaneSize{400, 300};

    OverlayTest()
    {
        pane = &parent.AddPlaceholder(kPaneId, CRect(CPoint(40, 30), kPaneSize));
        EXPECT_TRUE(container.Buddy(kPaneId, kContainerId, &parent));
        parent.onNotification = [this](const SNotification& heard) -> std::optional<LRESULT> {
            if (heard.message == WM_CLEARCONTROL_CHANGED)
            {
                changes.push_back(*reinterpret_cast<const SClearControlChange*>(heard.wParam));
                events += "change ";
                return 0;
            }
            if (heard.message == WM_CLEARCONTROL_BUTTON)
            {
                events += heard.wParam ? "press " : "release ";
                return 0;
            }
            return std::nullopt;
        };
    }

    /// What the owner heard since the last call, in order: "press change change release release".
    std::string TakeEvents()
    {
        std::string heard = std::exchange(events, {});
        if (!heard.empty())
            heard.pop_back();
        return heard;
    }

    /// Adds a control, which the container then owns.
    template <class Control>
    Control& Added(Control* control)
    {
        container.Add(control);
        return *control;
    }

    CWnd* pane = nullptr;
    CClearContainer container;
    std::vector<SClearControlChange> changes;
    std::string events;
};
