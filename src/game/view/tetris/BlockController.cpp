/*
 * Carries one block from press to rest. OnMouseDown picks the pointer and the grab offset,
 * OnMouseHold tilts the shape and frees a placed block's cells, Moving snaps it under the pointer,
 * and CheckRelease hands over to OnMouseUp, which merges, parks, places or returns it. SetPosition
 * is the step shared by moving, placing and returning: it renews the central tile and the fit flag
 * together, and the decisions after it read both. _isPlaced stands for cells held on the field, so
 * a pick-up or a placement changes it along with a ToggleBox call.
 */
#include "game/view/tetris/BlockController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/extensions/TweenExtensions.h"
#include "framework/injector/InjectService.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/view/tetris/BlockVariant.h"
#include "game/view/tetris/BlockView.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/SpawnPoint.h"
#include "game/view/tetris/TetrisLayers.h"
#include "game/view/tetris/TileView.h"

namespace Morvane::Tetris::Logic {

using engine::Vector3;

BlockController::BlockController(engine::Transform* transform, int fieldMask, int spawnMask, int obstacleMask)
    : _fieldMask(fieldMask), _spawnMask(spawnMask), _obstacleMask(obstacleMask), _transform(transform) {
    tamsel::InjectService::Fill(_fieldView);
}

float BlockController::TiltAngle(float z) {
    // Depths outside the range keep the angle of the nearer end. Halfway, at z = -2.15, t is 0.5
    // and the tilt is -117 + 27 * 0.5 = -103.5 degrees.
    const float t = std::clamp((z - Z_NEAR) / (Z_FAR - Z_NEAR), 0.0f, 1.0f);
    return ANGLE_NEAR + (ANGLE_FAR - ANGLE_NEAR) * t;
}

ITile* BlockController::CentralTile() const {
    return _centralTile.Get();
}

View::TileView* BlockController::CentralTileView() const {
    return _centralTile.Get();
}

const Models::BlockModel* BlockController::Model() const {
    // Null until a variant is set; callers that compare or paint models check for that first.
    return _currentVariant ? _currentVariant->Model.get() : nullptr;
}

View::BlockView* BlockController::OwnView() const {
    return _transform ? _transform->GetGameObject()->GetComponent<View::BlockView>() : nullptr;
}

bool BlockController::IsOnSpawnAnchor() const {
    // _spawnPoint stays set while a block taken from it is dragged, so that the block can go back.
    // Only the parent tells whether it lies on the anchor right now.
    return _spawnPoint && _transform->Parent() && _transform->Parent() == _spawnPoint->Transform.Get();
}

void BlockController::Reset() {
    if (!_fieldView) tamsel::InjectService::Fill(_fieldView);
    if (_currentVariant && _currentVariant->Transform) {
        // A pulse started by OnShoot may still be running on the child. It is stopped before the
        // scale is restored, or it would go on changing it.
        engine::Tweens::Kill(_currentVariant->Transform.Get());
        _currentVariant->Transform->SetLocalScale(Vector3::one());
    }
    // Only the controller's own state is cleared. Neither the field nor the spawn point is told,
    // so a block that still holds cells or a point has to go through RemoveBlock first.
    _isDragging = _isSelected = _isPlaced = _isValidatePosition = false;
    _mouseOffset = _localStartPoint = Vector3::zero();
    _spawnPoint = nullptr;
    _centralTile = nullptr;
    _pointerId = -1;
}

engine::Vector2 BlockController::PointerPosition() const {
    if (const auto* pointer = engine::Input::GetPointer(_pointerId)) return pointer->position;
    return _pointerPosition;
}

Vector3 BlockController::GetMouseWorldPos() const {
    auto* camera = engine::Camera::Main();
    if (!camera) return _transform->Position();
    // Blocks are left out, so a held block never catches the ray that moves it.
    engine::RaycastHit hit;
    const int mask =
        engine::Physics::DEFAULT_RAYCAST_LAYERS & ~View::TetrisLayers::Mask(View::TetrisLayers::BLOCK);
    if (engine::Physics::Raycast(camera->ScreenPointToRay(PointerPosition()), hit,
                                 engine::Physics::INFINITY_DISTANCE, mask))
        return hit.point;
    return _transform->Position();
}

engine::Transform* BlockController::RaycastToSpawnPoint() const {
    auto* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(PointerPosition()), hit,
                                  engine::Physics::INFINITY_DISTANCE, _spawnMask))
        return nullptr;
    return hit.collider ? hit.collider->GetTransform() : nullptr;
}

View::TileView* BlockController::RaycastToTile(Vector3 origin, engine::Transform*& hitTransform) const {
    hitTransform = nullptr;
    const Vector3 from = origin + Vector3::up() * RAY_HEIGHT;
    engine::RaycastHit hit;
    // An obstacle anywhere on the vertical line rules the cell out, even with a tile beneath it.
    // hitTransform is still null then, so SetPosition does not snap. A zero mask skips this test.
    if (_obstacleMask && engine::Physics::Raycast(from, Vector3::down(), hit,
                                                  engine::Physics::INFINITY_DISTANCE, _obstacleMask))
        return nullptr;
    if (!engine::Physics::Raycast(from, Vector3::down(), hit, engine::Physics::INFINITY_DISTANCE,
                                  _fieldMask) ||
        !hit.collider)
        return nullptr;
    // Set even when no TileView is found above the collider: the block then snaps to what was hit
    // but has no central tile.
    hitTransform = hit.collider->GetTransform();
    return hit.collider->GetGameObject()->GetComponentInParent<View::TileView>();
}

void BlockController::SetPosition(Vector3 origin, View::BlockView& view) {
    engine::Transform* hitTransform = nullptr;
    _centralTile = RaycastToTile(origin, hitTransform);
    Vector3 target = origin;
    if (hitTransform && _currentVariant && _currentVariant->Transform) {
        const Vector3 root = _transform->Position();
        const Vector3 child = _currentVariant->Transform->Position();
        const Vector3 cell = hitTransform->Position();
        // The root is shifted so that the shape child, not the root, stands over the cell. With
        // the cell at x = 3, the root at 1 and the child at 1.2, the root goes to 2.8 and the
        // child lands on 3.
        target.x = cell.x + (root.x - child.x);
        target.z = cell.z + (root.z - child.z);
    }
    _transform->SetPosition({target.x, _transform->Position().y, target.z});
    _transform->SetLocalScale(Vector3::one() * (IsOnSpawnAnchor() ? 1.0f : FIELD_SCALE));
    // The fit test receives only the view, so the central tile, position and scale are brought up
    // to date before it. Without a field view nothing ever fits.
    _isValidatePosition = _fieldView && _fieldView->DrawSelection(view);
}

void BlockController::SetChildAngle(float angle) {
    if (_currentVariant && _currentVariant->Transform)
        _currentVariant->Transform->SetLocalRotation(engine::Quaternion::Euler({angle, 0, 0}));
}

void BlockController::RepaintField() {
    if (_fieldView) _fieldView->ShowAvailableTiles();
}

void BlockController::OnMouseDown() {
    if (_isSelected || engine::Time::TimeScale() == 0) return;
    auto* camera = engine::Camera::Main();
    if (!camera || !_currentVariant || !_currentVariant->Transform) return;
    for (const auto& pointer : engine::Input::Pointers()) {
        if (!pointer.down || engine::EventSystem::IsPointerOverGameObject(pointer.id)) continue;
        engine::RaycastHit hit;
        // The first collider on the ray has to be on the root object itself, so anything in front
        // of the block keeps the press from it.
        if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer.position), hit) || !hit.collider ||
            hit.collider->GetGameObject() != _transform->GetGameObject())
            continue;
        _pointerId = pointer.id;
        _pointerPosition = pointer.position;
        break;
    }
    // Still -1 when no pointer qualified. This relies on Reset, OnMouseUp and RemoveBlock putting
    // the id back to -1 after each use.
    if (_pointerId < 0) return;

    const Vector3 hitPoint = GetMouseWorldPos();
    // The world pose is kept, but local coordinates are now in the field's space. TiltAngle and
    // _localStartPoint need that space, so the start point is read after the change of parent.
    if (_fieldView) _transform->SetParent(_fieldView->GetTransform(), true);
    _localStartPoint = _transform->LocalPosition();
    engine::Transform* child = _currentVariant->Transform.Get();
    // Keeps the shape from jumping under the pointer: Moving adds this offset to each new hit. It
    // is taken before the lift below, and Moving uses only its x and z.
    _mouseOffset = child->Position() - hitPoint;
    _isSelected = true;
    // A placed block is selected but not yet dragged. Its cells stay taken until OnMouseHold picks
    // it up, so a release before that finds it still placed.
    _isDragging = !_isPlaced;
    const float base = _fieldView ? _fieldView->GetTransform()->Position().y : 0;
    const Vector3 at = child->Position();
    // Only the child is lifted. The root keeps its height, and OnMouseUp brings the child back
    // down by zeroing its local y.
    child->SetPosition({at.x, base + LIFT_HEIGHT, at.z});
}

void BlockController::OnMouseHold(View::BlockView& view) {
    // Paused play holds the block where it is; the pointer moves over the screen that paused it.
    if (!_isSelected || engine::Time::TimeScale() == 0) return;
    // Remembered so that PointerPosition has an answer once the pointer is no longer listed.
    _pointerPosition = PointerPosition();
    SetChildAngle(TiltAngle(_transform->LocalPosition().z));
    // Called with a null plane too, which puts the highlight out once the pointer leaves a spawn
    // point.
    OnHoverSpawnPoint.Call(RaycastToSpawnPoint(), this);
    if (!_isPlaced) return;
    // A placed block is picked up: its cells are free while it is held.
    _isPlaced = false;
    _isDragging = true;
    if (_fieldView) {
        // Moving has not run since the press, so _centralTile still names the tile the block was
        // placed on and the right cells are given back.
        _fieldView->ToggleBox(&view, _currentVariant, _centralTile.Get(), false);
        _fieldView->ShowAvailableTiles();
        _fieldView->RefreshLooks();
    }
}

void BlockController::Moving(View::BlockView& view) {
    if (!_isDragging || engine::Time::TimeScale() == 0) return;
    // The repaint goes before SetPosition, which draws the selection for the new cell.
    RepaintField();
    if (_isPlaced) return;
    const Vector3 hit = GetMouseWorldPos();
    SetPosition({hit.x + _mouseOffset.x, _transform->Position().y, hit.z + _mouseOffset.z}, view);
}

void BlockController::CheckRelease(View::BlockView& view) {
    if (!_isSelected) return;
    const auto* pointer = engine::Input::GetPointer(_pointerId);
    if (pointer && !pointer->canceled) _pointerPosition = pointer->position;
    // A cancelled press (the window lost focus) never places the block where it was let go.
    if (pointer && pointer->canceled) _isValidatePosition = false;
    // A pointer that is gone counts as a release as well. The fit flag of the last move is kept in
    // that case, so the block can still be placed.
    if (!pointer || pointer->up || pointer->canceled || !pointer->held) OnMouseUp(view);
}

void BlockController::OnMouseUp(View::BlockView& view) {
    if (!_isSelected) return;
    if (_currentVariant && _currentVariant->Transform) {
        engine::Transform* child = _currentVariant->Transform.Get();
        const Vector3 at = child->LocalPosition();
        child->SetLocalPosition({at.x, 0, at.z});
    }
    // A null plane matches no spawn point, so the highlights go out before the block settles.
    OnHoverSpawnPoint.Call(nullptr, this);
    // Released while paused, the block stays where play left it: placed there when it fits, else back
    // where it came from. The pointer may be anywhere over the pausing screen by then, so no spawn
    // point under it counts.
    const bool paused = engine::Time::TimeScale() == 0;
    engine::Transform* plane = paused ? nullptr : RaycastToSpawnPoint();
    if (plane && OnMerge.Call(false, this, plane)) return;  // this block is gone

    _isDragging = false;
    _isSelected = false;
    _pointerId = -1;
    bool parked = false;
    if (plane) {
        View::SpawnPoint* point = OnReleasedOnSpawnPoint.Call(nullptr, plane);
        if (point && point->IsFree()) {
            // The old point is let go before the new one takes the block: after SetBlock,
            // _spawnPoint may already name the new point.
            if (_spawnPoint) _spawnPoint->RemoveBlock(this);
            point->SetBlock(&view);
            // A block coming from the field may still wear the gray look, and RefreshLook does
            // nothing for a block that is not placed.
            if (_currentVariant && Model()) _currentVariant->SetMaterial(Model()->BlockMaterial);
            _centralTile = nullptr;
            parked = true;
        }
    }
    if (!parked) {
        if (_isValidatePosition)
            PlaceBlock(view);
        else
            ResetBlockPosition(view);
    }
    // The lean follows the final parent, so it is set after parking, placing or returning.
    SetChildAngle(IsOnSpawnAnchor() ? ANGLE_NEAR : ANGLE_FAR);
    if (_fieldView) {
        _fieldView->ShowAvailableTiles();
        _fieldView->RefreshLooks();
    }
}

void BlockController::PlaceBlock(View::BlockView& view) {
    if (!_currentVariant || !_currentVariant->Transform || !_fieldView) {
        ResetBlockPosition(view);
        return;
    }
    // The flag dates from the last move, and another finger may have filled these cells since, so
    // the fit is tested again from where the shape stands now.
    SetPosition(_currentVariant->Transform->Position(), view);
    if (!_isValidatePosition) {
        ResetBlockPosition(view);
        return;
    }
    // Set before RefreshLook, which ignores a block that is not placed.
    _isPlaced = true;
    _localStartPoint = _transform->LocalPosition();
    // From here on the block belongs to the field: without a spawn point, a later failed drag
    // returns it to its cells.
    if (_spawnPoint) _spawnPoint->RemoveBlock(this);
    _spawnPoint = nullptr;
    _fieldView->ToggleBox(&view, _currentVariant, _centralTile.Get(), true);
    RefreshLook();
}

void BlockController::ResetBlockPosition(View::BlockView& view) {
    if (_spawnPoint) {
        // The point was never told about the drag and still counts the block as its own, so
        // attaching it to the anchor again is enough.
        SetSpawnPoint(_spawnPoint);
        _centralTile = nullptr;
        _isValidatePosition = false;
        return;
    }
    // Released before it was picked up, a block still holds its cells; one picked up takes them back.
    const bool holdsCells = _isPlaced;
    _transform->SetLocalPosition(_localStartPoint);
    _isValidatePosition = false;
    if (_currentVariant && _currentVariant->Transform)
        SetPosition(_currentVariant->Transform->Position(), view);
    if (!holdsCells && !_isValidatePosition) {
        // Another finger put a block on the cells this one left while it was held: it waits on a
        // free spawn point instead, or takes other free cells; with neither it lies where it was,
        // unplaced, until it is dragged again.
        if (View::SpawnPoint* point = OnNeedFreeSpawnPoint.Call(nullptr)) {
            // Parked on the point's anchor, where the anchor puts it.
            point->SetBlock(&view);
            if (_currentVariant && Model()) _currentVariant->SetMaterial(Model()->BlockMaterial);
        } else if (PlaceOnFreeCells(view)) {
            return;
        } else {
            // The search moved the block over the tiles it tried, so it has to be put back.
            _transform->SetLocalPosition(_localStartPoint);
        }
        _centralTile = nullptr;
        _isValidatePosition = false;
        return;
    }
    _isPlaced = true;
    // A block that never gave up its cells is not toggled on a second time.
    if (!holdsCells && _fieldView) _fieldView->ToggleBox(&view, _currentVariant, _centralTile.Get(), true);
    RefreshLook();
}

bool BlockController::PlaceOnFreeCells(View::BlockView& view) {
    if (!_fieldView || !_currentVariant || !_currentVariant->Transform) return false;
    // The field's size is not asked for: a null tile ends a column, and a column without a tile at
    // y = 0 ends the search.
    for (int x = 0; _fieldView->Tile(x, 0); ++x)
        for (int y = 0; View::TileView* tile = _fieldView->Tile(x, y); ++y) {
            const Vector3 cell = tile->GetTransform()->Position();
            SetPosition({cell.x, _currentVariant->Transform->Position().y, cell.z}, view);
            // The ray may meet an obstacle or another tile than the one tried, and a fit found
            // there would not be for this cell.
            if (!_isValidatePosition || _centralTile.Get() != tile) continue;
            _isPlaced = true;
            _localStartPoint = _transform->LocalPosition();
            _fieldView->ToggleBox(&view, _currentVariant, tile, true);
            RefreshLook();
            return true;
        }
    return false;
}

void BlockController::SetSpawnPoint(View::SpawnPoint* spawnPoint) {
    _spawnPoint = spawnPoint;
    // Null only forgets the point; the block stays where it is, under the parent it has.
    if (!spawnPoint || !spawnPoint->Transform) return;
    _transform->SetParent(spawnPoint->Transform.Get(), false);
    // The local pose is cleared after the change of parent, so it is relative to the anchor. Scale
    // 1 also undoes the FIELD_SCALE of a block that was on the field.
    _transform->SetLocalPosition(Vector3::zero());
    _transform->SetLocalRotation(engine::Quaternion::identity());
    _transform->SetLocalScale(Vector3::one());
    SetChildAngle(ANGLE_NEAR);
}

void BlockController::RemoveBlock() {
    if (_isPlaced && _fieldView)
        if (auto* view = OwnView()) {
            // Needs the variant and central tile the block was placed with, so the cells are freed
            // before the state is cleared.
            _fieldView->ToggleBox(view, _currentVariant, _centralTile.Get(), false);
            _fieldView->ShowAvailableTiles();
        }
    if (_spawnPoint) _spawnPoint->RemoveBlock(this);
    _spawnPoint = nullptr;
    _isDragging = _isSelected = _isPlaced = false;
    _pointerId = -1;
    // Raised last, once the flags are cleared and cells and point are free, because the owning
    // view may return to its pool during the call.
    OnRemoved.Raise();
}

void BlockController::RefreshLook() {
    // Without the player (the level is over) nothing tells what reaches the block: it keeps its look.
    if (!_isPlaced || !_currentVariant || !Model() || !OnPlaced.IsBound()) return;
    const bool attached = OnPlaced.Call(false, this);
    _currentVariant->SetMaterial(attached ? Model()->BlockMaterial : Model()->GrayMaterial);
}

void BlockController::OnShoot() {
    if (!_currentVariant || !_currentVariant->Transform) return;
    engine::Transform* child = _currentVariant->Transform.Get();
    // Dice may count the block again before a pulse is over. Stopping the old one and restoring
    // scale 1 lets each pulse start from the same size.
    engine::Tweens::Kill(child);
    child->SetLocalScale(Vector3::one());
    Utils::TweenExtensions::BounceTween(child, PULSE_SECONDS, PULSE_SCALE, true);
}

}  // namespace Morvane::Tetris::Logic
