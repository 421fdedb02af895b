#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Console output. Info goes to stdout, warnings and errors to stderr; tests may capture lines.
class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Replaces console output (pass nullptr to restore it).
    static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

}  // namespace engine
