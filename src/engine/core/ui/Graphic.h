#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

/// A visible UI element drawn inside its RectTransform; the base of images and texts.
class Graphic : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    /// Multiplies the colour when drawn; buttons use it for their state colours.
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    /// The colour to draw with: colour, tint and the canvas groups' alpha.
    Color DrawColor() const;

    /// Whether the pointer can hit this element.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

  private:
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
};

}  // namespace engine
