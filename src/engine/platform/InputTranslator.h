#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math/Vector.h"

namespace engine {

/// One change of the input state, as the core's Input takes it.
struct InputAction {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Key };
    Kind kind = Kind::PointerMove;
    int id = 0;  // pointer id, or the key code for Key
    Vector2 position;
    bool down = false;  // Key only

    bool operator==(const InputAction&) const = default;
};

/// Turns window events into pointer and key actions. The mouse's left button is pointer 0; each
/// finger gets the lowest free pointer id from 1 for as long as it touches. Positions are drawable
/// pixels with the origin at the bottom-left (the window's coordinates are scaled for high-density
/// displays and flipped).
class InputTranslator {
  public:
    /// `windowSize` in window coordinates (mouse events), `drawableSize` in pixels.
    std::vector<InputAction> Translate(const SDL_Event& event, Vector2Int windowSize,
                                       Vector2Int drawableSize);
    /// Ends every pressed pointer without a click (the window lost focus mid-gesture).
    std::vector<InputAction> CancelAll();
    /// Hands the actions to the core's Input.
    static void Apply(const std::vector<InputAction>& actions);

  private:
    int PointerForFinger(int64_t fingerId, bool create);

    bool _mouseHeld = false;
    std::map<int64_t, int> _fingers;  // SDL finger id -> pointer id
};

}  // namespace engine
