#include "game/logic/dice/DiceEdge.h"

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
    _number += value;
    OnChangeNumber.Raise(_number);
}

void DiceEdge::Upgrade() {
    _number += 1;
    _upgrades += 1;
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
    return std::pair{number, upgrades};
}

void DiceEdge::SetStored(int number, int upgrades) {
    _number = number;
    _upgrades = upgrades;
}

}  // namespace Morvane::Logic
