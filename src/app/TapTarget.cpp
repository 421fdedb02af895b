/*
 * Predicts what a press or swipe would reach and puts any mismatch into words, without feeding
 * input itself. Both checks turn down points outside the window first, then raycast the UI and go
 * by the front hit alone. From there Problem climbs to the first object that takes presses and
 * compares it with the expected one, while SwipeProblem climbs to find out whether the hit lies in
 * the given area.
 */
#include "app/TapTarget.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/IPointerClickHandler.h"
#include "engine/core/ui/IPointerDownHandler.h"

namespace Morvane::App {

namespace {

// A handler that is disabled or inactive does not count, so the climb in Receiver goes on past it
// to the parents.
bool Receives(const engine::GameObject* go) {
    for (auto& c : go->Components())
        if ((dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
             dynamic_cast<engine::IPointerDownHandler*>(c.get())) &&
            c->IsActiveAndEnabled())
            return true;
    return false;
}

// The object the UI hands a press on `hit` to: the first one up from it that takes presses.
const engine::GameObject* Receiver(engine::GameObject* hit) {
    for (engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent())
        if (Receives(t->GetGameObject())) return t->GetGameObject();
    // With no handler up the chain the hit itself is returned, so a plain image still counts as
    // covering the scene.
    return hit;
}

std::string Where(engine::Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

}  // namespace

bool TapTarget::InsideWindow(engine::Vector2 screen) {
    // The upper edges are exclusive: in a window 1280 wide, x = 1279.5 is inside and 1280 is not.
    return std::isfinite(screen.x) && std::isfinite(screen.y) && screen.x >= 0 && screen.y >= 0 &&
           screen.x < static_cast<float>(engine::Screen::Width()) &&
           screen.y < static_cast<float>(engine::Screen::Height());
}

std::string TapTarget::Problem(engine::Vector2 screen, const engine::GameObject* target,
                               const std::string& what) {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (!InsideWindow(screen))
        return "a press on " + what + " at " + Where(screen) + " lies outside the " + std::to_string(width) +
               " x " + std::to_string(height) + " window";
    auto hits = engine::EventSystem::RaycastAll(screen);
    const engine::GameObject* taker = hits.empty() ? nullptr : Receiver(hits.front().gameObject);
    // A null target matches a null taker, which is how a press meant for the scene passes.
    if (taker == target) return {};
    if (!taker) return "a press on " + what + " at " + Where(screen) + " reaches nothing there";
    return "a press on " + what + " at " + Where(screen) + " would be taken by \"" + taker->Name() + "\"";
}

std::string TapTarget::SwipeProblem(engine::Vector2 from, engine::Vector2 to, const engine::GameObject* area,
                                    const std::string& what) {
    if (!InsideWindow(from) || !InsideWindow(to))
        return "a swipe over " + what + " from " + Where(from) + " to " + Where(to) + " leaves the " +
               std::to_string(engine::Screen::Width()) + " x " + std::to_string(engine::Screen::Height()) +
               " window";
    auto hits = engine::EventSystem::RaycastAll(from);
    const engine::Transform* on = hits.empty() ? nullptr : hits.front().gameObject->GetTransform();
    for (const engine::Transform* t = on; t; t = t->Parent())
        if (area && t == area->GetTransform()) return {};
    if (!on) return "a swipe over " + what + " at " + Where(from) + " starts on nothing";
    return "a swipe over " + what + " at " + Where(from) + " starts on \"" + on->GetGameObject()->Name() +
           "\"";
}

}  // namespace Morvane::App
