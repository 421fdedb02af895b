#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct SpriteSheet;

/// Where the renderer finds the picture for a sprite name: a texture and the region of it in
/// texture coordinates (0..1, origin bottom-left). Names that were never registered draw as
/// plain colour.
class SpriteLibrary {
  public:
    struct Entry {
        std::shared_ptr<Texture2D> texture;
        Rect uv{0, 0, 1, 1};
        /// The region's size and its sliced border (left, bottom, right, top), in pixels; images
        /// whose sprite gives no size of its own draw with these.
        Vector2 size;
        Vector4 border;
    };

    static void Register(std::string name, std::shared_ptr<Texture2D> texture, Rect uv = {0, 0, 1, 1},
                         Vector2 size = {}, Vector4 border = {});
    /// Registers every sprite of `sheet` as a region of `picture`, which is the sheet's whole
    /// picture; returns how many.
    static int Register(const SpriteSheet& sheet, const std::shared_ptr<Texture2D>& picture);
    /// Reads the sheet at `path` (an asset path, without ".json") and its picture from the asset
    /// folder `root` and registers its sprites. A missing or broken manifest or picture is logged,
    /// file by file, and registers nothing: those names keep drawing as plain colour. Returns how
    /// many sprites were registered.
    static int Load(const std::filesystem::path& root, const std::string& path);
    static void Unregister(std::string_view name);
    /// Null when the name is unknown.
    static const Entry* Find(std::string_view name);
    static void Clear();
};

}  // namespace engine
