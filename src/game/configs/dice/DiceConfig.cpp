/*
 * Reads a dice kind and checks its weapon type and faces. The faces are inline objects, and their
 * numbers are checked here because DiceEdgeConfig has no Validate of its own.
 */
#include "game/configs/dice/DiceConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void DiceConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponType = ConfigJson::ReadWeaponType(json, "WeaponType", context);
    Material = context.Reference<MaterialConfig>(json, "Material");
    Edges = ConfigJson::ReadInlineList<DiceEdgeConfig>(json, "Edges", context);
    Icon = context.Field<std::string>(json, "Icon", Icon);
    Title = context.Field<std::string>(json, "Title", Title);
    WeaponIcon = context.Field<std::string>(json, "WeaponIcon", WeaponIcon);
}

void DiceConfig::Validate(engine::AssetContext& context) const {
    // Inside the class the member WeaponType hides the enum of that name, hence the full
    // qualification.
    if (WeaponType == ::Morvane::WeaponType::Unknown) context.Problem("WeaponType", "missing weapon type");
    if (Edges.size() != static_cast<size_t>(EDGE_COUNT))
        context.Problem("Edges",
                        std::to_string(Edges.size()) + " faces; a dice has " + std::to_string(EDGE_COUNT));
    // Starts false for an empty list. A single face trivially matches itself, so it is left to the
    // count check above. Six 3s are reported; five 3s and a 4 are not.
    bool allSame = !Edges.empty();
    for (const auto& edge : Edges) allSame = allSame && edge.Number == Edges.front().Number;
    if (allSame && Edges.size() > 1) context.Problem("Edges", "every face shows the same number");
    for (size_t i = 0; i < Edges.size(); ++i)
        if (Edges[i].Number < 1 || Edges[i].Number > DiceEdgeConfig::MAX_NUMBER)
            context.Problem("Edges[" + std::to_string(i) + "].Number",
                            "must be 1 to " + std::to_string(DiceEdgeConfig::MAX_NUMBER));
}

}  // namespace Morvane::Configs
