/*
 * Turns JSON into a block shape and checks that its offsets name distinct whole cells. FromJson
 * keeps the entries it can read and reports the others; Validate then judges the kept list, so the
 * indexes in its messages count kept entries.
 */
#include "game/configs/tetris/BlockModel.h"

#include <cmath>
#include <string>

namespace Morvane::Tetris::Models {

void BlockModel::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Value = context.Field<int>(json, "Value", Value);
    // Entries are appended below, so the list is emptied first; an absent or null key then leaves
    // a shape of the central cell alone.
    Checkpoints.clear();
    auto it = json.find("Checkpoints");
    if (it != json.end() && !it->is_null()) {
        if (!it->is_array()) {
            context.Problem("Checkpoints", "expected an array of {\"x\", \"y\"}, got " +
                                               std::string(engine::Json::TypeName(*it)));
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& item = (*it)[i];
                const std::string where = "Checkpoints[" + std::to_string(i) + "]";
                if (!item.is_object()) {
                    context.Problem(
                        where, "expected {\"x\", \"y\"}, got " + std::string(engine::Json::TypeName(item)));
                    // A skipped entry leaves no placeholder, so later ones move down: when entry 1
                    // is not an object, JSON entry 2 becomes Checkpoints[1].
                    continue;
                }
                // Collected per entry, so that each line can be reported under that entry's own
                // path.
                engine::JsonProblems problems;
                engine::Vector2 point(engine::Json::Get<float>(item, "x", 0.0f, &problems),
                                      engine::Json::Get<float>(item, "y", 0.0f, &problems));
                for (const auto& line : problems) context.Problem(where, line);
                Checkpoints.push_back(point);
            }
        }
    }
    BlockMaterial = context.Reference<Configs::MaterialConfig>(json, "BlockMaterial");
    GrayMaterial = context.Reference<Configs::MaterialConfig>(json, "GrayMaterial");
}

void BlockModel::Validate(engine::AssetContext& context) const {
    if (Value < 0 || Value > MAX_VALUE) context.Problem("Value", "must be 0 to " + std::to_string(MAX_VALUE));
    for (size_t i = 0; i < Checkpoints.size(); ++i) {
        const engine::Vector2& point = Checkpoints[i];
        const std::string where = "Checkpoints[" + std::to_string(i) + "]";
        // Cells are found by truncating the offsets, so a fraction would move a cell silently.
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || point.x != std::trunc(point.x) ||
            point.y != std::trunc(point.y))
            context.Problem(where, "offsets must be whole numbers");
        else if (point.x == 0 && point.y == 0)
            context.Problem(where, "(0, 0) is the central cell, which the shape always covers");
        // Looks only at earlier entries, so a repeat is reported once, at the later place: for (1,
        // 0), (0, 1), (1, 0) entry 2 repeats entry 0.
        for (size_t j = 0; j < i; ++j)
            if (Checkpoints[j].x == point.x && Checkpoints[j].y == point.y) {
                context.Problem(where, "repeats Checkpoints[" + std::to_string(j) + "]");
                break;
            }
    }
    if (BlockMaterial == nullptr) context.Problem("BlockMaterial", "missing");
    if (GrayMaterial == nullptr) context.Problem("GrayMaterial", "missing");
}

}  // namespace Morvane::Tetris::Models
