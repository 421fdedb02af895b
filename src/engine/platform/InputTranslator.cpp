/*
 * Turns SDL mouse, finger and key events into pointer and key actions, then feeds those to Input.
 * Translate handles one event and returns at most one action, while Apply replays a list in order,
 * so translating alone leaves Input untouched. The held-mouse flag and the finger map last between
 * calls, which is how a button event that changes nothing, or a finger with no known press, gets
 * dropped. CancelAll empties both and leaves it to the caller to apply the cancels it returns.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL2/SDL_touch.h>

#include <set>

#include "engine/core/input/Input.h"

namespace engine {

namespace {

// On a 540 x 960 window with a 1080 x 1920 drawable, a click at (100, 200) becomes (200, 1520). A
// window size of zero falls back to a scale of 1 instead of dividing by zero.
Vector2 FromWindow(int x, int y, Vector2Int windowSize, Vector2Int drawableSize) {
    float sx = windowSize.x > 0 ? float(drawableSize.x) / float(windowSize.x) : 1.0f;
    float sy = windowSize.y > 0 ? float(drawableSize.y) / float(windowSize.y) : 1.0f;
    return {float(x) * sx, float(drawableSize.y) - float(y) * sy};
}

Vector2 FromFinger(float x, float y, Vector2Int drawableSize) {
    return {x * float(drawableSize.x), float(drawableSize.y) - y * float(drawableSize.y)};
}

}  // namespace

int InputTranslator::PointerForFinger(int64_t fingerId, bool create) {
    auto it = _fingers.find(fingerId);
    if (it != _fingers.end()) return it->second;
    if (!create) return -1;
    std::set<int> used;
    for (const auto& [finger, pointer] : _fingers) used.insert(pointer);
    // With pointers 1 and 3 taken, the search stops at 2.
    int id = 1;
    while (used.count(id)) ++id;
    _fingers[fingerId] = id;
    return id;
}

std::vector<InputAction> InputTranslator::Translate(const SDL_Event& event, Vector2Int windowSize,
                                                    Vector2Int drawableSize) {
    using Kind = InputAction::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            // Touches reach us as fingers; SDL's copies of them as mouse clicks would press twice.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return {};
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Once CancelAll has cleared the flag, the physical release that follows matches it
            // and is dropped, so a cancelled press gets no PointerUp on top.
            if (down == _mouseHeld) return {};
            _mouseHeld = down;
            return {{down ? Kind::PointerDown : Kind::PointerUp, 0,
                     FromWindow(b.x, b.y, windowSize, drawableSize)}};
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return {};
            return {{Kind::PointerMove, 0, FromWindow(m.x, m.y, windowSize, drawableSize)}};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return {};  // the mouse again, as a finger
            int id = PointerForFinger(f.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return {};  // a finger that went down before we were watching
            Vector2 at = FromFinger(f.x, f.y, drawableSize);
            if (event.type == SDL_FINGERUP) {
                // The id is already copied, so the entry can go and its number is free for the
                // next finger.
                _fingers.erase(f.fingerId);
                return {{Kind::PointerUp, id, at}};
            }
            return {{event.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerMove, id, at}};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return {};
            return {{Kind::Key, static_cast<int>(event.key.keysym.sym), {}, event.type == SDL_KEYDOWN}};
        default:
            return {};
    }
}

std::vector<InputAction> InputTranslator::CancelAll() {
    std::vector<InputAction> actions;
    if (_mouseHeld) actions.push_back({InputAction::Kind::PointerCancel, 0, {}});
    _mouseHeld = false;
    for (const auto& [finger, pointer] : _fingers)
        actions.push_back({InputAction::Kind::PointerCancel, pointer, {}});
    // Fingers still touching are unknown from here on: their moves and release give nothing until
    // they press again.
    _fingers.clear();
    return actions;
}

void InputTranslator::Apply(const std::vector<InputAction>& actions) {
    for (const auto& a : actions) {
        switch (a.kind) {
            case InputAction::Kind::PointerDown:
                Input::FeedPointerDown(a.id, a.position);
                break;
            case InputAction::Kind::PointerMove:
                Input::FeedPointerMove(a.id, a.position);
                break;
            case InputAction::Kind::PointerUp:
                Input::FeedPointerUp(a.id, a.position);
                break;
            case InputAction::Kind::PointerCancel:
                Input::FeedPointerCancel(a.id);
                break;
            case InputAction::Kind::Key:
                Input::FeedKey(a.id, a.down);
                break;
        }
    }
}

}  // namespace engine
