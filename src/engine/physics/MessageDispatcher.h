#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Component;
class GameObject;
struct Collision;

/// Delivers physics and pointer messages to every live component of an active object. Each call
/// checks the components' life, so a handler may destroy or deactivate anything.
class MessageDispatcher {
  public:
    /// `other` is checked before each call too: once it is gone or disabled, the rest is skipped.
    static void TriggerEnter(GameObject* target, const Ref<Collider>& other);
    static void TriggerExit(GameObject* target, const Ref<Collider>& other);
    static void CollisionEnter(GameObject* target, const Ref<Collider>& other, const Collision& collision);
    static void MouseDown(GameObject* target);
    static void MouseUp(GameObject* target);

  private:
    template <class F>
    static void Deliver(GameObject* target, const Ref<Collider>* other, F&& call);
};

}  // namespace engine
