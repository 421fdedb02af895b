#include "engine/platform/SdlAudio.h"

#include <SDL2/SDL.h>

#include "engine/core/Debug.h"
#include "engine/core/audio/SoundSynth.h"

namespace engine {

namespace {

// About 23 ms at 44100 Hz: short enough that a shot sounds with its flash.
constexpr Uint16 BUFFER_FRAMES = 1024;

}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    // Closing the device and SDL's audio system waits for SDL's audio threads: a drain delay, and a
    // device scan that can take seconds, so quitting the game did. Paused instead, the device calls
    // back no more once this returns (a running callback is waited for), and it stays open, with the
    // audio system, until another backend opens or the process ends.
    if (_device) SDL_PauseAudioDevice(_device, 1);
    LastLeftOpen() = {_device, _audioStarted};
}

SdlAudio::LeftOpen& SdlAudio::LastLeftOpen() {
    static LeftOpen left;
    return left;
}

void SdlAudio::CloseLeftOpen() {
    LeftOpen& left = LastLeftOpen();
    if (left.device) SDL_CloseAudioDevice(left.device);
    if (left.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    left = {};
}

bool SdlAudio::Open() {
    if (_tried) return IsOpen();
    _tried = true;
    // A fresh start, so the driver asked for now is the one used.
    CloseLeftOpen();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("no sound: cannot start audio: ") + SDL_GetError());
        return false;
    }
    _audioStarted = true;
    // With no output at all, asking for the default device only makes the driver print its own
    // errors; a count it cannot tell (-1) is still worth the try.
    if (SDL_GetNumAudioDevices(0) == 0) {
        Debug::LogWarning(std::string("no sound: no audio output device (driver ") +
                          SDL_GetCurrentAudioDriver() + ")");
        return false;
    }
    for (const std::string& name : SoundSynth::Names()) _effects.emplace(name, SoundSynth::Make(name));

    SDL_AudioSpec want{};
    want.freq = SoundSynth::SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = BUFFER_FRAMES;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    // No allowed changes: SDL converts our format to the device's itself.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        Debug::LogWarning(std::string("no sound: cannot open an audio device: ") + SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(_device, _paused ? 1 : 0);
    return true;
}

void SdlAudio::Fill(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->_mixer.Mix(reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float));
}

void SdlAudio::Play(const std::string& name, float volume) {
    if (!Open()) return;
    auto it = _effects.find(name);
    if (it == _effects.end()) {
        if (_unknown.insert(name).second) Debug::LogWarning("no sound effect named \"" + name + "\"");
        return;
    }
    SDL_LockAudioDevice(_device);
    _mixer.Start(it->second, volume);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudio::SetPaused(bool paused) {
    _paused = paused;
    if (_device) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SdlAudio::StopAll() {
    if (!_device) return;
    SDL_LockAudioDevice(_device);
    _mixer.StopAll();
    SDL_UnlockAudioDevice(_device);
}

int SdlAudio::ActiveVoices() {
    if (!_device) return 0;
    SDL_LockAudioDevice(_device);
    int count = _mixer.ActiveVoices();
    SDL_UnlockAudioDevice(_device);
    return count;
}

}  // namespace engine
