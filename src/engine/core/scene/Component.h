#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class MessageDispatcher;

/// A behaviour attached to a game object. Lifecycle: Awake at creation (once its object is active),
/// OnEnable, Start before the first Update, Update and LateUpdate every frame, OnDisable, OnDestroy.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const { return _transform; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return _destroying; }
    /// A class's tag for the engine's hot lookups, which compare it in place of a cast; 0 unless the
    /// class sets one.
    uint8_t TypeTag() const { return _typeTag; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs `routine` at once up to its first wait; it then advances once a frame after Update.
    /// Returns an empty handle when the object is inactive.
    Coroutine StartCoroutine(Routine<> routine);
    template <class T>
    Coroutine StartCoroutine(Routine<T> routine) {
        return StartCoroutine(detail::Discard(std::move(routine)));
    }
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

  protected:
    Component() = default;
    /// `frameless`: the class has no Update or LateUpdate, so the per-frame loops never visit it.
    explicit Component(uint8_t typeTag, bool frameless = false) : _typeTag(typeTag), _frameless(frameless) {}

    /// Inside OnEnable: delivered because this object or an ancestor turned active, so nothing below
    /// the object was active before this activation began.
    bool EnablingWithObject() const { return _enablingWithObject == this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Physics messages, delivered after the physics step to the components of the collider's
    /// object and of its rigid body's object.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// The pointer was pressed over this object's collider; the release goes to the same object.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class MessageDispatcher;

    /// The component whose OnEnable its object's activation is delivering, if any.
    static inline const Component* _enablingWithObject = nullptr;

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // its object's, asked on every hot path
    uint8_t _typeTag = 0;
    bool _frameless = false;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable delivered and OnDisable not yet
    bool _destroying = false;
    bool _isTransform = false;   // no Start or Update; kept out of the update registry
    bool _startQueued = false;   // waiting for Start in the next start pass
    bool _awakePending = false;  // queued until the construction scope ends
    bool _hasRoutines = false;   // ever started one; lets deactivation skip the routine scan
    bool _listed = false;        // visited by the per-frame loops (or about to join them)
    bool _joining = false;       // listed, waiting to be merged into the loops' list
    size_t _registryIndex = 0;
    uint64_t _creationOrder = 0;
};

}  // namespace engine
