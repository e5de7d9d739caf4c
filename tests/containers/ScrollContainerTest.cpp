#include "tests/containers/ContainerTest.h"

namespace
{
using ScrollContainerTest = CContainerTest;

TEST_F(ScrollContainerTest, ClickingAControlTellsTheOwnerItsLineAndId)
{
    CreateContainer();
    AddLines(3);
    user.Click(*container, CPoint(15, 25));
    // In line coordinates: x from the content's left edge, y from the line's top.
    EXPECT_EQ(Probe(1, 1).log, "move(15,5) down(15,5) up(15,5) ");
    // The control takes the focus, and is told again when the container window gets it.
    EXPECT_EQ(TakeMessages(), "click(1,1,8) click(1,1,8) click(1,1,4)");
}
} // namespace
