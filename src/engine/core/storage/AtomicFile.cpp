/*
 * Saves go to a uniquely named sibling file that is written, synced and closed before a rename
 * puts it in place; loads check the file type, then gather the content in chunks under a size cap.
 * A failed save is logged through Fail, while a failed load logs nothing and hands its reason to
 * the caller. The one piece of shared state is an atomic counter for temporary names, so saves
 * running at once do not write into the same temporary file.
 */
#include "engine/core/storage/AtomicFile.h"

#include "engine/core/Debug.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::atomic<unsigned> g_tempCounter{0};

bool Fail(const std::filesystem::path& path, const char* what, int err) {
    Debug::LogError("AtomicFile: cannot write '" + path.string() + "': " + what + ": " + std::strerror(err));
    return false;
}

// write may take fewer bytes than asked: if 60000 of 100000 go through, p moves on by 60000 and
// the loop runs again for the other 40000. On false, errno still holds the cause, and Write reads
// it.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // Best effort: makes the rename itself durable. Some filesystems refuse fsync on a folder.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) return Fail(path, "no file name", EINVAL);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(path, "cannot create folder", ec.value());

    // The first save of saves/a.json in process 812 uses saves/.a.json.tmp-812-0. It shares the
    // target's folder because rename cannot cross filesystems.
    const std::filesystem::path temp =
        folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                  std::to_string(g_tempCounter.fetch_add(1)));
    // O_EXCL turns an existing file of that name into an error instead of writing into it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "cannot create temporary file", errno);

    const char* step = nullptr;
    if (!WriteAll(fd, bytes))
        step = "write";
    else if (::fsync(fd) != 0)
        step = "fsync";
    // Kept now, because the close and unlink below may overwrite errno.
    int err = step ? errno : 0;
    // Runs after a failed step too, so the descriptor is not leaked; its own error counts only
    // when nothing failed earlier.
    if (::close(fd) != 0 && !step) {
        step = "close";
        err = errno;
    }
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "rename";
        err = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        return Fail(path, step, err);
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, size_t maxBytes,
                                            std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    // Type first, without following a FIFO's open: opening one for reading blocks until a writer comes.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    // O_NONBLOCK too, in case the path was swapped for a FIFO between the two calls.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string out;
    // The size only guides the allocation. The loop reads until read returns 0, so a file that
    // reports 0 bytes but has content is still read whole.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(std::strerror(err));
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same cap.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace engine
