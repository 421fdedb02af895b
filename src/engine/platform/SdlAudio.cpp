#include "engine/platform/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/audio/SoundSynth.h"

namespace engine {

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

size_t SdlAudio::StartOffset(uint64_t lastMix, uint64_t now, uint64_t frequency) {
    if (lastMix == 0 || now <= lastMix || frequency == 0) return 0;
    double samples = double(now - lastMix) / double(frequency) * SoundSynth::SAMPLE_RATE;
    return std::min(size_t(samples), CHUNK - 1);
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
    for (const std::string& name : SoundSynth::Names()) {
        auto& variants = _effects[name];
        for (int v = 0; v < SoundSynth::Variants(name); ++v) variants.push_back(SoundSynth::Make(name, v));
    }

    SDL_AudioSpec want{};
    want.freq = SoundSynth::SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = Uint16(CHUNK);
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    // No allowed changes: SDL converts our format to the device's itself.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        Debug::LogWarning(std::string("no sound: cannot open an audio device: ") + SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudio::Fill(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->_lastMix = SDL_GetPerformanceCounter();
    audio->_mixer.Mix(reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float));
}

void SdlAudio::Play(const SoundRequest& request) {
    if (!Open()) return;
    auto it = _effects.find(request.Name);
    if (it == _effects.end() || it->second.empty()) {
        if (_unknown.insert(request.Name).second)
            Debug::LogWarning("no sound effect named \"" + request.Name + "\"");
        return;
    }
    const auto& variants = it->second;
    const SoundClip& clip = variants[size_t(std::max(request.Variant, 0)) % variants.size()];
    VoiceStart start;
    start.Volume = request.Volume;
    start.Pitch = request.Pitch;
    start.Hold = size_t(std::max(request.Hold, 0.0f) * SoundSynth::SAMPLE_RATE);
    start.Id = request.Voice;
    size_t later = size_t(std::clamp(request.Delay, 0.0f, 10.0f) * SoundSynth::SAMPLE_RATE);
    SDL_LockAudioDevice(_device);
    start.Delay = later + StartOffset(_lastMix, SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
    _mixer.Start(clip, start);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudio::Stop(uint32_t voice) {
    if (!_device) return;
    SDL_LockAudioDevice(_device);
    _mixer.Stop(voice);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudio::SetPaused(bool paused) {
    if (paused) StopAll();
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

int SdlAudio::SoundingVoices() {
    if (!_device) return 0;
    SDL_LockAudioDevice(_device);
    int count = _mixer.SoundingVoices();
    SDL_UnlockAudioDevice(_device);
    return count;
}

}  // namespace engine
