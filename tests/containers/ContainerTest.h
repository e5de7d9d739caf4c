#pragma once

#include "containers/hosted/HostedControl.h"
#include "containers/scroll/ScrollContainer.h"
#include "framework/DeviceContext.h"
#include "tests/support/ControlTest.h"

#include <functional>
#include <string>

/// A hosted control that fills its place with a colour, logs what reaches it, and lets a test act inside its
/// handlers, as an owner's answer to a notification would.
class CProbeControl : public CHostedControl
{
public:
    CProbeControl(CScrollContainer* container, CRect& rect, bool rightAligned = false)
        : CHostedControl(container, rect, rightAligned)
    {
        ++live;
    }
    ~CProbeControl() override
    {
        --live;
        if (onDestroy)
            onDestroy(this);
    }

    void Draw(CDC* dc, bool) override { dc->FillSolidRect(ComputeInvalidateRect(), colour); }
    void OnMouseMove(UINT, CPoint point) override { Heard("move", point); }
    void OnLButtonDown(UINT flags, CPoint point) override
    {
        Heard("down", point);
        CHostedControl::OnLButtonDown(flags, point);
        Run(onLButtonDown);
    }
    void OnLButtonUp(UINT, CPoint point) override
    {
        Heard("up", point);
        if (onLButtonUp)
            m_pContainer->ChangeNotify(this, 1, 0);
        Run(onLButtonUp);
    }
    void OnRButtonDown(UINT flags, CPoint point) override
    {
        Heard("rdown", point);
        CHostedControl::OnRButtonDown(flags, point);
    }
    void OnRButtonUp(UINT, CPoint point) override { Heard("rup", point); }
    void OnLButtonDblClk(UINT flags, CPoint point) override
    {
        Heard("dbl", point);
        CHostedControl::OnLButtonDblClk(flags, point);
    }
    void OnMouseLeave() override { log += "leave "; }
    void CaptureLost() override { log += "lost "; }
    bool OnMouseWheel(UINT, short delta, CPoint) override
    {
        log += "wheel(" + std::to_string(delta) + ") ";
        return takesWheel;
    }
    UINT OnGetDlgCode() override { return dlgCode; }
    void OnKeyDown(UINT key, UINT, UINT) override
    {
        log += "key(" + std::to_string(key) + ") ";
        Run(onKeyDown);
    }
    void HandleCommand(UINT id) override
    {
        log += "command(" + std::to_string(id) + ") ";
        Run(onCommand);
    }

    /// The probes that exist.
    static inline int live = 0;

    COLORREF colour = RGB(200, 40, 40);
    UINT dlgCode = DLGC_WANTARROWS;
    bool takesWheel = false;
    std::string log;
    std::function<void()> onLButtonDown, onLButtonUp, onKeyDown, onCommand;
    std::function<void(CProbeControl*)> onDestroy;

private:
    void Heard(const char* what, CPoint point)
    {
        log += std::string(what) + "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ") ";
    }
    static void Run(const std::function<void()>& action)
    {
        if (action)
            action(); // may delete this control
    }
};

/// A container of 20-pixel lines in a placeholder of 200 by 100, whose set 0 has two probes: id 1 at (10, 2) and
/// id 2 at (60, 2), each 40 by 16. The notify window's container messages are logged.
class CContainerTest : public CControlTest
{
protected:
    static constexpr int kId = 100;
    static constexpr int kLineHeight = 20;
    static constexpr CRect kFirst{10, 2, 50, 18};
    static constexpr CRect kSecond{60, 2, 100, 18};

    CContainerTest();
    ~CContainerTest() override;

    /// Creates the container with the probes' set, and shows tab 1.
    void CreateContainer(CRect place = CRect(10, 10, 210, 110));
    void AddLines(int count);
    CProbeControl& Probe(int line, int id) { return *static_cast<CProbeControl*>(container->GetControl(line, id)); }
    /// The container messages heard since the last call: "click(0,1,4)" for a click code 4 on line 0's id 1.
    std::string TakeMessages();

    std::unique_ptr<CScrollContainer> container = std::make_unique<CScrollContainer>();
    std::string messages;
    /// Runs inside the notify window's handling of each container message.
    std::function<void(const SNotification&)> onMessage;
};
