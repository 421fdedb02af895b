// What quitting costs on the audio side: the time an SdlAudio that has played takes to go (manual
// time, the open and the sound excluded), with SDL's dummy driver and with the machine's own. Quitting
// must stay well under 0.3 s in all; the device and audio system are left for the process's end to
// close, where closing them waited for SDL's audio threads (about 50 ms with a device open, up to 100 ms
// and more while SDL scans the devices).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <memory>

#include "engine/core/audio/Sound.h"
#include "engine/platform/SdlAudio.h"

namespace {

void Going(benchmark::State& state, const char* driver) {
    if (driver)
        setenv("SDL_AUDIODRIVER", driver, 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    for (auto _ : state) {
        auto audio = std::make_unique<engine::SdlAudio>();
        audio->Play(engine::SoundRequest{engine::Sound::BUTTON});
        SDL_Delay(30);  // the callback has run
        const auto start = std::chrono::steady_clock::now();
        audio.reset();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_AudioGoesWithTheDummyDriver(benchmark::State& state) {
    Going(state, "dummy");
}
void BM_AudioGoesWithTheMachinesDriver(benchmark::State& state) {
    Going(state, nullptr);
}

BENCHMARK(BM_AudioGoesWithTheDummyDriver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AudioGoesWithTheMachinesDriver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
