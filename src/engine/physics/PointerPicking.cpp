// Pointer picking, input work: presses the UI did not take, cast as rays against the physics world,
// reach the colliders' objects as OnMouseDown and OnMouseUp. It sits in the physics layer only
// because it asks the world's queries; the world knows nothing of it.

#include "engine/physics/PointerPicking.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MessageDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace {

struct State {
    bool installed = false;
    PhaseSlot frame;  // asleep with nothing pressed and no pointer; fed input wakes it
    /// The object each pointer pressed, by pointer id, until its release.
    std::vector<std::pair<int, Ref<GameObject>>> pressed;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void PointerPicking::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    s.frame.Install(
        Phase::Input, [] { Process(); }, PhaseOrder::POINTER_PICKING);
    Input::WakeOnInput(s.frame);
    Engine::AddResetHandler([] { Reset(); });
}

void PointerPicking::Process() {
    auto& pressed = S().pressed;
    if (pressed.empty() && Input::Pointers().empty()) {
        S().frame.Sleep();
        return;
    }
    // Copied: a handler may feed input or reset the engine's state.
    std::vector<PointerState> pointers = Input::Pointers();
    std::erase_if(pressed, [&](const auto& entry) {
        return std::none_of(pointers.begin(), pointers.end(), [&](auto& p) { return p.id == entry.first; });
    });
    for (const PointerState& p : pointers) {
        if (p.down) {
            std::erase_if(pressed, [&](const auto& entry) { return entry.first == p.id; });
            Camera* cam = Camera::Main();
            RaycastHit hit;
            if (cam && !EventSystem::IsPointerOverGameObject(p.id) &&
                Physics::Raycast(cam->ScreenPointToRay(p.position), hit)) {
                GameObject* target = hit.collider->GetGameObject();
                pressed.emplace_back(p.id, Ref<GameObject>(target));
                MessageDispatcher::MouseDown(target);
            }
        }
        if (!p.up) continue;
        auto it = std::find_if(pressed.begin(), pressed.end(),
                               [&](const auto& entry) { return entry.first == p.id; });
        if (it == pressed.end()) continue;
        GameObject* target = it->second.Get();
        pressed.erase(it);
        if (target) MessageDispatcher::MouseUp(target);
    }
}

void PointerPicking::Reset() {
    S().pressed.clear();
}

}  // namespace engine
