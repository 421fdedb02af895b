#pragma once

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
class SdlAudio : public ISoundBackend {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const std::string& name, float volume) override;
    void SetPaused(bool paused) override;
    void StopAll() override;

    /// Opens the device now unless it was tried already. True when it is open.
    bool Open();
    bool IsOpen() const { return _device != 0; }
    /// The device was tried and could not be opened.
    bool Failed() const { return _tried && _device == 0; }
    /// Voices playing now (0 before the device opens).
    int ActiveVoices();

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
    bool _paused = false;
    // Made once when the device opens and never changed after, so voices may point into it.
    std::unordered_map<std::string, std::vector<float>> _effects;
    std::set<std::string> _unknown;
    SoundMixer _mixer;
};

}  // namespace engine
