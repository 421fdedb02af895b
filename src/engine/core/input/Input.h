#pragma once

#include <vector>

#include "engine/core/input/KeyCode.h"
#include "engine/core/input/Touch.h"
#include "engine/core/math/Vector.h"

namespace engine {

class PhaseSlot;

/// State of one pointer (the mouse or a finger) for the current frame.
struct PointerState {
    int id = 0;
    Vector2 position;
    /// Position at the end of the previous frame.
    Vector2 previousPosition;
    bool down = false;  // pressed this frame
    bool held = false;  // pressed now
    bool up = false;    // released (or cancelled) this frame
    bool canceled = false;
};

/// Pointer and key state for the frame. The platform and tests feed events at any time; they take
/// effect at the start of the next frame's input phase, which first clears the previous frame's
/// down/up edges. Pointer 0 is the mouse (its left button); touches use ids from 1. Positions are
/// pixels with the origin at the bottom-left, y up.
class Input {
  public:
    static void FeedPointerDown(int id, Vector2 position);
    static void FeedPointerMove(int id, Vector2 position);
    static void FeedPointerUp(int id, Vector2 position);
    /// Releases at the last known position.
    static void FeedPointerUp(int id);
    /// The platform took the pointer away (a system gesture): it ends without a click.
    static void FeedPointerCancel(int id);
    static void FeedKey(KeyCode key, bool down);
    static void FeedKey(int keyCode, bool down) { FeedKey(static_cast<KeyCode>(keyCode), down); }

    /// Pointers known this frame, including those released this frame, in the order they were pressed.
    static const std::vector<PointerState>& Pointers();
    static const PointerState* GetPointer(int id);

    /// Fingers (pointer ids from 1) known this frame.
    static int TouchCount();
    static Touch GetTouch(int index);

    static Vector3 MousePosition();
    /// Only button 0 (the pointer 0) is tracked.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();

    /// Applies fed events for a new frame. The engine's input phase calls it; exposed for tools.
    static void BeginFrame();
    /// Forgets all state and queued events.
    static void Reset();
    /// Wakes `slot` in every frame that fed input reaches, before the slot's place in the input
    /// phase: pointers appear only then, so a handler with nothing to do without them may sleep.
    static void WakeOnInput(PhaseSlot& slot);
    /// Adds the frame and reset handlers; later calls do nothing. The program's start makes it,
    /// through InstallCoreModules.
    static void Install();
};

}  // namespace engine
