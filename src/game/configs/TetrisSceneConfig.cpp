/*
 * Sets the Tetris scene's defaults, reads its fields from JSON and reports values out of range.
 * The base class part runs first in both FromJson and Validate. Reading reports wrong shapes in
 * the tutorial list; the limits on page count, text length and pool sizes wait for Validate, which
 * works on the stored pages.
 */
#include "game/configs/TetrisSceneConfig.h"

#include <string>
#include <utility>

namespace Morvane::Configs {

// The base constructor has already run, so these camera values replace its defaults.
TetrisSceneConfig::TetrisSceneConfig() {
    // The field and its spawn points lie between the camera and the machine.
    CameraOffset = {0, 11, -13};
    CameraAngles = {42, 0, 0};
    CameraFieldOfView = 62;
}

void TetrisSceneConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    GameSceneConfig::FromJson(json, context);
    FieldOffset = ReadVector3(json, "FieldOffset", context, FieldOffset);
    BlockPoolSize = context.Field<int>(json, "BlockPoolSize", BlockPoolSize);
    PopupPoolSize = context.Field<int>(json, "PopupPoolSize", PopupPoolSize);
    auto pages = json.find("TutorialPages");
    // Without the key the stored pages stay as they are.
    if (pages == json.end()) return;
    if (!pages->is_array()) {
        context.Problem("TutorialPages", "must be a list of pages");
        return;
    }
    // Cleared only once the value is known to be a list, so a wrong type keeps the old pages while
    // an empty list removes them.
    TutorialPages.clear();
    for (size_t i = 0; i < pages->size(); ++i) {
        const auto& page = (*pages)[i];
        const std::string field = "TutorialPages[" + std::to_string(i) + "]";
        if (!page.is_object()) {
            context.Problem(field, "must be an object with Text and Sprite");
            continue;
        }
        TutorialPage read;
        auto text = page.find("Text");
        auto sprite = page.find("Sprite");
        // A missing or non-string Text stays empty, which Validate later reports as too short;
        // hence only Sprite gets a type message here.
        if (text != page.end() && text->is_string()) read.Text = text->get<std::string>();
        if (sprite != page.end() && sprite->is_string()) read.Sprite = sprite->get<std::string>();
        if (sprite != page.end() && !sprite->is_string())
            context.Problem(field + ".Sprite", "must be a string");
        TutorialPages.push_back(std::move(read));
    }
}

void TetrisSceneConfig::Validate(engine::AssetContext& context) const {
    GameSceneConfig::Validate(context);
    if (!Within(FieldOffset, 100)) context.Problem("FieldOffset", "must stay within 100 units of the player");
    // Zero is accepted: the pool then makes no blocks up front.
    if (BlockPoolSize < 0 || BlockPoolSize > 200) context.Problem("BlockPoolSize", "must be 0 to 200");
    if (PopupPoolSize < 0 || PopupPoolSize > 200) context.Problem("PopupPoolSize", "must be 0 to 200");
    constexpr size_t MAX_PAGES = 8, MAX_TEXT = 200;
    if (TutorialPages.size() > MAX_PAGES) context.Problem("TutorialPages", "must hold at most 8 pages");
    for (size_t i = 0; i < TutorialPages.size(); ++i) {
        const std::string field = "TutorialPages[" + std::to_string(i) + "]";
        const auto& page = TutorialPages[i];
        if (page.Text.empty() || page.Text.size() > MAX_TEXT)
            context.Problem(field + ".Text", "must be 1 to 200 characters");
        CheckSpriteName(page.Sprite, (field + ".Sprite").c_str(), context);
    }
}

}  // namespace Morvane::Configs
