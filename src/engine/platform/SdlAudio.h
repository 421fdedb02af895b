#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/audio/Sound.h"
#include "engine/core/audio/SoundMixer.h"

namespace engine {

/// Plays the synthesised effects on the default SDL audio device (mono float at 44100 Hz; SDL
/// converts to what the device takes). The device opens on the first Play, so a run that never
/// plays a sound never opens one. When it cannot be opened (no audio hardware) one console line
/// says so and every later request is dropped: the game runs on in silence. Going, it leaves the
/// device paused and open for the process's end (or the next backend's open) to close, so that
/// quitting does not wait for SDL's audio threads.
///
/// A start lands in the next mixing chunk as far in as it came after the last one was mixed, so
/// effects requested a frame apart sound a frame apart instead of together on the chunk's first
/// sample. Pausing fades out what plays; the device itself runs on (mixing silence costs nothing),
/// so nothing is cut mid-wave and no frozen tail resumes.
class SdlAudio : public ISoundBackend {
  public:
    /// Samples per mixing chunk: about 23 ms at 44100 Hz.
    static constexpr size_t CHUNK = 1024;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const SoundRequest& request) override;
    void Stop(uint32_t voice) override;
    void SetPaused(bool paused) override;
    void StopAll() override;

    /// Opens the device now unless it was tried already. True when it is open.
    bool Open();
    bool IsOpen() const { return _device != 0; }
    /// The device was tried and could not be opened.
    bool Failed() const { return _tried && _device == 0; }
    /// Voices playing or due now, those fading out aside (0 before the device opens).
    int ActiveVoices();
    /// Voices still sounding, fading ones included.
    int SoundingVoices();

    /// Where in the next chunk a start requested at `now` goes: the samples since the last chunk
    /// was mixed at `lastMix` (counter ticks at `frequency` a second), within the chunk; 0 before
    /// the first mix.
    static size_t StartOffset(uint64_t lastMix, uint64_t now, uint64_t frequency);

  private:
    /// The device and audio system of the last backend that went, still open.
    struct LeftOpen {
        uint32_t device = 0;
        bool audioStarted = false;
    };
    static LeftOpen& LastLeftOpen();
    static void CloseLeftOpen();
    static void Fill(void* self, uint8_t* stream, int bytes);

    uint32_t _device = 0;
    bool _tried = false;
    bool _audioStarted = false;
    // Written by the callback and read by Play, both under the device lock.
    uint64_t _lastMix = 0;
    // Made once when the device opens and never changed after, so voices may point into it.
    std::unordered_map<std::string, std::vector<SoundClip>> _effects;
    std::set<std::string> _unknown;
    SoundMixer _mixer;
};

}  // namespace engine
