#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"

namespace engine {

/// Position, rotation and scale with a parent and ordered children. Left-handed, +Y up, +Z forward.
class Transform : public Component {
  public:
    Transform* Parent() const { return _parent; }
    /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform* other) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// Direct child by name, or a "a/b/c" path.
    Transform* Find(std::string_view name) const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale, ignoring skew from rotated parents.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }

    const Matrix4x4& LocalToWorldMatrix() const;
    /// Kept until this transform or an ancestor moves.
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

    /// Bumped whenever this transform or an ancestor moves; renderers use it to skip unchanged objects.
    uint64_t Version() const { return _version; }

  protected:
    /// Called after this transform's world pose may have changed (RectTransform re-lays out).
    virtual void OnTransformChanged() {}
    void MarkDirty();

  private:
    friend class GameObject;
    friend class Engine;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    // World-space values worked out on demand and kept until this transform or an ancestor moves:
    // a child's world setters read its parent's, so a burst of moves under one parent inverts once.
    mutable Matrix4x4 _world;
    mutable Matrix4x4 _worldInverse;
    mutable Quaternion _worldRotation;
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    mutable bool _rotationDirty = true;
    uint64_t _version = 0;
};

}  // namespace engine
