#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json/Json.h"

namespace Morvane::Configs {

/// The pictures' part of the content check: the sprite sheet and its picture are sound, and every
/// field of content that names a sprite names one of the sheet's. A field names a sprite when its
/// key ends in "Icon" or "Sprite" (a string) or in "Icons" or "Sprites" (strings in an array), at
/// any depth of any asset file; an empty name means "no picture" and is not checked.
class SpriteCheck {
  public:
    /// Notes the sprite names that `json`, the content of `file`, uses.
    void Collect(const std::string& file, const engine::ordered_json& json);
    /// Loads the sheet of the asset folder `root` (engine::SpriteSheet::ASSET_PATH) and its picture,
    /// and returns every problem: the sheet's, the picture's, and one for each noted use of a name
    /// the sheet lacks.
    std::vector<std::string> Check(const std::filesystem::path& root) const;

  private:
    struct Use {
        std::string file, field, name;
    };
    void Walk(const std::string& file, const engine::ordered_json& json, const std::string& path);

    std::vector<Use> _uses;
};

}  // namespace Morvane::Configs
