#pragma once

#include <memory>
#include <string>

namespace engine {

/// Plays named sound effects. The platform installs a backend in windowed runs; without one
/// (headless runs, tests) a request is only counted.
class ISoundBackend {
  public:
    virtual ~ISoundBackend() = default;
    /// `volume` is 0..1, already scaled by the facade.
    virtual void Play(const std::string& name, float volume) = 0;
    /// Silences (true) or resumes the output device.
    virtual void SetPaused(bool paused) = 0;
    /// Cuts every effect still playing (the player muted the game).
    virtual void StopAll() {}
};

class Sound {
  public:
    static constexpr const char* MACHINEGUN = "machinegun";
    static constexpr const char* SAW = "saw";
    static constexpr const char* LASER = "laser";
    static constexpr const char* ROCKET = "rocket";
    static constexpr const char* HIT = "hit";
    static constexpr const char* BREAK = "break";
    static constexpr const char* COIN = "coin";
    static constexpr const char* LEVEL_UP = "levelup";
    static constexpr const char* CARD = "card";
    static constexpr const char* BUTTON = "button";

    /// Requests an effect; ignored (not counted) while muted or paused.
    static void Play(const std::string& name, float volume = 1.0f);
    /// Settings key of the player's choice: 1 (any non-zero) muted, 0 or missing not.
    static constexpr const char* MUTED_KEY = "Muted";

    /// The player's choice for this run; muting also cuts what is playing.
    static void SetMuted(bool muted);
    static bool IsMuted();
    /// Applies the stored choice (at start).
    static void LoadMuted();
    /// Applies and stores the choice; false when the store could not write it (it still applies).
    static bool SaveMuted(bool muted);
    /// Silence while the window is unfocused or minimised.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static void SetBackend(std::unique_ptr<ISoundBackend> backend);
    static bool HasBackend();
    /// How often `name` was requested (and not silenced) since the last reset.
    static int PlayedCount(const std::string& name);
    static void ResetCounts();
};

}  // namespace engine
