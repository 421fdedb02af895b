#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Sums the playing effects into one mono stream. At most MAX_VOICES play at once and at most
/// MAX_SAME of one effect (a machine gun's spam replaces its own oldest shot instead of saturating
/// the mix); a full mixer replaces its oldest voice. Voices of the same effect share one buffer,
/// which is how the mixer tells them apart.
///
/// Not thread-safe: a device backend holds its device lock around every call. Mix neither
/// allocates nor blocks, so it may run in an audio callback.
class SoundMixer {
  public:
    static constexpr int MAX_VOICES = 16;
    static constexpr int MAX_SAME = 4;
    /// Applied to the sum before it is clipped to [-1, 1], so a few loud effects fit.
    static constexpr float MASTER_GAIN = 0.6f;

    /// Starts `samples` (which must outlive every voice playing it) at `volume`, clamped to 0..1
    /// (NaN is silence).
    void Start(const std::vector<float>& samples, float volume);
    /// Writes the next `frames` mono samples and advances every voice; finished voices end.
    void Mix(float* out, size_t frames);
    void StopAll();

    int ActiveVoices() const;
    /// Voices playing `samples`.
    int ActiveVoices(const std::vector<float>& samples) const;

  private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        size_t position = 0;
        float volume = 0.0f;
        uint64_t started = 0;
    };

    Voice* Oldest(const std::vector<float>* of);

    std::array<Voice, MAX_VOICES> _voices{};
    uint64_t _starts = 0;
};

}  // namespace engine
