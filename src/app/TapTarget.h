#pragma once

#include <string>

#include "engine/core/math/Vector.h"

namespace engine {
class GameObject;
}

namespace Morvane::App {

/// What a player's finger could press: the autoplay asks before every press it makes.
struct TapTarget {
    /// Empty when a press at `screen` (pixels, origin bottom-left) reaches `target`: inside the window
    /// and with `target` the receiver the UI would hand it to. A null `target` means a press on the
    /// scene, which must lie inside the window and under no UI element (that element would take it).
    /// Otherwise says why not, naming `what` was meant.
    static std::string Problem(engine::Vector2 screen, const engine::GameObject* target,
                               const std::string& what);
    /// Empty when a finger put down at `from` lands on `area` or an element inside it, and its move to
    /// `to` stays inside the window; otherwise says why not, naming `what` was meant.
    static std::string SwipeProblem(engine::Vector2 from, engine::Vector2 to, const engine::GameObject* area,
                                    const std::string& what);
    static bool InsideWindow(engine::Vector2 screen);
};

}  // namespace Morvane::App
