// CPU cost of submitting one frame of 2000 cubes: instanced batches against one draw call per cube.
// Timing covers Render only (batch building, uniform and buffer updates, the GL calls as the driver
// takes them); glFinish runs after the timed part, so the rasteriser's work on the GPU (or, under
// llvmpipe, on its worker threads) is kept out and each frame starts with an idle pipeline.
// The ratios per-object / instanced are printed at the end; the target is at least 5x.

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "OffscreenGl.h"
#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int CUBES = 2000;

/// An offscreen GL 3.3 core window and a renderer with a wall of voxel cubes in view.
struct Scene {
    benchsupport::OffscreenGl gl{WIDTH, HEIGHT};

    Scene() {
        if (!gl.renderer) return;
        engine::Engine::Reset();
        engine::Screen::SetSize(WIDTH, HEIGHT);
        auto* cam = engine::GameObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 0, -40});
        cam->AddComponent<engine::Camera>();
        engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->GetTransform()->SetEulerAngles(
            {50, 30, 0});
        // Voxel materials as a wall uses them: a few shared ones, crack stage and blink per cube.
        std::shared_ptr<engine::Material> materials[3];
        for (int i = 0; i < 3; ++i) {
            materials[i] = engine::Material::Create("Voxel");
            materials[i]->SetMainTexture(engine::ProceduralTextures::Noise(uint32_t(i)));
            materials[i]->SetTexture(engine::Material::DESTROY_TEX, engine::ProceduralTextures::Crack(0));
        }
        for (int i = 0; i < CUBES; ++i) {
            auto* go = engine::GameObject::Create("Voxel");
            go->GetTransform()->SetPosition({float(i % 50) - 25, float(i / 50) - 20, float(i % 3)});
            go->GetTransform()->SetLocalScale({0.9f, 0.9f, 0.9f});
            auto* r = go->AddComponent<engine::MeshRenderer>();
            r->SetMesh(engine::Mesh::Cube());
            r->SetSharedMaterial(materials[i % 3]);
            r->GetMaterial()->SetFloat(engine::Material::BLINK, float(i % 10) / 10);
        }
        engine::Engine::Step(1.0f / 60);
    }
    ~Scene() { engine::Engine::Reset(); }
};

Scene& Shared() {
    static Scene scene;
    return scene;
}

void RenderFrames(benchmark::State& state, bool instancing, bool discard) {
    Scene& scene = Shared();
    if (!scene.gl.renderer) return state.SkipWithError(("no GL renderer: " + scene.gl.error).c_str());
    scene.gl.renderer->SetInstancing(instancing);
    if (discard) glEnable(GL_RASTERIZER_DISCARD);
    scene.gl.renderer->Render(WIDTH, HEIGHT);  // uploads outside the measurement
    glFinish();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.gl.renderer->Render(WIDTH, HEIGHT);
        auto end = std::chrono::steady_clock::now();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    glDisable(GL_RASTERIZER_DISCARD);
    state.counters["draw_calls"] = scene.gl.renderer->Stats().DrawCalls;
    state.counters["instances"] = scene.gl.renderer->Stats().Instances;
}

void BM_Render2000CubesInstanced(benchmark::State& state) {
    RenderFrames(state, true, false);
}
BENCHMARK(BM_Render2000CubesInstanced)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_Render2000CubesPerObject(benchmark::State& state) {
    RenderFrames(state, false, false);
}
BENCHMARK(BM_Render2000CubesPerObject)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The same frames with the rasteriser switched off. A software driver transforms and bins triangles on
// the submitting thread, work a GPU would do; without it what remains is the renderer's and the
// driver's per-frame and per-call cost.
void BM_Submit2000CubesInstanced(benchmark::State& state) {
    RenderFrames(state, true, true);
}
BENCHMARK(BM_Submit2000CubesInstanced)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_Submit2000CubesPerObject(benchmark::State& state) {
    RenderFrames(state, false, true);
}
BENCHMARK(BM_Submit2000CubesPerObject)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;
    int rc = benchsupport::RunWithRatios(argc, argv, reporter);
    reporter.PrintRatios("BM_Render2000CubesInstanced/manual_time",
                         "Frame time relative to instanced rendering:");
    // The target applies to the CPU side: the Submit pair, with rasterising switched off. The full
    // frame is shown for reference; under a software rasteriser it also counts the triangles' raster
    // work, which costs the same in both modes.
    auto ratio = [&](const char* kind) {
        double instanced = reporter.TimeOf(std::string("BM_") + kind + "2000CubesInstanced");
        double perObject = reporter.TimeOf(std::string("BM_") + kind + "2000CubesPerObject");
        return instanced > 0 && perObject > 0 ? perObject / instanced : 0.0;
    };
    std::printf("Full frame, rasterising included: instancing is %.1fx cheaper\n", ratio("Render"));
    double submit = ratio("Submit");
    std::printf("CPU side (submission): instancing is %.1fx cheaper (target >= 5x): %s\n", submit,
                submit >= 5 ? "met" : "not met");
    return rc;
}
