/*
 * Gathers the sprite names used in asset files and then checks them against the sprite sheet.
 * Collect walks one file's JSON and notes each name with its file and field path in _uses. Check
 * loads the sheet and turns the noted uses that fail into problem lines, so it covers just the
 * files collected before it runs.
 */
#include "game/configs/SpriteCheck.h"

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/assets/SpriteSheet.h"

namespace Morvane::Configs {

namespace {

// Case-sensitive, and only the end of the key counts: WeaponIcon matches Icon, but Icons does not.
bool EndsWithAny(const std::string& key, std::initializer_list<std::string_view> endings) {
    for (auto ending : endings)
        if (key.ends_with(ending)) return true;
    return false;
}

}  // namespace

void SpriteCheck::Collect(const std::string& file, const engine::ordered_json& json) {
    Walk(file, json, "");
}

// Recurses depth first and builds the field path on the way: {"Rows":[{"Icon":"a"}]} notes the
// name a under Rows[0].Icon. Strings, numbers and null end the recursion.
void SpriteCheck::Walk(const std::string& file, const engine::ordered_json& json, const std::string& path) {
    if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) Walk(file, json[i], path + "[" + std::to_string(i) + "]");
        return;
    }
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string field = path.empty() ? it.key() : path + "." + it.key();
        const auto& value = it.value();
        if (value.is_string() && EndsWithAny(it.key(), {"Icon", "Sprite"})) {
            if (const auto& name = value.get_ref<const std::string&>(); !name.empty())
                _uses.push_back({file, field, name});
        } else if (value.is_array() && EndsWithAny(it.key(), {"Icons", "Sprites"})) {
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string item = field + "[" + std::to_string(i) + "]";
                // An item that is not a string, such as an object, is walked in its own right,
                // since its keys may name sprites.
                if (!value[i].is_string())
                    Walk(file, value[i], item);
                else if (const auto& name = value[i].get_ref<const std::string&>(); !name.empty())
                    _uses.push_back({file, item, name});
            }
        } else {
            Walk(file, value, field);
        }
    }
}

std::vector<std::string> SpriteCheck::Check(const std::filesystem::path& root) const {
    engine::AssetDatabase database(root);
    auto sheet = engine::SpriteSheet::Load(database, engine::SpriteSheet::ASSET_PATH);
    std::vector<std::string> out = database.Problems();
    const std::string sheetFile = std::string(engine::SpriteSheet::ASSET_PATH) + ".json";
    // Without a sheet no name can be looked up, so a single line with the count stands for all the
    // uses.
    if (!sheet) {
        if (!_uses.empty())
            out.push_back(sheetFile + ": without it no picture is drawn, and " +
                          std::to_string(_uses.size()) + " sprite name(s) of the content name none");
        return out;
    }
    sheet->ReadPicture(root, out);
    for (const auto& use : _uses) {
        const auto* entry = sheet->Find(use.name);
        if (!entry)
            out.push_back(use.file + ": " + use.field + ": no picture named '" + use.name + "' in " +
                          sheetFile);
        else if (!sheet->Fits(*entry))
            out.push_back(use.file + ": " + use.field + ": the picture '" + use.name + "' of " + sheetFile +
                          " lies outside its atlas");
    }
    return out;
}

}  // namespace Morvane::Configs
