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
    return hit;
}

std::string Where(engine::Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

}  // namespace

bool TapTarget::InsideWindow(engine::Vector2 screen) {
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
    if (taker == target) return {};
    if (!taker) return "a press on " + what + " at " + Where(screen) + " reaches nothing there";
    return "a press on " + what + " at " + Where(screen) + " would be taken by \"" + taker->Name() + "\"";
}

}  // namespace Morvane::App
