#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/audio/SoundClip.h"

namespace engine {

/// Makes the game's sound effects from code, so that no audio files ship. Every effect is a short
/// mono clip at SAMPLE_RATE, band-limited (oscillators without aliasing, noise filtered well below
/// the top octave), faded in and out (no click when it starts or stops), balanced to its own
/// loudness (TargetLoudness) with its peak inside [-1, 1], and the same on every call. Hits and
/// breaks come in a few variants, so that repeats do not sound alike.
class SoundSynth {
  public:
    static constexpr int SAMPLE_RATE = 44100;
    /// Seconds over which an effect's loudness is taken: its loudest stretch this long.
    static constexpr float LOUDNESS_WINDOW = 0.15f;

    /// Variant `variant` (wrapped around Variants(name)) of the named effect (one of Sound's effect
    /// names); empty for a name it does not know.
    static SoundClip Make(const std::string& name, int variant = 0);
    /// How many variants `name` has; 0 for a name it does not know.
    static int Variants(const std::string& name);
    /// Every name Make knows.
    static const std::vector<std::string>& Names();
    /// The K-weighted loudness of the loudest LOUDNESS_WINDOW of `samples`, in LUFS; -200 for silence.
    static float Loudness(const std::vector<float>& samples);
    /// The loudness Make balances `name` to; the impacts and the weapons sit above the coins and
    /// the screens' ticks.
    static float TargetLoudness(const std::string& name);
    /// Signed 16-bit samples; values beyond [-1, 1] are clipped.
    static std::vector<int16_t> ToPcm16(const std::vector<float>& samples);
};

}  // namespace engine
