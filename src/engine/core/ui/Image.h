#pragma once

#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/Sprite.h"

namespace engine {

/// A sprite (or a plain colour when there is none) drawn in the element's rect.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite s) { _sprite = std::move(s); }
    bool HasSprite() const { return _sprite.IsValid(); }

    Type GetType() const { return _type; }
    void SetType(Type t) { _type = t; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    /// Shown part of a filled image, 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float v);
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    /// Keep the sprite's aspect ratio inside the rect.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }

    /// Resizes the rect to the sprite's size in pixels.
    void SetNativeSize();

  private:
    Sprite _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
