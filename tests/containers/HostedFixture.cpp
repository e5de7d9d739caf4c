/*
 * Builds a container with one tab inside the test dialog and turns the notifications it sends
 * there into a line of text that tests can compare. The constructor installs the handler that
 * filters and logs them, AddLineOf puts a single control in the container, and Heard lets pending
 * messages run before it hands the log over and empties it. A test can also act on a logged kind
 * of notification through onHeard, which runs ahead of the logging.
 */
#include "tests/containers/HostedFixture.h"

#include "containers/hosted/HostedControl.h"

CHostedFixture::CHostedFixture()
{
    parent.AddPlaceholder(kContainerId, kContainerRect);
    container.Create(kContainerId, &parent, /*imageTips=*/false);
    container.SetDefaultLineHeight(kLineHeight);
    container.AddTab(1);
    parent.onNotification = [this](const SNotification& heard) -> std::optional<LRESULT> {
        // A key message whose wParam is the container's own address carries no record, so it must
        // drop out here, before wParam is cast to one.
        const char* name = heard.message == WM_CONTAINER_CHANGE                                      ? "change"
                           : heard.message == WM_CONTAINER_CLICK                                     ? "click"
                           : heard.message == WM_CONTAINER_KEY && heard.wParam != WPARAM(&container) ? "key"
                                                                                                     : nullptr;
        if (!name)
            return std::nullopt;
        const auto& record = *reinterpret_cast<const SContainerNotify*>(heard.wParam);
        if (onHeard)
            onHeard(heard.message, record, heard.lParam);
        // The focus moves as the container decides; the controls' own notifications are what is logged.
        if (heard.message == WM_CONTAINER_CLICK &&
            (heard.lParam == ContainerClick::kFocusGained || heard.lParam == ContainerClick::kFocusLost))
            return 0;
        if (!m_heard.empty())
            m_heard += ", ";
        m_heard += std::string(name) + " " + std::to_string(static_cast<int>(heard.lParam));
        if (heard.message == WM_CONTAINER_KEY)
            m_heard += ":" + std::to_string(record.nData);
        return 0;
    };
}

CHostedFixture::~CHostedFixture()
{
    // A test's callback may refer to locals of the test body, which are gone by now, so nothing
    // sent during the destruction may reach it.
    onHeard = nullptr;
    container.DestroyWindow();
}

CHostedControl* CHostedFixture::AddLineOf(EControlType type, CRect rect, bool rightAlign)
{
    // Each line gets a set of its own, defined while the container has no line.
    const int set = m_nextSet++;
    EXPECT_TRUE(container.AddControl(1, kControlId, rect, type, set, rightAlign));
    container.ShowTab(1);
    const int line = container.AddLine(kMemento, set);
    EXPECT_EQ(line, 0);
    container.SetLineHeight(line, kLineHeight, /*notify=*/false);
    container.UpdateScrollBars();
    CHostedControl* control = container.GetControl(line, kControlId);
    EXPECT_NE(control, nullptr);
    user.Settle();
    return control;
}

CPoint CHostedFixture::At(const CHostedControl& control, CPoint inControl) const
{
    return container.GetDrawnControlRect(&control).TopLeft() + inControl;
}

std::string CHostedFixture::Heard()
{
    user.Settle();
    return std::exchange(m_heard, {});
}
