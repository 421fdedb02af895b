/*
 * Keeps the fitted position apart from the shake: Refit computes `_framed`, and Place adds the
 * current offset when it writes the transform. Shake requests come in through CameraShake's shared
 * event while the component is enabled, and LateUpdate advances them. Set points, pose and margins
 * before calling Refit, since a later change to them shows only at the next fit.
 */
#include "game/view/CameraFraming.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"

namespace Morvane::View {

void CameraFraming::Refit() {
    _width = engine::Screen::Width();
    _height = engine::Screen::Height();
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || _width <= 0 || _height <= 0) return;
    const float aspect = static_cast<float>(_width) / static_cast<float>(_height);
    const auto fit = CameraFit::Fit(points, pose, camera->FieldOfView(), aspect, margins);
    _framed = CameraFit::Position(pose, fit);
    GetTransform()->SetLocalRotation(pose.rotation);
    Place();
}

void CameraFraming::OnEnable() {
    _shakeSubscription =
        CameraShake::OnShake.Subscribe(this, [this](float strength) { _shake.Add(strength); });
}

void CameraFraming::OnDisable() {
    _shakeSubscription.Reset();
    if (!_shake.IsShaking()) return;
    _shake.Stop();
    Place();
}

void CameraFraming::LateUpdate() {
    if (engine::Screen::Width() != _width || engine::Screen::Height() != _height) Refit();
    if (!_shake.IsShaking()) return;
    // Paused play holds still, and a switch turned off mid-shake ends it at once.
    if (engine::Time::TimeScale() <= 0 || !CameraShake::IsEnabled())
        _shake.Stop();
    else
        _shake.Step(engine::Time::DeltaTime());
    // Also runs on the frame a shake ends, which puts the camera back exactly on `_framed`.
    Place();
}

void CameraFraming::Place() {
    const engine::Vector2 offset = _shake.Offset();
    GetTransform()->SetLocalPosition(
        _shake.IsShaking() ? _framed + pose.rotation * engine::Vector3{offset.x, offset.y, 0} : _framed);
}

}  // namespace Morvane::View
