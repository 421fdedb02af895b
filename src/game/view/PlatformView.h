#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"

namespace Morvane::View {

class GridView;

/// The deck of the player's machine that fits one grid size, carrying that grid's view.
class PlatformView : public engine::Component {
  public:
    engine::Vector2Int Size() const { return _size; }
    GridView* Grid() const { return _grid.Get(); }
    /// Sends "move" or "stay" to the platform's animators when the state changes.
    void SetIsMove(bool isMove);

    // Set by the template.
    engine::Vector2Int _size;
    engine::Ref<GridView> _grid;

  private:
    std::vector<engine::Ref<engine::Animator>> _animators;
    bool _animatorsCollected = false;
    bool _isMove = false;
};

}  // namespace Morvane::View
