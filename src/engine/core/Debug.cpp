/*
 * Sends each message to one place: the installed sink if there is one, otherwise the console,
 * where errors and warnings get a prefix.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {

namespace {
std::function<void(LogLevel, std::string_view)> g_sink;
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    const char* prefix = level == LogLevel::Warning ? "warning: " : level == LogLevel::Error ? "error: " : "";
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    // Flushed per line, so output survives a crash right after it.
    std::fflush(out);
}

void Debug::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    g_sink = std::move(sink);
}

}  // namespace engine
