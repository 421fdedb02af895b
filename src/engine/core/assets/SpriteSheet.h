#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Vector.h"
#include "engine/core/storage/Texture.h"

namespace engine {

/// The manifest of a sprite atlas, the record "SpriteSheet": one PNG picture and the named
/// rectangles of it. Rectangles are in the picture's pixels with the origin at its top-left corner;
/// a border (left, bottom, right, top, in pixels) is what a sliced image keeps unstretched.
struct SpriteSheet {
    /// The manifest the game's pictures come from, relative to the asset folder.
    static constexpr const char* ASSET_PATH = "sprites/Sprites";
    /// The record's name in "$type".
    static constexpr const char* TYPE_NAME = "SpriteSheet";
    /// The largest picture read: pixels a side, and bytes of its file.
    static constexpr int MAX_SIDE = 2048;
    static constexpr size_t MAX_PICTURE_BYTES = size_t{4} << 20;

    struct Entry {
        std::string Name;
        int X = 0, Y = 0, Width = 0, Height = 0;
        Vector4 Border;
    };

    /// The picture's path relative to the asset folder ("sprites/Sprites.png").
    std::string Picture;
    /// The picture's width and height as the manifest was made for it.
    Vector2Int Size;
    std::vector<Entry> Sprites;

    /// The sheet at `path` of `database`, with the record's name registered first.
    static std::shared_ptr<SpriteSheet> Load(AssetDatabase& database, const std::string& path);

    void FromJson(const ordered_json& json, AssetContext& context);
    /// A PNG path, a size within MAX_SIDE, and sprites with unique names, rectangles inside Size and
    /// borders inside their rectangle.
    void Validate(AssetContext& context) const;

    /// The entry's rectangle lies inside Size and its border inside the rectangle.
    bool Fits(const Entry& entry) const;
    /// Null when no sprite has that name.
    const Entry* Find(std::string_view name) const;

    /// The picture decoded from its file's `bytes`; nullopt when they are not a PNG, the picture is
    /// larger than MAX_SIDE a side or of another size than Size, or its data is damaged. Each
    /// reason is added to `problems` as "<Picture>: <why>".
    std::optional<Texture> DecodePicture(std::string_view bytes, std::vector<std::string>& problems) const;
    /// Reads Picture under the asset folder `root` and decodes it as DecodePicture does.
    std::optional<Texture> ReadPicture(const std::filesystem::path& root,
                                       std::vector<std::string>& problems) const;

    /// Width and height from a PNG's header; nullopt when `bytes` do not begin as a PNG does.
    static std::optional<Vector2Int> PngSize(std::string_view bytes);
};

}  // namespace engine
