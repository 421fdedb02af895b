/*
 * Keeps a face's number and upgrade count and announces number changes. Play goes through
 * SetNumber and ChangeNumber and purchases through Upgrade, and these three raise OnChangeNumber
 * after the new value is in place. Saved values come back in two steps: ReadStored checks them
 * without touching a face, then SetStored assigns them.
 */
#include "game/logic/dice/DiceEdge.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "game/configs/dice/DiceEdgeConfig.h"

namespace Morvane::Logic {

DiceEdge::DiceEdge(const Configs::DiceEdgeConfig* config) : _config(config) {
    if (_config) _number = _config->Number;
}

void DiceEdge::SetNumber(int value) {
    _number = value;
    OnChangeNumber.Raise(_number);
}

void DiceEdge::ChangeNumber(int value) {
    _number = engine::Mathf::AddSaturated(_number, value);
    OnChangeNumber.Raise(_number);
}

// A negative number counts as 0 first, so -3 becomes 1. A number already at the bound is lowered
// by one before the addition and ends at the bound again.
void DiceEdge::Upgrade() {
    // Held to what a record may store, so that the record written reads back.
    _number = std::clamp(_number, 0, MAX_STORED_NUMBER - 1) + 1;
    _upgrades = std::min(std::max(_upgrades, 0) + 1, MAX_STORED_UPGRADES);
    OnChangeNumber.Raise(_number);
}

void DiceEdge::Selected() {
    OnSelected.Raise(this);
}

int DiceEdge::GetUpgradePrice() const {
    return _config ? _config->GetUpgradePrice(_upgrades) : 0;
}

engine::ordered_json DiceEdge::ToJson() const {
    engine::ordered_json json = engine::ordered_json::object();
    json["_number"] = _number;
    json["_upgrades"] = _upgrades;
    return json;
}

std::optional<std::pair<int, int>> DiceEdge::ReadStored(const engine::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    engine::JsonProblems problems;
    const int number = engine::Json::Get<int>(json, "_number", 0, &problems);
    const int upgrades = engine::Json::Get<int>(json, "_upgrades", 0, &problems);
    if (!problems.empty()) return std::nullopt;
    if (number < 0 || number > MAX_STORED_NUMBER || upgrades < 0 || upgrades > MAX_STORED_UPGRADES)
        return std::nullopt;
    return std::pair{number, upgrades};
}

// Raises no event, so restoring a face does not look like a change to listeners.
void DiceEdge::SetStored(int number, int upgrades) {
    _number = number;
    _upgrades = upgrades;
}

}  // namespace Morvane::Logic
