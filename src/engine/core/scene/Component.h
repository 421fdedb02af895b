#pragma once

#include <cassert>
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

    /// Which callbacks the component has had. Grouped so that each question the hot paths ask is
    /// one range: awake (Awake to Running), on (Enabled, Running), off once awake (Awake, Disabled).
    enum class Lifecycle : uint8_t {
        Created,        // no callback yet: its object is inactive
        AwakeDeferred,  // Awake held back until the outermost construction scope ends
        Awake,          // Awake delivered; off (disabled or its object inactive) and never started
        Disabled,       // started, then switched off: OnDisable delivered
        Enabled,        // OnEnable delivered; its first Start comes in the next start pass
        Running,        // started and on: Update and LateUpdate reach it
        Destroyed,      // OnDestroy delivered
    };
    static constexpr bool CanMove(Lifecycle from, Lifecycle to);
    /// The one place the lifecycle changes; a move the table does not allow fails in debug builds.
    void MoveTo(Lifecycle next) {
        assert(CanMove(_state, next));
        _state = next;
    }
    bool IsAwake() const { return _state >= Lifecycle::Awake && _state <= Lifecycle::Running; }
    /// OnEnable delivered and OnDisable not yet.
    bool IsOn() const { return _state == Lifecycle::Enabled || _state == Lifecycle::Running; }
    bool HasStarted() const { return _state == Lifecycle::Running || _state == Lifecycle::Disabled; }
    /// OnEnable delivered: the state it goes to.
    void MoveToOn() { MoveTo(_state == Lifecycle::Disabled ? Lifecycle::Running : Lifecycle::Enabled); }
    /// OnDisable delivered: the state it goes to.
    void MoveToOff() { MoveTo(_state == Lifecycle::Running ? Lifecycle::Disabled : Lifecycle::Awake); }

    /// Where the per-frame loops hold it. Apart from the lifecycle: classes without Update are never
    /// listed, and one switched on joins the loops' list only at their next pass.
    enum class Listing : uint8_t {
        Unlisted,
        Joining,  // waiting in the join queue to be merged into the loops' list
        Listed,   // in the loops' list
    };

    /// The component whose OnEnable its object's activation is delivering, if any.
    static inline const Component* _enablingWithObject = nullptr;

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // its object's, asked on every hot path
    uint8_t _typeTag = 0;
    Lifecycle _state = Lifecycle::Created;
    Listing _listing = Listing::Unlisted;
    // Apart from the lifecycle, each for its own reason:
    bool _frameless = false;    // a class trait: no Update or LateUpdate, never listed
    bool _isTransform = false;  // a class trait: no Start or Update; kept out of the update registry
    bool _enabled = true;       // the owner's switch; the lifecycle follows it only once awake
    bool _destroying = false;   // marked for the end of the frame; its callbacks still run out in order
    bool _startQueued = false;  // in the start queue: switched on and off again before its first
                                // Start, it stays queued once
    bool _hasRoutines = false;  // ever started one; lets deactivation skip the routine scan
    size_t _registryIndex = 0;
    uint64_t _creationOrder = 0;
};

constexpr bool Component::CanMove(Lifecycle from, Lifecycle to) {
    using enum Lifecycle;
    switch (from) {
        case Created:
            return to == AwakeDeferred || to == Awake;
        case AwakeDeferred:
            return to == Created || to == Awake;
        case Awake:
            return to == Enabled || to == Destroyed;
        case Enabled:
            return to == Awake || to == Running || to == Destroyed;
        case Running:
            return to == Disabled || to == Destroyed;
        case Disabled:
            return to == Running || to == Destroyed;
        case Destroyed:
            return false;
    }
    return false;
}

}  // namespace engine
