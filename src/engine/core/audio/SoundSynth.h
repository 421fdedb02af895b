#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Makes the game's sound effects from code, so that no audio files ship. Every effect is a short
/// mono buffer at SAMPLE_RATE with its peak inside [-1, 1], a short fade at both ends (no click when
/// it starts or stops) and the same samples on every call.
class SoundSynth {
  public:
    static constexpr int SAMPLE_RATE = 44100;

    /// The named effect (one of Sound's effect names); empty for a name it does not know.
    static std::vector<float> Make(const std::string& name);
    /// Every name Make knows.
    static const std::vector<std::string>& Names();
    /// Signed 16-bit samples; values beyond [-1, 1] are clipped.
    static std::vector<int16_t> ToPcm16(const std::vector<float>& samples);
};

}  // namespace engine
