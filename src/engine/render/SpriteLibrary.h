#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Where the renderer finds the picture for a sprite name: a texture and the region of it in
/// texture coordinates (0..1, origin bottom-left). Names that were never registered draw as
/// plain colour.
class SpriteLibrary {
  public:
    struct Entry {
        std::shared_ptr<Texture2D> texture;
        Rect uv{0, 0, 1, 1};
    };

    static void Register(std::string name, std::shared_ptr<Texture2D> texture, Rect uv = {0, 0, 1, 1});
    static void Unregister(std::string_view name);
    /// Null when the name is unknown.
    static const Entry* Find(std::string_view name);
    static void Clear();
};

}  // namespace engine
