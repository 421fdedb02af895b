#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace testsupport {

/// Fresh engine world per test, stepped by hand with a fixed delta time. Captures console lines.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Info ? infos : problems).emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Debug::SetSink(nullptr);
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(dt);
    }
    /// Steps until `seconds` of frame time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) engine::Engine::Step(dt);
    }

    std::vector<std::string> infos;
    std::vector<std::string> problems;  // warnings and errors
};

}  // namespace testsupport
