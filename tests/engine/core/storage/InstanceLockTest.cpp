/*
 * Checks that a folder has at most one lock holder, within a process and across processes, and
 * that a lock which cannot be taken says why. Acquire tells a folder held by someone else from a
 * real failure, and the tests keep the two results apart.
 */
#include "engine/core/storage/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/StoreFixture.h"

namespace {

using engine::InstanceLock;
using Result = InstanceLock::Result;

class InstanceLockTest : public testsupport::StoreFixture {};

TEST_F(InstanceLockTest, OneHolderPerFolderUntilItLetsGo) {
    InstanceLock first;
    ASSERT_EQ(first.Acquire(dir), Result::Acquired);
    // Refused even inside one process, which a classic fcntl record lock, owned by the whole
    // process, would not do.
    InstanceLock second;
    EXPECT_EQ(second.Acquire(dir), Result::HeldByAnother);
    EXPECT_FALSE(second.Held());

    // Another process is refused as well.
    pid_t child = ::fork();
    // The child answers through its exit code. Leaving with _exit skips destructors and the test
    // framework's own shutdown, so its inherited copy of first releases nothing.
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
    // An object that was refused twice can still take the lock later.
    EXPECT_EQ(second.Acquire(dir), Result::Acquired);
}

TEST_F(InstanceLockTest, AnythingButAPlainFileInTheLocksPlaceIsAFailureThatSaysToRemoveIt) {
    namespace fs = std::filesystem;
    const fs::path lockFile = dir / InstanceLock::FILE_NAME;
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a link to another file",
         [&] {
             std::ofstream(dir / "elsewhere") << "the player's own file";
             fs::create_symlink(dir / "elsewhere", lockFile);
         }},
        {"a dangling link", [&] { fs::create_symlink(dir / "nowhere", lockFile); }},
        {"a folder", [&] { fs::create_directory(lockFile); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); }},
    };
    // Each round puts one obstacle in place and removes it at the end, because the next one needs
    // the same path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::string error;
        InstanceLock lock;
        EXPECT_EQ(lock.Acquire(dir, &error), Result::Failed);
        EXPECT_FALSE(lock.Held());
        EXPECT_NE(error.find(lockFile.string()), std::string::npos) << error;
        EXPECT_NE(error.find("remove it"), std::string::npos) << error;
        // Removes the link itself, not the file it points to.
        fs::remove(lockFile);
    }
    // 21 is the length of the text written in the first case; writing through the link would be
    // likely to change it.
    EXPECT_EQ(fs::file_size(dir / "elsewhere"), 21u) << "a linked file is never written";
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldTheFileIsAFailureWithAReason) {
    std::string error;
    InstanceLock lock;
    // The folder is not created on the way.
    EXPECT_EQ(lock.Acquire(dir / "missing", &error), Result::Failed);
    EXPECT_NE(error.find("instance.lock"), std::string::npos) << error;
}

}  // namespace
