#include "engine/core/scene/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, true);
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent, bool rect) {
    GameObject* go = Engine::Store(std::unique_ptr<GameObject>(new GameObject()));
    go->_name = std::move(name);
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    go->_transform = t.get();
    t->_gameObject = go;
    if (parent) {
        go->_scene = parent->GetGameObject()->GetScene();
        t->_parent = parent;
        parent->_children.push_back(t.get());
    } else {
        go->_scene = SceneManager::SceneForNewObjects();
        go->_scene->AddRoot(t.get());
    }
    go->Attach(std::move(t));
    return go;
}

GameObject::~GameObject() = default;

RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(_transform);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The subtree's activity follows this flag exactly when every ancestor is active: one walk up.
    Transform* parent = _transform->Parent();
    const bool ancestorsActive = !parent || parent->GetGameObject()->ActiveInHierarchy();
    _activeSelf = active;
    if (ancestorsActive) NotifyActivation(active);
}

void GameObject::SetLayer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    if (OnLayerChanged) OnLayerChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    raw->_transform = _transform;
    _components.push_back(std::move(c));
    Engine::RegisterComponent(raw);
    Engine::Awaken(raw);
}

void GameObject::PropagateActive(bool wasActive) {
    bool now = ActiveInHierarchy();
    if (now != wasActive) NotifyActivation(now);
}

void GameObject::NotifyActivation(bool active) {
    auto life = Life();
    // The transform always comes first; it may need its Awake (a rect transform has one), but it has
    // no enable callbacks.
    if (Component* t = _components[0].get(); active && t->_state < Component::Lifecycle::Awake) {
        Engine::Awaken(t);
        if (!life->alive) return;
    }
    // Index loop: Awake may add components. Only a callback can end this object's life, so only a
    // callback is followed by a look.
    for (size_t i = 1; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroying) continue;
        // Not destroying, so not destroyed: awake is at least Awake, and off once awake is at most
        // Disabled.
        if (active) {
            if (c->_state < Component::Lifecycle::Awake) {
                Engine::Awaken(c);
            } else if (c->_enabled && c->_state <= Component::Lifecycle::Disabled) {
                // The engine's checks are made here first: most calls would return at once.
                const bool started = c->_state == Component::Lifecycle::Disabled;
                c->MoveToOn();
                if (!c->_frameless && c->_listing == Component::Listing::Unlisted) Engine::Listen(c);
                // One started or queued stays so through its OnEnable: only others need watching.
                LifeHandle componentLife = started || c->_startQueued ? nullptr : c->Life();
                const Component* enabling = std::exchange(Component::_enablingWithObject, c);
                c->OnEnable();
                Component::_enablingWithObject = enabling;
                if (componentLife && componentLife->alive) Engine::QueueStart(c);
            } else {
                continue;
            }
        } else {
            const bool on = c->_state >= Component::Lifecycle::Enabled;
            if (!on && !c->_hasRoutines) continue;
            if (on) {
                c->MoveToOff();
                if (c->_listing != Component::Listing::Unlisted) Engine::Unlisten(c);
                c->OnDisable();
            }
            if (c->_hasRoutines) Engine::StopRoutines(c);
        }
        if (!life->alive) return;
    }
    // By index: a callback may add or remove children.
    const auto& children = _transform->Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (GameObject* child = children[i]->GetGameObject(); child->_activeSelf) {
            child->NotifyActivation(active);
            if (!life->alive) return;
        }
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(_components.begin(), _components.end(), [c](auto& p) { return p.get() == c; });
    if (it == _components.end()) return;
    auto owned = std::move(*it);
    _components.erase(it);
}

}  // namespace engine
