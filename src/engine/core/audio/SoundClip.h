#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// One effect's mono samples at SoundSynth::SAMPLE_RATE. A clip with a held part (LoopEnd past
/// LoopStart) repeats samples LoopStart..LoopEnd seamlessly for as long as it is played, then fades.
struct SoundClip {
    std::vector<float> Samples;
    size_t LoopStart = 0;
    size_t LoopEnd = 0;

    bool Loops() const { return LoopEnd > LoopStart && LoopEnd <= Samples.size(); }
    bool Empty() const { return Samples.empty(); }
};

}  // namespace engine
