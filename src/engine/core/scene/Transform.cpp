/*
 * Keeps each transform's local position, rotation and scale as the source of truth and derives
 * world values from them through the parent chain. Setters mark the subtree dirty, and the getters
 * rebuild a cached matrix or rotation when next asked. World setters convert into the parent's
 * space and then use the local ones. Reparenting also keeps child lists, scene roots and activity
 * in step.
 */
#include "engine/core/scene/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"

namespace engine {

// Descendants are marked too because their world values depend on this one. There is no early exit
// when already dirty, so the version rises on each change.
void Transform::MarkDirty() {
    _worldDirty = _inverseDirty = _rotationDirty = true;
    ++_version;
    OnTransformChanged();
    for (auto* c : _children) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    if (_inverseDirty) {
        _worldInverse = LocalToWorldMatrix().inverse();
        _inverseDirty = false;
    }
    return _worldInverse;
}

Vector3 Transform::Position() const {
    if (!_parent) return _localPosition;
    return _parent->LocalToWorldMatrix().MultiplyPoint3x4(_localPosition);
}

// With an unturned, unscaled parent at (10,0,0), a world position of (12,0,0) is stored as local
// (2,0,0).
void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->WorldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::Rotation() const {
    if (!_parent) return _localRotation;
    if (_rotationDirty) {
        // Under an unturned parent the local rotation, normalized when set, is the world's as it is.
        const Quaternion p = _parent->Rotation();
        const bool unturned = p.x == 0 && p.y == 0 && p.z == 0 && p.w == 1;
        _worldRotation = unturned ? _localRotation : (p * _localRotation).normalized();
        _rotationDirty = false;
    }
    return _worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * q : q);
}

// Multiplies axis by axis and ignores rotation: parent (2,2,2) with local (3,1,1) gives (6,2,2).
Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 d = worldPoint - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, up));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as its own child here, which lets SetParent refuse itself as parent with the
// same test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : GetGameObject()->GetScene()->RootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : GetGameObject()->GetScene()->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Values past
    // the end mean last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Matches one path segment per level. If several children share the name, a failed search below
// one moves on to the next.
Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (auto* c : _children) {
        if (c->GetGameObject()->Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (auto* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = GetGameObject();
    // Activity and world placement must be read before the links change, as they depend on the old
    // parent.
    bool wasActive = go->ActiveInHierarchy();
    Vector3 wp = Position();
    Quaternion wr = Rotation();
    Vector3 ws = LossyScale();

    Scene* oldScene = go->GetScene();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (oldScene) {
        oldScene->RemoveRoot(this);
    }
    _parent = parent;
    Scene* newScene = parent ? parent->GetGameObject()->GetScene() : oldScene;
    if (parent)
        parent->_children.push_back(this);
    else if (newScene)
        newScene->AddRoot(this);
    if (newScene != oldScene) Scene::MoveSubtree(this, newScene);

    if (worldPositionStays) {
        // The fields are written directly so that the single MarkDirty below covers all three.
        _localPosition = _parent ? _parent->WorldToLocalMatrix().MultiplyPoint3x4(wp) : wp;
        _localRotation = _parent ? (Quaternion::Inverse(_parent->Rotation()) * wr).normalized() : wr;
        Vector3 ps = _parent ? _parent->LossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3; under a zero scale the world
        // value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    MarkDirty();
    // Comes last so that callbacks see the final parent, scene and placement.
    go->PropagateActive(wasActive);
}

}  // namespace engine
