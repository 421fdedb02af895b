#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/audio/SoundClip.h"

namespace engine {

/// What a voice plays: a clip, its level and pitch, when it starts and how long a held clip holds.
struct VoiceStart {
    /// Volume 0..1 (NaN is silence) and playback rate (1 the clip's own pitch, kept within 0.25..4).
    float Volume = 1;
    float Pitch = 1;
    /// Output samples before the first sample sounds, so a start can fall anywhere in a chunk.
    size_t Delay = 0;
    /// Output samples a held clip sounds before it fades; 0 holds it for DEFAULT_HOLD. Ignored for
    /// a clip without a held part, which plays to its end.
    size_t Hold = 0;
    /// The caller's name for the voice, for Stop; 0 for none.
    uint32_t Id = 0;
};

/// Sums the playing effects into one mono stream and keeps it from clipping. At most MAX_VOICES
/// sound at once and at most MAX_SAME of one clip (a machine gun's spam replaces its own oldest
/// shot instead of saturating the mix); a full mixer replaces its oldest voice. A voice that is
/// replaced, stopped or paused fades out over a few milliseconds instead of being cut (a cut mid-wave
/// clicks). The sum goes through MASTER_GAIN, a look-ahead limiter and a soft ceiling, so no sample
/// reaches CEILING; the limiter delays the output by LATENCY samples.
///
/// Not thread-safe: a device backend holds its device lock around every call. Mix neither
/// allocates nor blocks, so it may run in an audio callback.
class SoundMixer {
  public:
    static constexpr int MAX_VOICES = 16;
    static constexpr int MAX_SAME = 4;
    /// Voices fading out after they were replaced, on top of MAX_VOICES.
    static constexpr int MAX_FADING = 8;
    static constexpr float MASTER_GAIN = 1.5f;
    /// The limiter holds peaks near THRESHOLD; the soft ceiling bends what is left above KNEE so
    /// that nothing reaches CEILING.
    static constexpr float THRESHOLD = 0.89f;
    static constexpr float KNEE = 0.9f;
    static constexpr float CEILING = 0.97f;
    static constexpr size_t LATENCY = 64;
    /// Fades, in samples at 44.1 kHz: a replaced voice's, and a stop's or a pause's.
    static constexpr size_t STEAL_FADE = 220;
    static constexpr size_t STOP_FADE = 660;
    static constexpr size_t HELD_FADE = 2646;
    static constexpr size_t DEFAULT_HOLD = 44100;

    /// Starts `clip` (which must outlive every voice playing it).
    void Start(const SoundClip& clip, const VoiceStart& start);
    /// Writes the next `frames` mono samples and advances every voice; finished voices end.
    void Mix(float* out, size_t frames);
    /// Fades out the voice `id` (every voice of that id); an unknown id changes nothing.
    void Stop(uint32_t id);
    /// Fades out every voice (a stop, a pause, muting); nothing resumes afterwards.
    void StopAll();

    /// Voices playing or waiting to start, those fading out aside.
    int ActiveVoices() const;
    /// Of those, the voices of `clip`.
    int ActiveVoices(const SoundClip& clip) const;
    /// Voices fading out, or playing at all.
    int SoundingVoices() const;

  private:
    struct Voice {
        const SoundClip* clip = nullptr;
        double position = 0;
        float rate = 1;
        float volume = 0;
        size_t delay = 0;
        size_t hold = 0;  // output samples left before a held clip fades
        float fade = 1;
        float fadeStep = 0;  // per output sample; 0 while not fading
        uint32_t id = 0;
        uint64_t started = 0;

        bool Live() const { return clip && fadeStep == 0; }
    };

    Voice* Oldest(const SoundClip* of);
    static void FadeOut(Voice& v, size_t samples);
    /// Adds the voice's next `frames` samples into `out`; false once it has ended.
    static bool Render(Voice& v, float* out, size_t frames);
    float Limit(float x);

    std::array<Voice, MAX_VOICES + MAX_FADING> _voices{};
    uint64_t _starts = 0;
    // Look-ahead limiter: the delayed sum and the gain it is heard with.
    std::array<float, LATENCY> _delayLine{};
    size_t _delayAt = 0;
    float _gain = 1;
    float _held = 1;
    size_t _holdLeft = 0;
};

}  // namespace engine
