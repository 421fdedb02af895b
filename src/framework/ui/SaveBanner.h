#pragma once

#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"

namespace engine {
class GameObject;
}

namespace tamsel {

/// Tells the player that progress is not being saved: a strip along the top edge of the safe area,
/// shown while a key's writes to the settings store fail, gone once they succeed again. Add it to an object
/// of its own on a canvas (stretched over the screen, above the screens); it builds its strip and takes no
/// taps.
class SaveBanner : public engine::Component {
  public:
    static constexpr const char* TEXT = "Progress is not being saved";
    /// Reference-resolution units.
    static constexpr float HEIGHT = 36;

    /// The strip; null before Awake.
    engine::GameObject* Strip() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::GameObject> _strip;
};

}  // namespace tamsel
