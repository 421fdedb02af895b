// Per-frame cost of many waiting routines and running tweens, against a plain loop over the same
// number of callbacks. Prints each case's time as a multiple of the plain loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"

namespace {

// The case names and the ratio heading below spell out 10000 as text, so a change here must change
// those too.
constexpr int COUNT = 10000;
constexpr float FRAME = 0.001f;  // short frames, so no wait or tween ends however long the run
// Has to equal the name PlainCallbacks is registered under, since the reporter is given only this
// string.
const char* const BASELINE = "PlainCallbacks";

struct Host : engine::Component {};

engine::Routine<> WaitSeconds() {
    co_await engine::WaitForSeconds{1000};
}
engine::Routine<> WaitNever() {
    co_await engine::WaitUntil{[] { return false; }};
}

void PlainCallbacks(benchmark::State& state) {
    std::vector<float> values(COUNT);
    std::vector<std::function<void()>> callbacks;
    callbacks.reserve(COUNT);
    // Each callback adds to its own slot through a reference to values, which therefore must
    // outlive the callbacks.
    for (int i = 0; i < COUNT; ++i) callbacks.emplace_back([&values, i] { values[i] += 1.0f; });
    for (auto _ : state) {
        for (auto& cb : callbacks) cb();
        // Lets the array escape, so the compiler cannot drop the additions as unused.
        benchmark::DoNotOptimize(values.data());
    }
}

// The routine factory is a template argument, so each kind of wait becomes a separate function
// that BENCHMARK can register.
template <engine::Routine<> (*MAKE)()>
void StepWithRoutines(benchmark::State& state) {
    engine::Engine::Reset();
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < COUNT; ++i) host->StartCoroutine(MAKE());
    for (auto _ : state) engine::Engine::Step(FRAME);
    // Read before the closing Reset, so it reports the routines held at the end of the timed loop.
    state.counters["routines"] = static_cast<double>(engine::Engine::RoutineCount());
    engine::Engine::Reset();
}

void StepWithTweens(benchmark::State& state) {
    engine::Engine::Reset();
    // The tween setters write here by reference, so the array has to stay alive for as long as the
    // engine steps them.
    std::vector<float> values(COUNT);
    for (int i = 0; i < COUNT; ++i)
        engine::Tweens::Float(0, 1, 1000, [&values, i](float v) {
            values[i] = v;
        }).SetLoops(-1, engine::LoopType::Yoyo);
    for (auto _ : state) engine::Engine::Step(FRAME);
    state.counters["tweens"] = engine::TweenManager::Instance().ActiveCount();
    engine::Engine::Reset();
}

// Gives the fixed cost of a step; taking it off the other step cases leaves the share of the
// routines or tweens.
void StepEmpty(benchmark::State& state) {
    engine::Engine::Reset();
    for (auto _ : state) engine::Engine::Step(FRAME);
}

}  // namespace

BENCHMARK(PlainCallbacks);
BENCHMARK(StepEmpty);
BENCHMARK(StepWithRoutines<WaitSeconds>)->Name("StepWith10kWaitForSeconds");
BENCHMARK(StepWithRoutines<WaitNever>)->Name("StepWith10kWaitUntil");
BENCHMARK(StepWithTweens)->Name("StepWith10kTweens");

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;
    // A nonzero status ends the program before the ratios are printed.
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    reporter.PrintRatios(BASELINE, "Cost per frame relative to 10000 plain std::function calls:");
    return 0;
}
