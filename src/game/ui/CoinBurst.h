#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Image.h"

namespace Morvane::UI {

/// Coin pictures that burst out of their holder's centre, spin, fall a little and fade, in unscaled
/// time (it plays on a screen that pauses the game). Hidden while it does not play.
class CoinBurst : public engine::Component {
  public:
    /// Seconds of a burst, and the share of them after which the coins stand at full reach and begin to
    /// fade.
    static constexpr float SECONDS = 0.9f;
    static constexpr float PEAK = 0.5f;
    /// Canvas units the farthest coin flies, and the fall at the end.
    static constexpr float REACH = 220;
    static constexpr float FALL = 90;

    void Play();
    void Stop();
    bool IsPlaying() const { return _time >= 0; }
    /// Seconds since the burst began; negative when none plays.
    float Time() const { return _time; }

    // Set by the template: the coins, hidden at rest.
    std::vector<engine::Ref<engine::Image>> _coins;

  protected:
    void Update() override;

  private:
    void Place(float t);

    float _time = -1;
};

}  // namespace Morvane::UI
