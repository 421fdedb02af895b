#pragma once

#include "engine/core/tween/Tween.h"
#include "game/view/dice/DiceView.h"

namespace Morvane::View {

/// A dice that hops onto its cell by tweens: it flies over, turns to a face orientation with one
/// extra full turn, and squashes as it lands. Lives under the grid's cells parent, in cell coordinates.
class NonPhysicDiceView : public DiceView {
  public:
    /// Height of the dice's centre above the cells, in cell coordinates.
    static constexpr float REST_HEIGHT = 0.5f;
    static constexpr float HOP_HEIGHT = 5.0f;

    void Init(std::shared_ptr<Logic::Dice> dice) override;
    void MoveTo(const std::shared_ptr<Logic::GridCell>& cell) override;
    /// The orientation index of the last move; -1 before the first.
    int AngleIndex() const { return _angleIndex; }

    // Set by the template.
    float _animationDuration = 0.7f;

  protected:
    void Clear() override;
    /// The face the last move's orientation brings up; the highest face before any move.
    int FallbackEdgeIndex() const override;

  private:
    void RandomRotate(int index);

    engine::Tween _moveTween;
    int _angleIndex = -1;
};

}  // namespace Morvane::View
