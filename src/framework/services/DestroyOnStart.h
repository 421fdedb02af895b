#pragma once

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

namespace tamsel {

/// Removes its object on its first frame (editor-only helpers placed in scenes).
class DestroyOnStart : public engine::Component {
  protected:
    void Start() override { engine::Object::Destroy(GetGameObject()); }
};

}  // namespace tamsel
