#pragma once

#include <memory>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/logic/dice/IDiceView.h"
#include "game/view/dice/DiceEdgeView.h"
#include "game/view/dice/DiceMultiplier.h"

namespace Morvane::Logic {
class Dice;
}

namespace Morvane::View {

/// A dice model in the scene: one solid die in its weapon kind's colour with its face objects, the part
/// that turns and hops, the doubled-roll effect and the mark of the face that fires. Base of the thrown
/// and the tweened dice.
class DiceView : public engine::Component, public Logic::IDiceView {
  public:
    /// Binds `dice` both ways, puts it on its first cell and shows its faces in its kind's material.
    virtual void Init(std::shared_ptr<Logic::Dice> dice);
    void MoveTo(const std::shared_ptr<Logic::GridCell>& cell) override;
    bool IsMoved() const override { return _isMoved; }
    /// This dice's face under a downward probe through its centre; when the probe meets none of its
    /// faces, the face its last move brought up.
    std::shared_ptr<Logic::DiceEdge> GetCurrentEdge() override;
    void ShowMultiplier() override;
    /// Flashes the number of the face showing `edge`.
    void ShowFired(const std::shared_ptr<Logic::DiceEdge>& edge) override;
    engine::Vector3 Position() const override;
    void DestroyView() override;

    const std::shared_ptr<Logic::Dice>& GetDice() const { return _dice; }

    /// Probe start above the view and its length, in world units.
    static constexpr float PROBE_HEIGHT = 5.0f;
    /// Seconds the "x2" mark shows.
    static constexpr float POP_SECONDS = 0.6f;

    // Set by the template. Face view i shows dice face i, and _angles[i] brings it to the top.
    std::vector<engine::Ref<DiceEdgeView>> _edges;
    engine::Ref<engine::Transform> _contentTr;
    /// Euler angles in degrees of _contentTr in world space.
    std::vector<engine::Vector3> _angles;
    int _raycastLayerMask = 0;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::vector<DiceMultiplier> _multipliers;
    /// The "x2" mark that pops with the effect; may be absent.
    engine::Ref<engine::Transform> _multiplierPop;

  protected:
    /// At rest, the number on top is drawn large and every number turns upright to the camera.
    void LateUpdate() override;
    virtual void MoveEnd();
    /// Lets go of the dice and stops everything aimed at this view.
    virtual void Clear();
    void OnDestroy() override { Clear(); }
    /// The face taken when the probe finds none of this dice's faces: the face object highest above
    /// the model's centre.
    virtual int FallbackEdgeIndex() const;

    bool _isMoved = false;
    std::shared_ptr<Logic::Dice> _dice;
    engine::ScopedLink<Logic::IDiceView> _viewLink{this};
};

}  // namespace Morvane::View
