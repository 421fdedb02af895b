/*
 * Draws a face's number as a generated texture on a disc and keeps that disc sized, turned and
 * coloured. Refresh rebuilds the look (shader, ink, plate) and Place sets scale and rotation, so
 * each state change calls whichever of them it affects. Arrange is meant to run repeatedly with
 * the elapsed seconds: it picks the top face, then turns the labels a step towards upright. Update
 * handles the flash alone.
 */
#include "game/view/dice/DiceFaceLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "game/view/MeshParts.h"
#include "game/view/WeaponPalette.h"
#include "game/view/dice/BoardMeshes.h"
#include "game/view/dice/FaceTextures.h"

namespace Morvane::View {

namespace {

using engine::Color;
using engine::Vector3;

// How far a side's ink goes from the body's colour towards the full-contrast ink.
constexpr float SIDE_CONTRAST = 0.42f;
// How far a flashed plate goes from the body's colour towards white.
constexpr float FLASH_WHITE = 0.7f;

// The same angle in (-180, 180].
float Wrap(float degrees) {
    // For example, 270 becomes -90, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

DiceFaceLabel* DiceFaceLabel::Add(engine::Transform* holder, float diceSize) {
    // Sized as a side because a new label has _isTop false; SetTop later enlarges it.
    auto* renderer = MeshParts::AddMesh("Number", holder, BoardMeshes::Disc(), nullptr, Vector3::zero(),
                                        {diceSize * SIDE_SIZE, diceSize * SIDE_SIZE, 1});
    // Each face draws its own number.
    renderer->SetMaterial(MeshParts::Lit(Color::white()));
    auto* label = renderer->GetGameObject()->AddComponent<DiceFaceLabel>();
    label->_renderer = renderer;
    label->_diceSize = diceSize;
    return label;
}

std::optional<float> DiceFaceLabel::UprightTurn(Vector3 faceUp, Vector3 faceIn, Vector3 viewRight,
                                                Vector3 viewUp) {
    const Vector3 n = faceIn.normalized();
    // In the face's plane and square to the view's right: what the camera sees as straight up or down.
    Vector3 target = Vector3::Cross(n, viewRight);
    const float along = Vector3::Dot(target, viewUp);
    // Either the face's normal runs along the view's right, leaving no usable cross product, or
    // the candidate has no up or down on screen.
    if (target.magnitude() < 1e-3f || std::abs(along) < 1e-3f) return std::nullopt;
    if (along < 0) target = -target;
    // Drops any part of faceUp along the normal, so that the angle is measured within the face's
    // plane.
    const Vector3 up = faceUp - n * Vector3::Dot(faceUp, n);
    if (up.magnitude() < 1e-6f) return std::nullopt;
    // Turning by a about n takes up to up cos a + (n x up) sin a.
    const float degrees = std::atan2(Vector3::Dot(Vector3::Cross(n, up), target), Vector3::Dot(up, target)) *
                          engine::Mathf::Rad2Deg;
    return Wrap(degrees);
}

void DiceFaceLabel::Arrange(const std::vector<DiceFaceLabel*>& labels, float seconds) {
    DiceFaceLabel* top = nullptr;
    // Below any y of a unit vector, so the first non-null label is accepted; on a tie the earlier
    // one stays top.
    float highest = -2;
    for (auto* label : labels)
        if (label && label->Outward().y > highest) {
            highest = label->Outward().y;
            top = label;
        }
    for (auto* label : labels)
        if (label) label->SetTop(label == top);
    // Looked up after the top is chosen, so sizes and inks are right even without a camera.
    const auto* camera = engine::Camera::Main();
    if (!camera) return;
    const Vector3 viewRight = camera->GetTransform()->Right(), viewUp = camera->GetTransform()->Up();
    for (auto* label : labels)
        if (label) label->TurnUpright(viewRight, viewUp, TURN_SPEED * seconds);
}

Vector3 DiceFaceLabel::Outward() const {
    const engine::Transform* holder = GetTransform()->Parent();
    return -(holder ? holder->Forward() : GetTransform()->Forward());
}

void DiceFaceLabel::TurnUpright(Vector3 viewRight, Vector3 viewUp, float maxDegrees) {
    const engine::Transform* holder = GetTransform()->Parent();
    if (!holder) return;
    const auto target = UprightTurn(holder->Up(), holder->Forward(), viewRight, viewUp);
    if (!target) return;
    // Wrapping takes the shorter way round: from 170 to -170 the raw difference is -340, which
    // becomes a turn of +20.
    const float delta = Wrap(*target - _turn);
    const float step = std::clamp(delta, -std::max(maxDegrees, 0.0f), std::max(maxDegrees, 0.0f));
    if (step == 0) return;
    _turn = Wrap(_turn + step);
    Place();
}

void DiceFaceLabel::SetBody(Color body) {
    _body = body;
    Refresh();
}

void DiceFaceLabel::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    Refresh();
}

void DiceFaceLabel::SetTop(bool top) {
    // Arrange calls this for each label every time, so an unchanged state must not rebuild the
    // texture.
    if (top == _isTop) return;
    _isTop = top;
    Refresh();
    Place();
}

void DiceFaceLabel::Flash() {
    _flashLeft = FLASH_SECONDS;
    Refresh();
    Place();
}

Color DiceFaceLabel::Ink() const {
    if (IsFlashing()) return WeaponPalette::InkOn(Color::white());  // on the near-white flashed plate
    const Color full = WeaponPalette::InkOn(_body);
    return _isTop ? full : Color::Lerp(_body, full, SIDE_CONTRAST);
}

void DiceFaceLabel::Update() {
    if (_flashLeft <= 0) return;
    _flashLeft -= engine::Time::DeltaTime();
    // Refresh runs once as the flash ends, to bring back the lit plate and normal ink; Place runs
    // on each flashing update because the size keeps changing.
    if (_flashLeft <= 0) {
        _flashLeft = 0;
        Refresh();
    }
    Place();
}

void DiceFaceLabel::Refresh() {
    auto* renderer = _renderer.Get();
    const auto& material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    Color plate = IsFlashing() ? Color::Lerp(_body, Color::white(), FLASH_WHITE) : _body;
    plate.a = 1;
    // Lit as the body is, so the plate disappears into the face; a flashed plate glows instead.
    material->SetShader(IsFlashing() ? "Unlit" : "Standard");
    material->SetColor(Color::white());
    material->SetMainTexture(FaceTextures::Round(_text, Ink(), plate));
}

void DiceFaceLabel::Place() {
    float size = _diceSize * (_isTop ? TOP_SIZE : SIDE_SIZE);
    // The sine is 0 at both ends of the flash, so the size does not jump; halfway, with 0.2 s
    // left, the plate is 1.22 times its size.
    if (IsFlashing())
        size *= 1 + FLASH_SWELL * std::sin(engine::Mathf::PI * (1 - _flashLeft / FLASH_SECONDS));
    engine::Transform* transform = GetTransform();
    transform->SetLocalScale({size, size, 1});
    transform->SetLocalRotation(engine::Quaternion::AngleAxis(_turn, Vector3::forward()));
}

}  // namespace Morvane::View
