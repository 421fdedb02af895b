#pragma once

#include <vector>

#include "engine/core/math/Vector.h"

namespace engine {

class GameObject;
class Graphic;
class PointerEventData;

/// One UI element under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    /// Draw position within its canvases; later is on top.
    int depth = 0;
};

/// Routes the input state's pointers to UI receivers, once a frame in the input phase. The receiver
/// of a pointer is found from the topmost hit element upwards: the first object with a component
/// implementing the event's interface. Order of a release: pointer up, click, end of drag; a
/// lifted touch then exits its object. A cancelled pointer gets cancel, pointer up and end of drag,
/// without a click.
class EventSystem {
  public:
    /// Adds the frame and reset handlers; later calls do nothing (see InstallCoreModules).
    static void Install();
    /// One frame of routing (the engine's input phase calls it).
    static void Process();
    /// Wakes the routing, asleep without canvases and pointers: an enabled canvas is laid out each
    /// frame.
    static void Wake();

    /// Hit elements under the point, topmost first: active graphics that are raycast targets, whose
    /// canvas groups block raycasts, and whose rect contains the point. Drawn last is topmost:
    /// higher sorting order, then later root canvas in the hierarchy, then later in hierarchy order.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    /// Whether the pointer was over a UI element at the last routing.
    static bool IsPointerOverGameObject(int pointerId = 0);
    static const PointerEventData* GetPointerEventData(int pointerId);

    /// Pixels a press must travel before it becomes a drag.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    static void Reset();
};

}  // namespace engine
