#pragma once

#include <filesystem>

namespace engine {

/// The game's persistent data folder (its "application identifier" on disk): saves, settings.db, logs.
/// Main thread only.
class DataFolder {
  public:
    /// The override when set (the `--data-dir` flag), else `$XDG_DATA_HOME/morvane`, else
    /// `$HOME/.local/share/morvane`, else `./morvane-data`. An empty or relative XDG_DATA_HOME is ignored
    /// (as XDG Base Directory requires); an empty HOME counts as unset.
    static std::filesystem::path Path();
    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();
    /// Creates Path() and its parents. False, with one console error line, when it cannot.
    static bool Ensure();
};

}  // namespace engine
