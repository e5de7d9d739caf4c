/*
 * Turns the container's notifications into a line of text and builds the container that tests work
 * on. The parent's callback passes each message through Describe, logs any text it gives and then
 * runs the test's own hook. TakeMessages hands the log over and empties it.
 */
#include "tests/containers/ContainerTest.h"

namespace
{
// Registered for kControlCustom1, so controls added under that type are probes; the static_cast in
// Probe relies on it.
CHostedControl* MakeProbe(CScrollContainer* container, CRect& rect)
{
    return new CProbeControl(container, rect);
}

std::string Describe(const SNotification& n)
{
    // A lambda, so wParam is read as a record only in the cases that call it.
    const auto record = [&] {
        const auto* r = reinterpret_cast<const SContainerNotify*>(n.wParam);
        return std::to_string(r->nLine) + "," + std::to_string(r->nID) + "," + std::to_string(n.lParam);
    };
    const auto words = [&] { return std::to_string(LOWORD(n.lParam)) + "," + std::to_string(HIWORD(n.lParam)); };
    switch (n.message)
    {
    case WM_CONTAINER_CHANGE:
        return "change(" + record() + ")";
    case WM_CONTAINER_CLICK:
        return "click(" + record() + ")";
    case WM_CONTAINER_KEY:
        // With a zero lParam the record is left unread.
        return n.lParam == 0 ? "bars" : "key(" + record() + ")";
    case WM_CONTAINER_LINE_HEIGHT:
        return "height(" + words() + ")";
    case WM_CONTAINER_VSCROLL:
        return "vscroll(" + words() + ")";
    case WM_CONTAINER_HSCROLL:
        return "hscroll(" + words() + ")";
    case WM_CONTAINER_SCROLLBARS:
        return "bar(" + words() + ")";
    case WM_CONTAINER_BLOCK_HEIGHT:
    {
        const auto* b = reinterpret_cast<const SLineBlockNotify*>(n.lParam);
        return "block(" + std::to_string(b->nFirstLine) + "," + std::to_string(b->nCount) + "," +
               std::to_string(b->nHeight) + ")";
    }
    case WM_CONTAINER_IMAGE_QUERY:
        return "image(" + words() + ")";
    default:
        // Empty text tells the constructor's callback not to log.
        return {};
    }
}
} // namespace

CContainerTest::CContainerTest()
{
    parent.onNotification = [this](const SNotification& n) -> std::optional<LRESULT> {
        if (const std::string text = Describe(n); !text.empty())
        {
            // Logged before the hook runs, since the hook may delete what the message points to.
            messages += (messages.empty() ? "" : " ") + text;
            if (onMessage)
                onMessage(n);
        }
        return std::nullopt;
    };
}

CContainerTest::~CContainerTest()
{
    // The callback goes first, so that nothing sent during the container's destruction reaches a
    // half-destroyed fixture.
    parent.onNotification = nullptr;
    container.reset();
}

void CContainerTest::CreateContainer(CRect place)
{
    parent.AddPlaceholder(kId, place);
    ASSERT_TRUE(container->Create(kId, &parent, /*imageTips=*/true));
    container->SetDefaultLineHeight(kLineHeight);
    container->DefineControl(MakeProbe, kControlCustom1);
    ASSERT_TRUE(container->AddTab(1));
    ASSERT_TRUE(container->AddControl(1, 1, kFirst, kControlCustom1, 0, false));
    ASSERT_TRUE(container->AddControl(1, 2, kSecond, kControlCustom1, 0, false));
    ASSERT_TRUE(container->ShowTab(1));
    // Drops what the setup itself caused.
    TakeMessages();
}

void CContainerTest::AddLines(int count)
{
    // Numbers continue from the present count: with three lines, the next gets 1003.
    for (int i = 0; i < count; ++i)
        ASSERT_GE(container->AddLine(1000 + container->GetLineCount(), 0), 0);
}

std::string CContainerTest::TakeMessages()
{
    return std::exchange(messages, {});
}
