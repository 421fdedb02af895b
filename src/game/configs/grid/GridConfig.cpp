/*
 * Loads a player grid and checks that its parts agree with each other. FromJson fills the size,
 * the cells and the looks per weapon kind. Validate then goes through all of them, reporting to
 * the context instead of stopping at the first problem, and uses GetParam to match cells to looks.
 */
#include "game/configs/grid/GridConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

const GridCellParamsConfig* GridConfig::GetParam(WeaponType type) const {
    for (const auto& params : Params)
        if (params.WeaponType == type) return &params;
    return nullptr;
}

void GridConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    GridSize = ConfigJson::ReadVector2Int(json, "GridSize", context);
    Cells = ConfigJson::ReadInlineList<GridCellConfig>(json, "Cells", context);
    Params = ConfigJson::ReadInlineList<GridCellParamsConfig>(json, "Params", context);
}

void GridConfig::Validate(engine::AssetContext& context) const {
    // One chain, so the cell count is compared only once both sides are 1 to MAX_SIDE: a 3 x 4
    // grid needs exactly 12 cells.
    if (GridSize.x < 1 || GridSize.y < 1) {
        context.Problem("GridSize", "both sizes must be at least 1");
    } else if (GridSize.x > MAX_SIDE || GridSize.y > MAX_SIDE) {
        context.Problem("GridSize", "both sizes must be at most " + std::to_string(MAX_SIDE));
    } else if (Cells.size() != static_cast<size_t>(GridSize.x) * static_cast<size_t>(GridSize.y)) {
        context.Problem("Cells", std::to_string(Cells.size()) + " cells for a " + std::to_string(GridSize.x) +
                                     " x " + std::to_string(GridSize.y) + " grid");
    }
    bool anyOpen = false;
    for (size_t i = 0; i < Cells.size(); ++i) {
        const GridCellConfig& cell = Cells[i];
        std::string where = "Cells[" + std::to_string(i) + "]";
        anyOpen = anyOpen || !cell.IsLocked;
        // Unknown is tested first, so a cell without a weapon gets one message and not a second
        // one about Params.
        if (cell.WeaponType == WeaponType::Unknown) {
            context.Problem(where + ".WeaponType", "missing weapon type");
        } else if (GetParam(cell.WeaponType) == nullptr) {
            context.Problem(where + ".WeaponType", std::string(ConfigJson::WeaponTypeName(cell.WeaponType)) +
                                                       " has no entry in Params");
        }
        if (cell.Price < 0 || cell.Price > MAX_PRICE)
            context.Problem(where + ".Price", "must be 0 to " + std::to_string(MAX_PRICE));
    }
    if (!Cells.empty() && !anyOpen)
        context.Problem("Cells", "every cell is locked; a dice needs a free cell");
}

}  // namespace Morvane::Configs
