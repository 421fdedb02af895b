/*
 * Describes one voxel type: it reads the fields from JSON, checks their limits, and answers
 * queries for a random material or a summed reward. FromJson does no range checks of its own, so
 * Validate has to run after it to catch bad numbers. Either material list may be empty, in which
 * case its picker returns null.
 */
#include "game/configs/VoxelConfig.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Morvane::Configs {

namespace {

// Relies on Range leaving out its upper bound: three entries give Range(0, 3) and so index 0, 1 or
// 2. An empty list returns early because there is no index to pick.
std::shared_ptr<MaterialConfig> RandomEntry(const std::vector<std::shared_ptr<MaterialConfig>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

std::shared_ptr<MaterialConfig> VoxelConfig::VoxelMaterial() const {
    return RandomEntry(VoxelsMaterials);
}

std::shared_ptr<MaterialConfig> VoxelConfig::PartMaterial() const {
    return RandomEntry(PartsMaterials);
}

// Repeated ids add up: two xp entries of 2 and 3 give 5.
double VoxelConfig::GetReward(const std::string& id) const {
    double total = 0;
    for (const auto& reward : RewardResources)
        if (reward.Id == id) total += reward.Value;
    return total;
}

void VoxelConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Health = context.Field<int>(json, "Health", Health);
    VoxelsMaterials = context.References<MaterialConfig>(json, "VoxelsMaterials");
    PartsMaterials = context.References<MaterialConfig>(json, "PartsMaterials");
    GridSizeParts = context.Field<int>(json, "GridSizeParts", GridSizeParts);
    ScaleParts = context.Field<float>(json, "ScaleParts", ScaleParts);

    auto rewards = json.find("RewardResources");
    // An absent or null list is accepted and adds no rewards.
    if (rewards == json.end() || rewards->is_null()) return;
    if (!rewards->is_array()) {
        context.Problem("RewardResources",
                        "expected an array, got " + std::string(engine::Json::TypeName(*rewards)));
        return;
    }
    for (size_t i = 0; i < rewards->size(); ++i) {
        const auto& item = (*rewards)[i];
        std::string where = "RewardResources[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            context.Problem(where,
                            "expected {\"Id\", \"Value\"}, got " + std::string(engine::Json::TypeName(item)));
            continue;
        }
        // Problems are collected per entry and passed on with its index. The entry is stored even
        // so, and a missing Id becomes an empty one that Validate reports.
        engine::JsonProblems problems;
        tamsel::ResourceData reward;
        reward.Id = engine::Json::Get<std::string>(item, "Id", "", &problems);
        reward.Value = engine::Json::Get<double>(item, "Value", 0.0, &problems);
        for (const auto& line : problems) context.Problem(where, line);
        RewardResources.push_back(std::move(reward));
    }
}

void VoxelConfig::Validate(engine::AssetContext& context) const {
    // Each voxel costs its hits and, broken, GridSizeParts^3 debris pieces: the maxima keep a level finite.
    if (Health < 1 || Health > MAX_HEALTH)
        context.Problem("Health", "must be 1 to " + std::to_string(MAX_HEALTH));
    // At the maximum of 6 a broken voxel gives 216 pieces; the default of 2 gives 8.
    if (GridSizeParts < 1 || GridSizeParts > MAX_GRID_SIZE_PARTS)
        context.Problem("GridSizeParts", "must be 1 to " + std::to_string(MAX_GRID_SIZE_PARTS));
    // Negated so that NaN is reported too. The int cast makes the limit print as 10 rather than
    // 10.000000.
    if (!(ScaleParts >= MIN_SCALE_PARTS && ScaleParts <= MAX_SCALE_PARTS))
        context.Problem("ScaleParts", "must be 0.01 to " + std::to_string(int(MAX_SCALE_PARTS)));
    for (size_t i = 0; i < RewardResources.size(); ++i) {
        const std::string where = "RewardResources[" + std::to_string(i) + "]";
        if (RewardResources[i].Id.empty()) context.Problem(where + ".Id", "empty resource id");
        // A negative reward would take coins back from the wallet that a level already banked.
        if (!(RewardResources[i].Value >= 0 && RewardResources[i].Value <= MAX_REWARD))
            context.Problem(where + ".Value", "must be 0 to " + std::to_string(int(MAX_REWARD)));
    }
}

}  // namespace Morvane::Configs
