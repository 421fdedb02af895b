#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Sprite.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// A sprite as a textured quad in its transform's XY plane, facing -Z, centred on the transform.
/// Its size in world units is the sprite's pixel size over its pixels per unit (one unit square when
/// the sprite has no size). The picture comes from SpriteLibrary; unknown names draw plain colour.
class SpriteRenderer : public Component {
  public:
    static const std::vector<SpriteRenderer*>& All() { return RenderRegistry<SpriteRenderer>::All(); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite s) { _sprite = std::move(s); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool v) { _flipX = v; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool v) { _flipY = v; }

    /// Width and height of the quad in local units.
    Vector2 Size() const;

  protected:
    void OnEnable() override { RenderRegistry<SpriteRenderer>::Add(this, _registrySlot); }
    void OnDisable() override { RenderRegistry<SpriteRenderer>::Remove(_registrySlot); }
    void OnDestroy() override { RenderRegistry<SpriteRenderer>::Remove(_registrySlot); }

  private:
    friend class RenderRegistry<SpriteRenderer>;
    Sprite _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    size_t _registrySlot = RenderRegistry<SpriteRenderer>::NONE;
};

}  // namespace engine
