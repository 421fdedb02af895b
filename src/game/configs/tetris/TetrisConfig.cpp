/*
 * Answers which shape follows another in a merge and which dice model serves a weapon, using two
 * ordered lists of shared assets. Both lookups stop at the first match, so Validate reports
 * repeats that would otherwise stay hidden. Shapes are matched by object address and not by
 * content.
 */
#include "game/configs/tetris/TetrisConfig.h"

#include <string>

namespace Morvane::Tetris::Models {

int TetrisConfig::GetNextModelIndex(const BlockModel* model) const {
    if (model == nullptr) return -1;
    // The bound leaves out the last shape, which has no successor, and i + 1 avoids the unsigned
    // wrap that size() - 1 would give on an empty list. With three shapes, index 1 yields 2 and
    // index 2 yields -1.
    for (size_t i = 0; i + 1 < BlockModels.size(); ++i)
        if (BlockModels[i].get() == model) return static_cast<int>(i + 1);
    return -1;
}

std::shared_ptr<TetrisDiceModel> TetrisConfig::GetDiceModel(::Morvane::WeaponType weaponType) const {
    for (const auto& dice : Dices)
        if (dice != nullptr && dice->WeaponType == weaponType) return dice;
    return nullptr;
}

void TetrisConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    BlockModels = context.References<BlockModel>(json, "BlockModels");
    Dices = context.References<TetrisDiceModel>(json, "Dices");
}

void TetrisConfig::Validate(engine::AssetContext& context) const {
    if (BlockModels.empty()) context.Problem("BlockModels", "empty; the player could buy no block");
    for (size_t i = 0; i < BlockModels.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (BlockModels[j] == BlockModels[i]) {
                // Merging follows the first occurrence, so a repeat would lead the chain back on itself.
                context.Problem("BlockModels[" + std::to_string(i) + "]",
                                "repeats BlockModels[" + std::to_string(j) + "]");
                break;
            }
    if (Dices.empty()) context.Problem("Dices", "empty; the player could add no dice");
    for (size_t i = 0; i < Dices.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Dices[j]->WeaponType == Dices[i]->WeaponType) {
                context.Problem("Dices[" + std::to_string(i) + "]",
                                "a second dice kind for the same weapon is never used");
                break;
            }
}

}  // namespace Morvane::Tetris::Models
