#include "engine/core/storage/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/StoreFixture.h"

namespace {

using engine::InstanceLock;
using Result = InstanceLock::Result;

class InstanceLockTest : public testsupport::StoreFixture {};

TEST_F(InstanceLockTest, OneHolderPerFolderUntilItLetsGo) {
    InstanceLock first;
    ASSERT_EQ(first.Acquire(dir), Result::Acquired);
    InstanceLock second;
    EXPECT_EQ(second.Acquire(dir), Result::HeldByAnother);
    EXPECT_FALSE(second.Held());

    // Another process is refused as well.
    pid_t child = ::fork();
    if (child == 0) {
        InstanceLock other;
        ::_exit(other.Acquire(dir) == Result::HeldByAnother ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    InstanceLock moved = std::move(first);
    EXPECT_EQ(second.Acquire(dir), Result::HeldByAnother) << "a moved lock is still held";
    moved.Release();
    EXPECT_EQ(second.Acquire(dir), Result::Acquired);
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldTheFileIsAFailureWithAReason) {
    std::string error;
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire(dir / "missing", &error), Result::Failed);
    EXPECT_NE(error.find("instance.lock"), std::string::npos) << error;
}

}  // namespace
