#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// One running game per data folder: an exclusive advisory lock (flock) on <folder>/instance.lock, held
/// while this object lives. The system drops it when the process ends, however it ends, so a killed game
/// never leaves a stale lock behind. Not copyable; movable.
class InstanceLock {
  public:
    static constexpr const char* FILE_NAME = "instance.lock";

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;

    enum class Result { Acquired, HeldByAnother, Failed };
    /// Takes the lock on `folder` without waiting (the folder must exist); releases any lock held before.
    /// HeldByAnother when another process (or another InstanceLock) holds it; Failed when the lock file
    /// cannot be opened or locked, or is not a regular file (a symbolic link, a folder), with `error` saying
    /// what the player can do about it.
    Result Acquire(const std::filesystem::path& folder, std::string* error = nullptr);
    void Release();
    bool Held() const { return _fd >= 0; }

  private:
    int _fd = -1;
};

}  // namespace engine
