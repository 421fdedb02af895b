#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// One start of an effect as the facade hands it on: which effect and variant, how loud, how high,
/// how soon and, for an effect with a held part, for how long.
struct SoundRequest {
    std::string Name;
    int Variant = 0;
    /// 0..1.
    float Volume = 1;
    /// Playback rate: 1 is the effect's own pitch, 2 an octave up.
    float Pitch = 1;
    /// Seconds from now.
    float Delay = 0;
    /// Seconds a held effect (the laser's hum) holds; 0 for its default.
    float Hold = 0;
    /// The facade's name for this start, for Stop.
    uint32_t Voice = 0;
};

/// Plays named sound effects. The platform installs a backend in windowed runs; without one
/// (headless runs, tests) a request is only counted.
class ISoundBackend {
  public:
    virtual ~ISoundBackend() = default;
    /// `request.Volume` is 0..1, already scaled by the facade.
    virtual void Play(const SoundRequest& request) = 0;
    /// Fades out the start named `voice`, if it still sounds.
    virtual void Stop(uint32_t) {}
    /// Fades out what plays (true), so nothing is cut mid-wave or left to resume; false lets new
    /// effects play again.
    virtual void SetPaused(bool paused) = 0;
    /// Fades out every effect still playing (the player muted the game).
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
    static constexpr const char* HOP = "hop";
    static constexpr const char* LEVEL_COMPLETE = "levelcomplete";

    /// Requests an effect; ignored (not counted) while muted or paused. Every play is a little
    /// different in pitch and level, and an effect with variants picks another one than last time.
    /// Several of one effect in the same frame follow one another a few milliseconds apart instead
    /// of adding up on the same sample (coins become a rising shower); beyond a few they are
    /// counted but not played. Returns the start's voice for Stop, 0 when nothing was played.
    static uint32_t Play(const std::string& name, float volume = 1.0f);
    /// Plays an effect with a held part (the laser's hum) for `seconds`, then lets it fade.
    static uint32_t PlayFor(const std::string& name, float seconds, float volume = 1.0f);
    /// Fades out a voice Play returned; nothing for 0 or a voice that has ended.
    static void Stop(uint32_t voice);
    /// Settings key of the player's choice: 1 (any non-zero) muted, 0 or missing not.
    static constexpr const char* MUTED_KEY = "Muted";

    /// The player's choice for this run; muting also fades out what is playing.
    static void SetMuted(bool muted);
    static bool IsMuted();
    /// Applies the stored choice (at start).
    static void LoadMuted();
    /// Applies and stores the choice; false when the store could not write it (it still applies).
    static bool SaveMuted(bool muted);
    /// Silence while the window is unfocused or minimised: what plays fades out and does not come
    /// back.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static void SetBackend(std::unique_ptr<ISoundBackend> backend);
    static bool HasBackend();
    /// How often `name` was requested (and not silenced) since the last reset.
    static int PlayedCount(const std::string& name);
    static void ResetCounts();
};

}  // namespace engine
