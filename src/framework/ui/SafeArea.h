#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/ui/OrientationChanger.h"

namespace tamsel {

/// Keeps its object's rect inside the device's safe area by anchoring it there, and publishes the
/// area last applied. Applies again after every orientation change, and in the frame the screen's
/// size or safe area changes (a resized window lays out at once).
class SafeArea : public OrientationChanger {
  public:
    /// The safe area last applied by any SafeArea, in screen pixels.
    static inline engine::Rect Rect{};

    /// Applies the device's safe area when it or the screen's size differs from the one last applied.
    void Refresh();
    /// Anchors the rect to `r` (screen pixels); its offsets stay as they are.
    void ApplySafeArea(engine::Rect r);
    void ChangeOrientation(const OrientationParams& p) override;

    engine::Rect LastSafeArea() const { return _lastSafeArea; }

    // Set by the scene builder; kept for another platform and not read here.
    bool _ignoreTopIfIPhone = false;
    float _topBorderIfIgnoreTopForIOS = 50;
    bool _ignoreBottomIfIPhone = false;
    float _bottomBorderIfIgnoreTopForIOS = 50;

  protected:
    void Start() override;
    void Update() override { Refresh(); }

  private:
    engine::Ref<engine::RectTransform> _rt;
    engine::Rect _lastSafeArea{};
    int _lastWidth = 0;
    int _lastHeight = 0;
};

}  // namespace tamsel
