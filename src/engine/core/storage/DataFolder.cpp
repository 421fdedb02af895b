/*
 * Works out the data folder afresh on each request, from a process-wide override or else the
 * environment, and touches the disk only when asked to ensure that the folder exists.
 */
#include "engine/core/storage/DataFolder.h"

#include "engine/core/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace {
std::optional<std::filesystem::path> g_override;

const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v != nullptr && *v != '\0') ? v : nullptr;
}
}  // namespace

std::filesystem::path DataFolder::Path() {
    // Only whether an override is set matters: an empty path set as the override is returned as it
    // is.
    if (g_override) return *g_override;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        std::filesystem::path p(xdg);
        if (p.is_absolute()) return p / "morvane";
    }
    if (const char* home = NonEmptyEnv("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "morvane";
    return std::filesystem::path(".") / "morvane-data";
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    g_override = std::move(folder);
}

void DataFolder::ClearOverride() {
    g_override.reset();
}

bool DataFolder::Ensure() {
    const std::filesystem::path p = Path();
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (!ec && std::filesystem::is_directory(p, ec)) return true;
    // is_directory can answer false without setting an error, so one is supplied to give the log
    // line a reason.
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    Debug::LogError("DataFolder: cannot create data folder '" + p.string() + "': " + ec.message());
    return false;
}

}  // namespace engine
