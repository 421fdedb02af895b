#include "engine/core/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
        Release();
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    Release();
    const std::filesystem::path file = folder / FILE_NAME;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (error != nullptr) *error = "cannot open '" + file.string() + "': " + std::strerror(errno);
        return Result::Failed;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::HeldByAnother;
        if (error != nullptr) *error = "cannot lock '" + file.string() + "': " + std::strerror(err);
        return Result::Failed;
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
