// The guarded buffer that every reader is given its inputs in.
#include "tests/fuzz/FuzzRun.h"

namespace
{
// Three bytes fill the end of one page, and an empty input has no page of its own, so these are
// the two shapes of the buffer's size calculation.
TEST(GuardedBytesTest, AnInputEndsWhereItsPagesEndAnEmptyOneToo)
{
    const Bytes three = {1, 2, 3};
    for (const Bytes& input : {Bytes(), three})
    {
        SCOPED_TRACE(input.size());
        const CGuardedBytes guarded(input);
        ASSERT_EQ(guarded.Get().size(), input.size());
        EXPECT_TRUE(std::equal(input.begin(), input.end(), guarded.Get().begin()));
        MEMORY_BASIC_INFORMATION after{};
        // Asks about the first address after the input without touching it; for the empty input
        // that is the data pointer itself.
        ASSERT_NE(::VirtualQuery(guarded.Get().data() + input.size(), &after, sizeof after), 0u);
        EXPECT_EQ(after.Protect, static_cast<DWORD>(PAGE_NOACCESS)) << "the byte after the input cannot be read";
    }
}
} // namespace
