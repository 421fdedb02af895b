// A frame of a scene with a few live behaviours beside many parked ones (pooled objects
// deactivated, or behaviours disabled), against the same frame with nothing parked. Parked objects
// should cost next to nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"

namespace {

// Times engine steps over a global scene of 50 live objects, alone or beside 5000 parked ones.
// Each case fills the scene, steps it in the timed loop and resets it; main then divides the
// medians kept by the reporter by that of the case with nothing parked.
struct Behaviour : engine::Component {
    void Update() override { ++frames; }
    void LateUpdate() override { ++frames; }
    int frames = 0;
};

constexpr int LIVE = 50;
constexpr int PARKED = 5000;

// Starts from a reset engine, so nothing carries over between repetitions. Disabling leaves the
// parked object itself active; deactivating switches off the whole object.
void Populate(int parked, bool byDisabling) {
    engine::Engine::Reset();
    for (int i = 0; i < LIVE; ++i) engine::GameObject::Create("Live")->AddComponent<Behaviour>();
    for (int i = 0; i < parked; ++i) {
        auto* go = engine::GameObject::Create("Parked");
        auto* b = go->AddComponent<Behaviour>();
        if (byDisabling)
            b->SetEnabled(false);
        else
            go->SetActive(false);
    }
    // Stepped once before the timed loop, so first-frame work on the new objects isn't measured.
    engine::Engine::Step(1.0f / 60);
}

void Frame(benchmark::State& state, int parked, bool byDisabling) {
    Populate(parked, byDisabling);
    for (auto _ : state) engine::Engine::Step(1.0f / 60);
    engine::Engine::Reset();
}

void NothingParked(benchmark::State& state) {
    Frame(state, 0, false);
}
void ParkedObjects(benchmark::State& state) {
    Frame(state, PARKED, false);
}
void DisabledBehaviours(benchmark::State& state) {
    Frame(state, PARKED, true);
}

}  // namespace

BENCHMARK(NothingParked)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ParkedObjects)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DisabledBehaviours)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    double base = reporter.TimeOf("NothingParked");
    // TimeOf gives 0 when a command-line filter left the baseline out; stopping here avoids
    // dividing by it.
    if (base <= 0) return 0;
    std::printf(
        "\nFrame time with %d parked beside %d live, as a multiple of the live ones alone (target: "
        "close to 1x)\n",
        PARKED, LIVE);
    // With medians of 12 and 10, for example, this prints 1.20x.
    for (const char* name : {"ParkedObjects", "DisabledBehaviours"})
        std::printf("  %-20s %6.2fx\n", name, reporter.TimeOf(name) / base);
    return 0;
}
