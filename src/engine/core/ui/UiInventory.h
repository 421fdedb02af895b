#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/scene/GameObject.h"

namespace engine {

/// One graphic of the UI as the player meets it: where it shows and what it shows.
struct UiElement {
    enum class Kind { Text, Image, Button };

    Ref<GameObject> object;
    std::string name;
    Kind kind = Kind::Image;
    /// On the screen, in pixels with the origin bottom-left (as RectTransform::GetScreenRect).
    Rect rect;
    std::string text;
    std::string sprite;
    /// It paints something: a visible colour, a rect of some size and, for a text, some text.
    bool drawn = false;
    /// A button that takes clicks now.
    bool interactable = false;
    /// On a screen-space canvas of the screen's own, not placed in the world nor following something
    /// there (a canvas hung below a scene object).
    bool screenSpace = true;
    /// The sorting order of its root canvas: higher draws over lower.
    int sortingOrder = 0;
    /// The pointer can hit it (it would take a press from what lies below).
    bool raycastTarget = false;
    /// Texts: the drawn font size in screen pixels, and whether the text fits its rect at that size.
    float fontPixels = 0;
    bool fits = true;

    static const char* KindName(Kind kind);
};

/// Every graphic below the enabled root canvases whose objects are active, canvas by canvas in the
/// order they draw. An image or text on an object with a button counts as that button.
class UiInventory {
  public:
    static std::vector<UiElement> Collect();
};

}  // namespace engine
