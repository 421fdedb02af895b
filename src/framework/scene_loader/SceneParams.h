#pragma once

#include "engine/core/Event.h"
#include "engine/core/scene/Component.h"
#include "framework/scene_loader/Hashtable.h"

namespace tamsel {

/// Placed in a scene that accepts data from whoever loaded it.
class SceneParams : public engine::Component {
  public:
    void SetData(const HashtablePtr& data) { OnSetData.Raise(data); }
    engine::Event<const HashtablePtr&> OnSetData;
};

}  // namespace tamsel
