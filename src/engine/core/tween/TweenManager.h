#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/tween/Tween.h"
#include "engine/core/tween/TweenCore.h"

namespace engine {

/// Runs every tween once a frame in the engine's tween phase. Tweens added while the tweens run
/// (from a callback) first advance in the next frame.
class TweenManager {
  public:
    static TweenManager& Instance();
    /// Adds the frame and reset handlers; later calls do nothing (see InstallCoreModules).
    static void Install();

    Tween Add(std::shared_ptr<detail::TweenCore> core);
    /// One frame: scaled tweens by Time::DeltaTime(), unscaled ones by Time::UnscaledDeltaTime().
    void Update();
    /// Ends every tween filed under `target`; returns how many were running.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    /// Running tweens (all, or those filed under `target`).
    int ActiveCount(const void* target = nullptr) const;
    /// Drops every tween without callbacks; their handles read as ended.
    void Clear();

  private:
    TweenManager() = default;
    std::vector<std::shared_ptr<detail::TweenCore>> Matching(const void* target, bool any) const;
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    PhaseSlot _slot;
    bool _updating = false;
};

}  // namespace engine
