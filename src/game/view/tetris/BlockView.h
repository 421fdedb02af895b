#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/view/tetris/BaseBlockView.h"
#include "game/view/tetris/BlockController.h"

namespace Morvane::Tetris::View {

/// A buyable block: shows one shape with its value and drives its BlockController every frame. Its
/// collider sits on the root object. A pooled view keeps its controller from one use to the next and
/// resets it at each Init.
class BlockView : public BaseBlockView {
  public:
    /// Shows the shape child of `model` with its value as "+N" and its normal look.
    void Init(std::shared_ptr<const Models::BlockModel> model);
    Logic::BlockController* Controller() override { return _controller.get(); }
    const Logic::BlockController* Controller() const { return _controller.get(); }
    void Destroy() override;

    // Set by the template: the field cells, the spawn points' back planes, objects that stop snapping.
    int fieldMask = 0;
    int spawnMask = 0;
    int obstacleMask = 0;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<Logic::BlockController> _controller;
    engine::ScopedSubscription _removedSubscription;
};

}  // namespace Morvane::Tetris::View
