/*
 * Computes a sprite's quad size: 200 x 100 pixels at 100 per unit give 2 x 1.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vector2 SpriteRenderer::Size() const {
    if (_sprite.size.x <= 0 || _sprite.size.y <= 0 || _sprite.pixelsPerUnit <= 0) return {1, 1};
    return _sprite.size / _sprite.pixelsPerUnit;
}

}  // namespace engine
