/*
 * Hands out instance ids, ends the life token and sorts destruction requests by the object's real
 * type, leaving the work to Engine and SceneManager.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/SceneManager.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    // Ref and event handlers may still share the token and read this flag after the object is
    // gone.
    _life->alive = false;
}

void Object::Destroy(Object* obj) {
    if (obj) Engine::MarkForDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        Engine::DestroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // A Transform is a Component too, so it must be caught before the general path.
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("a Transform cannot be destroyed; destroy its game object instead");
            return;
        }
        Engine::DestroyComponentNow(c);
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->GetGameObject();
    if (!go) return;
    SceneManager::MoveToDontDestroyOnLoad(go->GetTransform()->Root()->GetGameObject());
}

}  // namespace engine
