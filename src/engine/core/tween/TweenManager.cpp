#include "engine/core/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    // Never freed: tweens may be killed from destructors that run at process exit.
    static TweenManager* instance = new TweenManager();
    return *instance;
}

void TweenManager::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Instance()._slot.Install(
        Phase::Tweens, [] { Instance().Update(); }, PhaseOrder::TWEENS);
    Engine::AddResetHandler([] { Instance().Clear(); });
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    _tweens.push_back(core);
    _slot.Wake();
    return Tween(std::move(core));
}

void TweenManager::Update() {
    if (_tweens.empty()) {  // the handler sleeps until the next Add
        _slot.Sleep();
        return;
    }
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    _updating = true;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Read afresh each time: a callback may append to the list and move its storage. Nothing
        // leaves the list while the tweens run, so the tween itself stays alive.
        detail::TweenCore* core = _tweens[i].get();
        core->Advance(core->unscaled ? unscaled : scaled);
    }
    _updating = false;
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenCore>& c) { return !c->Active(); });
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(const void* target, bool any) const {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (auto& c : _tweens)
        if (c->Active() && (any || c->target == target)) out.push_back(c);
    return out;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    auto matches = Matching(target, false);
    for (auto& c : matches) c->Kill(complete);
    if (!_updating) Sweep();
    return static_cast<int>(matches.size());
}

int TweenManager::KillAll(bool complete) {
    auto matches = Matching(nullptr, true);
    for (auto& c : matches) c->Kill(complete);
    if (!_updating) Sweep();
    return static_cast<int>(matches.size());
}

int TweenManager::ActiveCount(const void* target) const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [target](const auto& c) {
        return c->Active() && !c->TargetGone() && (!target || c->target == target);
    }));
}

void TweenManager::Clear() {
    if (_updating) {
        for (auto& c : _tweens) c->Drop();
        return;
    }
    auto all = std::move(_tweens);
    _tweens.clear();
    for (auto& c : all) c->Drop();
}

}  // namespace engine
