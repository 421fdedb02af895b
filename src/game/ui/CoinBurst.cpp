/*
 * Moves a set of coin pictures through one timed burst. _time is both clock and state: zero or
 * more while a burst runs, negative at rest, when Update does nothing. Play restarts the clock,
 * Update advances it and hands Place the elapsed share, and at the end Stop hides the coins. Place
 * works out position, size, turn and opacity from that share alone, so no frame builds on the one
 * before.
 */
#include "game/ui/CoinBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Ease.h"
#include "engine/core/ui/RectTransform.h"

namespace Morvane::UI {

void CoinBurst::Play() {
    _time = 0;
    for (auto& coin : _coins)
        if (coin) coin->GetGameObject()->SetActive(true);
    // Puts the coins back at the centre at once, so a restart does not show them where the last
    // burst left them.
    Place(0);
}

void CoinBurst::Stop() {
    _time = -1;
    for (auto& coin : _coins)
        if (coin) coin->GetGameObject()->SetActive(false);
}

void CoinBurst::Update() {
    if (_time < 0) return;
    _time += engine::Time::UnscaledDeltaTime();
    if (_time >= SECONDS) {
        Stop();
        return;
    }
    Place(_time / SECONDS);
}

void CoinBurst::Place(float t) {
    const float count = static_cast<float>(std::max<size_t>(_coins.size(), 1));
    const float out = engine::EvaluateEase(engine::Ease::OutCubic, std::min(1.0f, t / PEAK));
    // Full until PEAK, then down in a straight line: t = 0.75 gives 1 - 0.25 / 0.5 = 0.5.
    const float fade = t < PEAK ? 1 : 1 - (t - PEAK) / (1 - PEAK);
    const float grow = engine::EvaluateEase(engine::Ease::OutBack, std::min(1.0f, t / 0.25f));
    for (size_t i = 0; i < _coins.size(); ++i) {
        auto* coin = _coins[i].Get();
        if (!coin) continue;
        // Evenly round the centre, every other coin a little short of the reach and turned a half step,
        // so the ring does not read as a wheel.
        const bool odd = i % 2 == 1;
        const float angle = 6.2831853f * (static_cast<float>(i) + (odd ? 0.5f : 0.0f)) / count;
        const float reach = REACH * (odd ? 0.7f : 1.0f) * out;
        auto* rect = coin->GetGameObject()->GetRectTransform();
        rect->SetAnchoredPosition({std::cos(angle) * reach, std::sin(angle) * reach - FALL * t * t});
        const float scale = std::max(0.0f, grow) * (odd ? 0.8f : 1.0f);
        rect->SetLocalScale({scale, scale, 1});
        rect->SetLocalEulerAngles({0, 0, (odd ? -1.0f : 1.0f) * 360 * t});
        engine::Color c = coin->GetColor();
        c.a = std::clamp(fade, 0.0f, 1.0f);
        coin->SetColor(c);
    }
}

}  // namespace Morvane::UI
