/*
 * Shows one dice and plays what its controller reports. Initialize dresses the body, creates the
 * controller once and subscribes to its shots and chain values, which come back as pulses, a label
 * flash and popups. Jump runs as a coroutine, and _isJumping stays set until the label has turned,
 * which keeps LateUpdate away from the labels meanwhile. Clear cuts the ties to the controller,
 * and OnDestroy then releases it together with the popups.
 */
#include "game/view/tetris/TetrisDiceView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "framework/extensions/TweenExtensions.h"
#include "framework/ui/ValueFormat.h"
#include "framework/utils/TimerCoroutine.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/view/MeshParts.h"
#include "game/view/RenderMaterials.h"
#include "game/view/WeaponPalette.h"

namespace Morvane::Tetris::View {

using engine::Quaternion;
using engine::Vector3;

void TetrisDiceView::Awake() {
    // A null parent puts the popup container at the scene's root, so popups do not turn or pulse
    // with the dice.
    if (uiPool && !uiPool->Container()) uiPool->Init(nullptr);
}

void TetrisDiceView::Initialize(int id, Logic::FieldController* field,
                                std::shared_ptr<Models::TetrisDiceModel> model,
                                std::shared_ptr<Weapon> weapon, float initScale, engine::Component* host,
                                ShootMethod shootMethod, const std::vector<Models::DiceSideStats>* stats) {
    _model = model;
    // Kept as the rest scale: the pulses return to it and StopTweens restores it.
    _initScale = Vector3::one() * initScale;
    GetTransform()->SetLocalScale(_initScale);
    if (_model) {
        const engine::Color kind =
            Morvane::View::WeaponPalette::Of(weapon ? weapon->Config().get() : nullptr);
        auto material = Morvane::View::RenderMaterials::For(_model->Material, "Standard", kind);
        // The plain lit material in the weapon's colour stands in when the model's material yields
        // none.
        if (!material) material = Morvane::View::MeshParts::Lit(kind);
        if (auto* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(material);
        for (auto& side : diceSides)
            if (auto* label = side.SideText.Get()) label->SetBody(kind);
    }
    // A repeated call refreshes the look but keeps the first controller, so its state survives and
    // no handler is added twice. Without a model no controller is made.
    if (!_controller && _model) {
        _controller = std::make_shared<Logic::TetrisDiceController>(id, _model, weapon, &_viewLink, field,
                                                                    host, std::move(shootMethod), stats);
        _shootSubscription = _controller->OnShootStarted.Subscribe(this, [this] { OnShootStarted(); });
        _spawnTextSubscription =
            _controller->OnSpawnText.Subscribe(this, [this](int value) { OnSpawnText(value); });
    }
    // A missing weapon, config or icon name leaves the side images as they are.
    const std::string icon = weapon && weapon->Config() ? weapon->Config()->Icon : std::string{};
    if (!icon.empty())
        for (auto& side : diceSides)
            if (auto* image = side.Image.Get()) image->SetSprite(engine::Sprite(icon));
}

bool TetrisDiceView::HasSide(int sideId) const {
    return GetSide(sideId) != nullptr;
}

const DiceSide* TetrisDiceView::GetSide(int sideId) const {
    // Sides are matched by Id, not by position in the list. The returned pointer holds only while
    // diceSides is not changed.
    for (const auto& side : diceSides)
        if (side.Id == sideId) return &side;
    return nullptr;
}

DiceSide* TetrisDiceView::FindSide(int sideId) {
    for (auto& side : diceSides)
        if (side.Id == sideId) return &side;
    return nullptr;
}

std::string TetrisDiceView::SideText(int sideId) const {
    const DiceSide* side = GetSide(sideId);
    return side ? side->ShownText : std::string{};
}

void TetrisDiceView::SetSideText(int sideId, const std::string& text) {
    DiceSide* side = FindSide(sideId);
    if (!side) return;
    // The text is remembered even when the side has no label, so SideText still reports it.
    side->ShownText = text;
    if (auto* label = side->SideText.Get()) label->SetText(text);
}

void TetrisDiceView::Jump(int sideId) {
    if (_jumpRoutine) StopCoroutine(_jumpRoutine);
    // Raised before the routine starts, so the check below can lower it again if nothing runs.
    _isJumping = true;
    _jumpRoutine = StartCoroutine(JumpRoutine(engine::Ref<TetrisDiceView>(this), sideId));
    // An inactive dice starts no routine; its rules must not wait for a jump that never runs.
    if (!_jumpRoutine.IsRunning()) _isJumping = false;
}

// Static and given a checked reference, because the dice can be destroyed while the routine waits;
// each wait is followed by a new check. Only the side's holder is kept across the waits, not the
// pointer into diceSides.
engine::Routine<> TetrisDiceView::JumpRoutine(engine::Ref<TetrisDiceView> self, int sideId) {
    engine::Transform* transform = self->GetTransform();
    const DiceSide* side = self->GetSide(sideId);
    const engine::Ref<engine::Transform> holder = side ? side->Transform : engine::Ref<engine::Transform>{};
    const Quaternion start = transform->Rotation();
    // The turn that brings the side's face (along -forward) up, applied on top of the current pose.
    const Quaternion end =
        holder ? Quaternion::FromToRotation(-holder->Forward(), Vector3::up()) * start : start;
    const Vector3 from = transform->LocalPosition();
    const std::shared_ptr<Models::TetrisDiceModel> model = self->_model;
    auto pose = [self, start, end, from, model](float p) {
        if (!self) return;
        p = std::clamp(p, 0.0f, 1.0f);
        const float height = model ? model->JumpCurve.Evaluate(p) * model->JumpPower : 0.0f;
        engine::Transform* t = self->GetTransform();
        t->SetLocalPosition({from.x, from.y + height, from.z});
        // The flip is a full turn laid over the slerp: at p 0.5 it adds 180 degrees, and at p 1 it
        // adds 360, which is no turn at all, so the dice lands exactly on the end pose.
        t->SetRotation(Quaternion::Slerp(start, end, p) * Quaternion::AngleAxis(p * 360, Vector3::right()));
    };
    const float duration = model ? model->JumpDuration : 0.0f;
    // With no duration the final pose is set at once, without waiting for a frame.
    if (duration > 0)
        co_await Utils::TimerCoroutine::Timer(pose, duration);
    else
        pose(1);
    if (!self) co_return;
    if (holder) engine::Tweens::Rotate(holder.Get(), Vector3{90, 0, 0}, LABEL_TURN);
    co_await engine::WaitForSeconds{LABEL_TURN};
    // Lowered only after the label's turn, so a jump counts as lasting JumpDuration plus 0.1
    // seconds.
    if (self) self->_isJumping = false;
}

void TetrisDiceView::StopTweens() {
    engine::Transform* transform = GetTransform();
    engine::Tweens::Kill(transform);
    for (auto& side : diceSides)
        if (auto* holder = side.Transform.Get()) engine::Tweens::Kill(holder);
    if (_jumpRoutine) StopCoroutine(_jumpRoutine);
    _jumpRoutine = {};
    // The stopped routine can no longer lower the flag itself, and IsJumping would stay true.
    _isJumping = false;
    transform->SetLocalScale(_initScale);
}

Vector3 TetrisDiceView::Position() const {
    return GetTransform()->Position();
}

engine::Tween TetrisDiceView::ScaleTween(float duration, float scaleFactor, bool isIndependentUpdate) {
    // From the initial scale, so a pulse that starts during another never ratchets the size up.
    return Utils::TweenExtensions::BounceTween(GetTransform(), duration, _initScale * scaleFactor, _initScale,
                                               isIndependentUpdate);
}

void TetrisDiceView::OnShootStarted() {
    if (_model) ScaleTween(_model->ShootDuration, _model->ShootScale, false);
    // The controller knows which side is current; without it the dice pulses but no label flashes.
    if (const DiceSide* side = _controller ? GetSide(_controller->CurrentSideID()) : nullptr)
        if (auto* label = side->SideText.Get()) label->Flash();
}

void TetrisDiceView::LateUpdate() {
    // During a jump the routine turns the side's holder, and arranging the labels now would work
    // against it.
    if (_isJumping) return;
    std::vector<Morvane::View::DiceFaceLabel*> labels;
    for (const auto& side : diceSides) labels.push_back(side.SideText.Get());
    Morvane::View::DiceFaceLabel::Arrange(labels, engine::Time::DeltaTime());
}

void TetrisDiceView::OnSpawnText(int value) {
    // Sized against a base of 1, so a value of 1 shows at minScale and 3 is two steps up. With no
    // pool or no free popup only the pulse plays.
    if (auto* popup = uiPool ? uiPool->GetItem() : nullptr)
        popup->SetSizeByValue(1, value)->Show(tamsel::ValueFormat::Format("+{0}", value), Position());
    if (_model) ScaleTween(_model->ShootDuration, SPAWN_TEXT_SCALE, false);
}

void TetrisDiceView::Clear() {
    _shootSubscription.Reset();
    _spawnTextSubscription.Reset();
    // The controller is shared and may outlive the view, so its way back to this object is cut
    // here.
    _viewLink.Reset();
    StopTweens();
}

void TetrisDiceView::OnDestroy() {
    Clear();
    _controller = nullptr;
    if (uiPool) {
        // The container sits at the scene's root and would not go away with the dice.
        if (auto* container = uiPool->Container()) engine::Object::Destroy(container->GetGameObject());
        uiPool->Clear();
    }
}

}  // namespace Morvane::Tetris::View
