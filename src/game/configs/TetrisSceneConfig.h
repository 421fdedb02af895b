#pragma once

#include <string>
#include <vector>

#include "game/configs/GameSceneConfig.h"

namespace Morvane::Configs {

/// The Tetris scene's tuning: the common scene fields and where the field rides on the machine.
class TetrisSceneConfig : public GameSceneConfig {
  public:
    static constexpr const char* PATH = "tetris/scene/TetrisScene";

    TetrisSceneConfig();

    /// The field's origin (the centre of cell (0, 0)) relative to the player; rows run along +z.
    engine::Vector3 FieldOffset{-1.1f, 0.05f, -4.6f};
    /// Blocks the pool makes up front, and popup texts over the dice.
    int BlockPoolSize = 8;
    int PopupPoolSize = 6;

    /// One page of the first level's tutorial: its text ('\n' breaks lines) and its mark's sprite.
    struct TutorialPage {
        std::string Text;
        std::string Sprite;
    };
    /// In the order they appear; empty keeps the built-in pages.
    std::vector<TutorialPage> TutorialPages;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
