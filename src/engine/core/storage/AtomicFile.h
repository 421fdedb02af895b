#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
  public:
    /// Writes `bytes` to a temporary file in the target's folder, fsyncs it, renames it over `path` and
    /// fsyncs the folder: after a crash the target holds the old content or the new one, never a mix.
    /// Creates missing parent folders. False (one error line on the console, no exception) on failure; the
    /// old file is then untouched and no temporary file is left behind. A symlink at `path` is replaced, not
    /// followed.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    /// The whole content, or nullopt when the file is missing, not a regular file (a FIFO or a device is
    /// never opened for blocking reads), longer than `maxBytes` or unreadable; `error` then says which.
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           size_t maxBytes = std::numeric_limits<size_t>::max(),
                                           std::string* error = nullptr);
};

}  // namespace engine
