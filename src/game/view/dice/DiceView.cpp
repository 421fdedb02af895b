/*
 * Shows one logic dice and answers its questions about the scene. Init binds the view to the dice
 * and dresses the model and numbers in the weapon kind's colour. While a move runs, from MoveTo
 * until MoveEnd, the numbers are left alone; at rest LateUpdate arranges them each frame.
 * GetCurrentEdge reads the top face with a ray and falls back to comparing heights, and Clear
 * undoes the binding and stops running tweens.
 */
#include "game/view/dice/DiceView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/dice/Dice.h"
#include "game/view/MeshParts.h"
#include "game/view/RenderMaterials.h"
#include "game/view/WeaponPalette.h"

namespace Morvane::View {

void DiceView::Init(std::shared_ptr<Logic::Dice> dice) {
    // Drops any earlier dice and its tweens first, so a view can be bound again; a null dice
    // leaves it unbound.
    Clear();
    _dice = std::move(dice);
    if (!_dice) return;
    _viewLink.Bind(_dice->ViewLink());
    _dice->InitStartPosition();
    const engine::Color kind = WeaponPalette::Of(_dice->Config()->WeaponType);
    auto material = RenderMaterials::For(_dice->Config()->Material, "Standard", kind);
    // Without a material from the config, a plain lit one in the kind's colour is used.
    if (!material) material = MeshParts::Lit(kind);
    if (auto* renderer = _meshRenderer.Get()) renderer->SetSharedMaterial(material);
    const auto& faces = _dice->Edges();
    // Stops at the shorter list, so extra face objects or extra logic faces are ignored.
    for (size_t i = 0; i < _edges.size() && i < faces.size(); ++i) {
        if (!_edges[i]) continue;
        if (auto* label = _edges[i]->_numberText.Get()) label->SetBody(kind);
        _edges[i]->Init(faces[i]);
    }
    for (auto& multiplier : _multipliers)
        if (multiplier.Effect) multiplier.Effect->GetGameObject()->SetActive(false);
    if (auto* pop = _multiplierPop.Get()) pop->GetGameObject()->SetActive(false);
}

void DiceView::MoveTo(const std::shared_ptr<Logic::GridCell>&) {
    _isMoved = true;
    engine::Sound::Play(engine::Sound::HOP);
}

void DiceView::MoveEnd() {
    _isMoved = false;
}

std::shared_ptr<Logic::DiceEdge> DiceView::GetCurrentEdge() {
    if (!_dice) return nullptr;
    const auto& faces = _dice->Edges();
    // The ray starts 5 above the view and is 5 long, so it ends at the view's own position and
    // does not reach the faces on the underside.
    const engine::Vector3 origin = GetTransform()->Position() + engine::Vector3::up() * PROBE_HEIGHT;
    for (const auto& hit :
         engine::Physics::RaycastAll(origin, engine::Vector3::down(), PROBE_HEIGHT, _raycastLayerMask)) {
        auto* view = hit.collider ? hit.collider->GetGameObject()->GetComponent<DiceEdgeView>() : nullptr;
        if (!view) continue;
        // Another dice's face above this one is not ours to read.
        for (size_t i = 0; i < _edges.size() && i < faces.size(); ++i)
            if (_edges[i].Get() == view) return faces[i];
    }
    const int index = FallbackEdgeIndex();
    if (index < 0 || index >= static_cast<int>(faces.size())) return nullptr;
    return faces[static_cast<size_t>(index)];
}

int DiceView::FallbackEdgeIndex() const {
    int best = -1;
    float bestHeight = 0;
    const engine::Transform* centre = _contentTr ? _contentTr.Get() : GetTransform();
    for (size_t i = 0; i < _edges.size(); ++i) {
        if (!_edges[i]) continue;
        float height = _edges[i]->GetTransform()->Position().y - centre->Position().y;
        // The first face is taken whatever its height, even below the centre; on a tie the lower
        // index stays.
        if (best < 0 || height > bestHeight) {
            best = static_cast<int>(i);
            bestHeight = height;
        }
    }
    return best;
}

void DiceView::ShowMultiplier() {
    if (!_dice) return;
    const WeaponType type = _dice->Config()->WeaponType;
    for (auto& multiplier : _multipliers) {
        if (!multiplier.Effect) continue;
        const bool match = multiplier.WeaponType == type;
        multiplier.Effect->GetGameObject()->SetActive(match);
        if (match) multiplier.Effect->Play(true);
    }
    if (auto* pop = _multiplierPop.Get()) {
        // A second doubling during the pop restarts it, instead of letting the old shrink hide the
        // new mark.
        engine::Tweens::Kill(pop);
        pop->GetGameObject()->SetActive(true);
        pop->SetLocalScale(engine::Vector3::zero());
        // With POP_SECONDS at 0.6 the mark grows for 0.18 s, holds until 0.45 s and shrinks for
        // 0.15 s, so it is gone at 0.6 s.
        engine::Tweens::Scale(pop, 1.0f, POP_SECONDS * 0.3f).SetEase(engine::Ease::OutBack);
        engine::Tweens::Scale(pop, 0.0f, POP_SECONDS * 0.25f)
            .SetDelay(POP_SECONDS * 0.75f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([pop] { pop->GetGameObject()->SetActive(false); });
    }
}

void DiceView::ShowFired(const std::shared_ptr<Logic::DiceEdge>& edge) {
    for (const auto& face : _edges)
        if (face && face->Edge() == edge)
            if (auto* label = face->_numberText.Get()) label->Flash();
}

void DiceView::LateUpdate() {
    if (_isMoved) return;
    std::vector<DiceFaceLabel*> labels;
    for (const auto& face : _edges)
        if (face) labels.push_back(face->_numberText.Get());
    DiceFaceLabel::Arrange(labels, engine::Time::DeltaTime());
}

engine::Vector3 DiceView::Position() const {
    return GetTransform()->Position();
}

void DiceView::DestroyView() {
    // OnDestroy calls Clear too, so Clear has to stand being run twice.
    Clear();
    engine::Object::Destroy(GetGameObject());
}

void DiceView::Clear() {
    engine::Tweens::Kill(GetTransform());
    if (auto* content = _contentTr.Get()) engine::Tweens::Kill(content);
    // The completion callback in ShowMultiplier holds this transform as a plain pointer, so its
    // tweens are stopped when the view lets go.
    if (auto* pop = _multiplierPop.Get()) engine::Tweens::Kill(pop);
    _isMoved = false;
    _viewLink.Reset();
    _dice = nullptr;
}

}  // namespace Morvane::View
