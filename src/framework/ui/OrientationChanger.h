#pragma once

#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "framework/ui/OrientationParams.h"

namespace tamsel {

/// Watches the screen size and tells subclasses when it changes, with the landscape parameters
/// when the screen is wider than high and the portrait ones otherwise (a square is portrait).
/// Checks at once when first updated, then every 0.2 s of real time.
class OrientationChanger : public engine::Component {
  public:
    static constexpr float CHECK_INTERVAL = 0.2f;

    virtual void ChangeOrientation(const OrientationParams& p);

    // Set by the scene builder.
    OrientationParams _landscapeParams;
    OrientationParams _portraitParams;

  protected:
    void Start() override;
    void StartOrientationWatch();

    int _screenWidth = 0;
    int _screenHeight = 0;

  private:
    engine::Routine<> WatchOrientation();
};

}  // namespace tamsel
