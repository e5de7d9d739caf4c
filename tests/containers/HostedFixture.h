// A container of one line of hosted controls in the test dialog, and a log of what it tells the dialog.
#pragma once

#include "containers/scroll/ScrollContainer.h"
#include "tests/support/ControlTest.h"

#include <string>

class CHostedFixture : public CControlTest
{
protected:
    static constexpr int kContainerId = 4001;
    static constexpr int kControlId = 7;
    static constexpr int kLineHeight = 24;
    static constexpr std::uint64_t kMemento = 0x51;
    /// The container's client area is this wide, without a vertical bar.
    static constexpr CRect kContainerRect{10, 10, 310, 210};

    CHostedFixture();
    ~CHostedFixture() override;

    /// A line of one control of the type at the rectangle, in line coordinates. Call it while the container has no
    /// line, up to ten times.
    template <class Control>
    Control& AddLineWith(EControlType type, CRect rect, bool rightAlign = false)
    {
        return dynamic_cast<Control&>(*AddLineOf(type, rect, rightAlign));
    }
    CHostedControl* AddLineOf(EControlType type, CRect rect, bool rightAlign = false);

    /// A point of the control's drawn place in the container's client area.
    CPoint At(const CHostedControl& control, CPoint inControl = {2, 2}) const;
    /// What the notify window heard since the last call: "click 4, change 1, key 1:33".
    std::string Heard();

    /// Runs on every container message before it is logged, for a notify window that acts on what it hears.
    std::function<void(UINT message, const SContainerNotify& record, LPARAM value)> onHeard;

    CScrollContainer container;

private:
    std::string m_heard;
    int m_nextSet = 0;
};
