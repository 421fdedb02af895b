#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/audio/Sound.h"
#include "engine/core/audio/SoundMixer.h"
#include "engine/core/audio/SoundSynth.h"
#include "support/EngineFixture.h"
#include "support/LoudnessMeter.h"

namespace {

using engine::Sound;

constexpr float RATE = float(engine::SoundSynth::SAMPLE_RATE);
constexpr size_t FRAME = 735;  // samples of a 60 Hz frame
constexpr size_t CHUNK = 1024;

/// The device's side offline: the effects, the mixer, and where in the next chunk a start lands.
class OfflineBackend : public engine::ISoundBackend {
  public:
    OfflineBackend() {
        for (const auto& name : engine::SoundSynth::Names())
            for (int v = 0; v < engine::SoundSynth::Variants(name); ++v)
                _clips[name].push_back(engine::SoundSynth::Make(name, v));
    }
    void Play(const engine::SoundRequest& r) override {
        const auto& variants = _clips.at(r.Name);
        engine::VoiceStart start;
        start.Volume = r.Volume;
        start.Pitch = r.Pitch;
        start.Delay = offset + size_t(r.Delay * RATE);
        start.Hold = size_t(r.Hold * RATE);
        start.Id = r.Voice;
        mixer.Start(variants[size_t(r.Variant) % variants.size()], start);
        ++starts[r.Name];
    }
    void Stop(uint32_t voice) override { mixer.Stop(voice); }
    void SetPaused(bool) override {}

    engine::SoundMixer mixer;
    size_t offset = 0;
    std::map<std::string, int> starts;

  private:
    std::map<std::string, std::vector<engine::SoundClip>> _clips;
};

/// One frame's sound requests of a Dice level as the views make them: the dice hops every two
/// seconds and fires its cell's weapon when it lands; of a burst of three bullets the third kills
/// its voxel, which breaks and pays a coin in that same frame; a rocket's blast kills three at
/// once; two level-ups and the level's end.
std::multimap<int, std::pair<const char*, float>> LevelScript() {
    std::multimap<int, std::pair<const char*, float>> at;
    auto add = [&](float seconds, const char* name, float hold = 0) {
        at.emplace(int(std::lround(seconds * 60)), std::make_pair(name, hold));
    };
    // A hit that leaves its voxel standing, and a kill, which sounds as its break and pays a coin.
    auto hit = [&](float seconds) { add(seconds, Sound::HIT); };
    auto kill = [&](float seconds, int voxels) {
        for (int i = 0; i < voxels; ++i) {
            add(seconds, Sound::BREAK);
            add(seconds, Sound::COIN);
        }
    };
    const char* cycle[] = {Sound::MACHINEGUN, Sound::MACHINEGUN, Sound::SAW,    Sound::MACHINEGUN,
                           Sound::LASER,      Sound::MACHINEGUN, Sound::ROCKET, Sound::MACHINEGUN};
    int hop = 0;
    for (float t = 1; t < 66; t += 2, ++hop) {
        add(t, Sound::HOP);
        float fire = t + 0.75f;
        const std::string weapon = cycle[hop % 8];
        if (weapon == Sound::MACHINEGUN) {
            for (int b = 0; b < 3; ++b) {
                add(fire + float(b) / 60, Sound::MACHINEGUN);
                if (b < 2)
                    hit(fire + 0.35f + float(b) / 60);
                else
                    kill(fire + 0.35f + float(b) / 60, 1);
            }
        } else if (weapon == Sound::SAW) {
            add(fire, Sound::SAW);
            kill(fire + 0.3f, 1);
            kill(fire + 0.42f, 1);
        } else if (weapon == Sound::LASER) {
            add(fire, Sound::LASER, 1.0f);
            hit(fire);
            kill(fire + 0.5f, 1);
        } else {
            add(fire, Sound::ROCKET);
            hit(fire + 0.5f);
            kill(fire + 0.5f, 3);
        }
    }
    for (float t : {25.0f, 50.0f}) {
        add(t, Sound::LEVEL_UP);
        for (int c = 0; c < 3; ++c) add(t + 1.0f + float(c) * 0.1f, Sound::CARD);
        add(t + 3.0f, Sound::BUTTON);
    }
    add(67, Sound::LEVEL_COMPLETE);
    add(69, Sound::BUTTON);
    return at;
}

class LevelMixTest : public testsupport::EngineFixture {
  protected:
    void TearDown() override {
        Sound::SetBackend(nullptr);
        Sound::ResetCounts();
        EngineFixture::TearDown();
    }
};

// Everything a level plays, mixed as the device would mix it: a sum that never clips, at the
// loudness phones play at.
TEST_F(LevelMixTest, ALevelsEffectsMixWithoutClippingNearMinusSixteenLufs) {
    auto owned = std::make_unique<OfflineBackend>();
    OfflineBackend& backend = *owned;
    Sound::SetBackend(std::move(owned));
    const auto script = LevelScript();
    const int frames = script.rbegin()->first + 3 * 60;

    std::vector<float> out;
    out.reserve(size_t(frames) * FRAME + CHUNK);
    size_t now = 0;
    for (int frame = 0; frame < frames; ++frame, now += FRAME) {
        // The device mixes a chunk ahead of where the frames are.
        while (out.size() <= now) {
            out.resize(out.size() + CHUNK);
            backend.mixer.Mix(out.data() + out.size() - CHUNK, CHUNK);
        }
        backend.offset = now - (out.size() - CHUNK);
        auto [first, last] = script.equal_range(frame);
        for (auto it = first; it != last; ++it) {
            const auto& [name, hold] = it->second;
            if (hold > 0)
                Sound::PlayFor(name, hold);
            else
                Sound::Play(name);
        }
        Step();
    }

    float peak = 0;
    size_t clipped = 0;
    for (float x : out) {
        peak = std::max(peak, std::abs(x));
        if (std::abs(x) >= 0.999f) ++clipped;
    }
    double loudness = testsupport::IntegratedLoudness(out, RATE);
    std::printf("level mix: %.1f s, peak %.3f, %zu samples at full scale, %.1f LUFS integrated\n",
                double(out.size()) / RATE, double(peak), clipped, loudness);
    EXPECT_LE(peak, engine::SoundMixer::CEILING);
    EXPECT_EQ(clipped, 0u);
    EXPECT_NEAR(loudness, -16, 1.0);
    // Every kind of event sounded, and every coin: three of one frame start as a shower.
    for (const char* name : {Sound::HOP, Sound::MACHINEGUN, Sound::SAW, Sound::LASER, Sound::ROCKET,
                             Sound::HIT, Sound::BREAK, Sound::COIN, Sound::LEVEL_UP, Sound::LEVEL_COMPLETE})
        EXPECT_GT(backend.starts[name], 0) << name;
    EXPECT_EQ(backend.starts[Sound::COIN], Sound::PlayedCount(Sound::COIN));
}

}  // namespace
