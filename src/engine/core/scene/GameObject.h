/*
 * Ties a transform, a scene and a list of components into one object and answers component queries
 * on it. The object owns its components, while its transform links it into a tree. Queries over
 * children and parents walk that tree, and activity is worked out from the flags on the way up to
 * the root. A change of activity runs down the subtree as callbacks. The templates that walk the
 * tree follow the include of Transform.h because their bodies need its full definition.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/scene/Component.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

/// An object in a scene: a transform, components and an active flag.
class GameObject final : public Object {
  public:
    /// Creates an object under `parent` (or at the root of the scene being built / the active scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// Same, with a RectTransform for UI.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }
    // Null for an object made by Create, whose transform is a plain Transform.
    RectTransform* GetRectTransform() const;
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Under an inactive ancestor only the flag changes and no callback runs; the new value shows
    // once that ancestor turns on.
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // T's constructor runs before Attach sets the back pointers, so it cannot reach its object
    // through them. The object keeps ownership; the result is a plain pointer.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Returns the first match in attach order. The dynamic_cast lets T be a base class, and a
    // component being destroyed is passed over.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Unlike the queries above, this list also holds components that are being destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Called when a layer changes; physics listens to move the body at once.
    static inline void (*OnLayerChanged)(GameObject*) = nullptr;

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class Object;
    GameObject() = default;
    static GameObject* CreateWith(std::string name, Transform* parent, bool rect);

    void Attach(std::unique_ptr<Component> c);
    /// Delivers Awake/OnEnable/OnDisable after the effective activity of this subtree changed.
    void PropagateActive(bool wasActive);
    // Handles this object's components first, then the children whose own flag is set, and stops
    // as soon as a callback has ended this object's life.
    void NotifyActivation(bool active);
    void RemoveComponent(Component* c);

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    // The transform must stay at index 0: NotifyActivation treats that entry apart and starts its
    // loop at 1.
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _tearingDown = false;  // inside DestroyNow
    size_t _storageIndex = 0;
};

}  // namespace engine

#include "engine/core/scene/Transform.h"

namespace engine {

// Asked on every enable, disable and physics park: inline.
inline bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (!t->GetGameObject()->_activeSelf) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object makes its whole subtree inactive, so no child needs a look.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < _transform->ChildCount(); ++i)
        if (auto* t = _transform->GetChild(i)->GetGameObject()->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < _transform->ChildCount(); ++i)
        for (auto* t : _transform->GetChild(i)->GetGameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// The search starts at this object itself and ignores whether the objects on the way are active.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
