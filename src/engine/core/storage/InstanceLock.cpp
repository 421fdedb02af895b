/*
 * Holding the lock means holding an open descriptor: acquiring opens and checks the lock file and
 * stores its descriptor only once flock succeeds, and releasing closes it. A move hands the
 * descriptor over and leaves -1 behind, so a single object closes it. The lock file stays on disk
 * after release, so its presence alone does not mean that a game is running.
 */
#include "engine/core/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // Without this the old descriptor would be overwritten while open, and its lock would stay
        // held.
        Release();
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    // flock treats each open separately, so a lock still held here on the same folder would make
    // the attempt below report HeldByAnother.
    Release();
    const std::filesystem::path file = folder / FILE_NAME;
    auto fail = [&](const std::string& why) {
        // Something in the lock file's place is for the player to clear; a folder that refuses a new
        // file is theirs to open up.
        struct stat there {};
        // lstat also counts a dangling symbolic link as occupying the place, where stat would
        // fail.
        const bool occupied = ::lstat(file.c_str(), &there) == 0;
        if (error != nullptr)
            *error = "cannot use '" + file.string() + "' as the lock: " + why +
                     (occupied ? "; remove it (the game makes a new one) and start again"
                               : "; the data folder must let the game create files");
        return Result::Failed;
    };
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return fail(errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("it is not a regular file");
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::HeldByAnother;
        return fail(std::strerror(err));
    }
    _fd = fd;
    return Result::Acquired;
}

void InstanceLock::Release() {
    if (_fd < 0) return;
    ::close(_fd);  // closing the only descriptor drops the flock
    _fd = -1;
}

}  // namespace engine
