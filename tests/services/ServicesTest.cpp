/*
 * Checks the error status that raises an exception when a failure goes unexamined, and the manager
 * that keeps one object for each GUID. The error cases are small functions run through
 * CodeRaisedBy, which turns the outcome into a number, 0 when nothing was thrown. The singleton
 * test counts creations and releases through a single static integer.
 */
#include "services/Errors.h"
#include "services/SingletonManager.h"

#include <gtest/gtest.h>

namespace
{
CErrorAutoThrow Fail()
{
    return kTeskFileNotFound;
}

// Takes a plain function pointer, so the lambdas passed to it cannot capture anything.
TeskErrorCode CodeRaisedBy(void (*action)())
{
    try
    {
        action();
        return kTeskSuccess;
    }
    catch (const CQException& exception)
    {
        return exception.GetErrorCode();
    }
}

TEST(ErrorsTest, OnlyAnUnexaminedFailureRaises)
{
    const struct
    {
        const char* what;
        void (*action)();
        int raised;
    } cases[] = {
        {"discarded", [] { Fail(); }, 201},
        {"success", [] { CErrorAutoThrow(); }, 0},
        {"compared", [] { EXPECT_TRUE(Fail() == kTeskFileNotFound); }, 0},
        {"ignored", [] { Fail().Ignore(); }, 0},
        {"assigned",
         [] {
             // Assigning hands the failure over: the temporary no longer raises it, but status
             // does unless it is examined, as the next case shows.
             CErrorAutoThrow status;
             status = Fail();
         },
         201},
        {"assigned and examined",
         [] {
             CErrorAutoThrow status;
             status = Fail();
             status.Ignore();
         },
         0},
        {"overwritten",
         [] {
             // A later success does not wipe out an unexamined failure, which is still raised with
             // its own code.
             CErrorAutoThrow status = Fail();
             status = kTeskSuccess;
         },
         201},
        {"while unwinding",
         [] {
             // Status is destroyed while the other exception is in flight. A second one thrown
             // from there would end the program, so the failure is kept quiet and 100 arrives.
             const CErrorAutoThrow status = Fail();
             throw CQException(kTeskAborted);
         },
         100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeRaisedBy(c.action), c.raised) << c.what;
}

TEST(SingletonManagerTest, AServiceIsMadeOnceAndReleasedWhenRemoved)
{
    constexpr GUID kId = {0x5E1F, 1, 2, {3}};
    static int references;
    // A static keeps its value when the test is repeated in the same process.
    references = 0;
    const auto create = [](void** object) { *object = &++references; };
    const auto release = [](void* object) { --*static_cast<int*>(object); };

    // Without a create function this is a mere lookup, which gives null and leaves nothing behind
    // for the next call.
    EXPECT_EQ(CSingletonManager::GetInstanceVoid(&kId, nullptr, release), nullptr);
    EXPECT_EQ(CSingletonManager::GetInstanceVoid(&kId, create, release), &references);
    EXPECT_EQ(CSingletonManager::GetInstanceVoid(&kId, create, release), &references);
    EXPECT_EQ(references, 1);
    CSingletonManager::Remove(&kId);
    EXPECT_EQ(references, 0);
    EXPECT_EQ(CSingletonManager::GetInstanceVoid(&kId, nullptr, release), nullptr);
}
} // namespace
