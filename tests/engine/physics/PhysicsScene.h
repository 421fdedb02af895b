/*
 * Shared setup for the physics tests: a fixture that builds boxes and bodies, and a component that
 * turns the messages it gets into text lines. Each recorder attached through the fixture appends
 * to the fixture's one log, so a test can check the order of messages across several objects.
 * Messages arrive while frames are stepped, so a test builds its scene, steps, then reads the log.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physicstest {

using Log = std::vector<std::string>;

/// Writes "<object>: <message> <other object>" for every physics and pointer message it gets.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::shared_ptr<Log> log) : _log(std::move(log)) {}
    std::function<void(Recorder*)> onEnter;
    engine::Collision lastCollision;

  protected:
    void OnTriggerEnter(engine::Collider* other) override {
        Write("enter " + other->GetGameObject()->Name());
        // Runs after the line is logged, so whatever the callback causes is logged later than the
        // enter itself.
        if (onEnter) onEnter(this);
    }
    void OnTriggerExit(engine::Collider* other) override { Write("exit " + other->GetGameObject()->Name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        lastCollision = c;
        Write("collision " + c.gameObject->Name());
    }
    void OnMouseDown() override { Write("down"); }
    void OnMouseUp() override { Write("up"); }

  private:
    void Write(const std::string& what) { _log->push_back(GetGameObject()->Name() + ": " + what); }
    std::shared_ptr<Log> _log;
};

/// Steps at exactly one physics step a frame.
class PhysicsFixture : public testsupport::EngineFixture {
  protected:
    // Equals the default fixed step of 0.02 s, so StepPhysics(100) simulates 2 s.
    static constexpr float DT = 0.02f;
    void StepPhysics(int frames = 1) { Step(frames, DT); }

    engine::GameObject* Box(const std::string& name, engine::Vector3 position,
                            engine::Vector3 size = {1, 1, 1}, bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    engine::Rigidbody* Body(engine::GameObject* go, bool kinematic, bool gravity = true) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetIsKinematic(kinematic);
        rb->SetUseGravity(gravity);
        return rb;
    }
    Recorder* Record(engine::GameObject* go) { return go->AddComponent<Recorder>(log); }

    // Shared ownership keeps the list alive for as long as a recorder holds it. GoogleTest makes a
    // new fixture object per test, so each test starts with an empty log.
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

}  // namespace physicstest
