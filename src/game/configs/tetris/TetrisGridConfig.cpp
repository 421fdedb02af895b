/*
 * Loads the Tetris field and checks its locked covers against it. LockData::Validate looks at one
 * cover alone; here the IDs are compared across covers, and the cells of each cover are placed on
 * the field to see that they fit. Covers are allowed to be absent altogether.
 */
#include "game/configs/tetris/TetrisGridConfig.h"

#include <cmath>
#include <set>
#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Tetris::Models {

namespace {

constexpr int MAX_SIDE = 16;

}  // namespace

void TetrisGridConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    ColCount = context.Field<int>(json, "ColCount", ColCount);
    RowCount = context.Field<int>(json, "RowCount", RowCount);
    Spacing = context.Field<float>(json, "Spacing", Spacing);
    LockData = Configs::ConfigJson::ReadInlineList<Models::LockData>(json, "LockData", context);
}

void TetrisGridConfig::Validate(engine::AssetContext& context) const {
    if (ColCount < 1 || ColCount > MAX_SIDE)
        context.Problem("ColCount", "must be 1 to " + std::to_string(MAX_SIDE));
    if (RowCount < 1 || RowCount > MAX_SIDE)
        context.Problem("RowCount", "must be 1 to " + std::to_string(MAX_SIDE));
    // Written as a negated inside test so that NaN is reported too.
    if (!(Spacing >= 0 && Spacing <= 10)) context.Problem("Spacing", "must be 0 to 10");

    std::set<int> ids;
    for (size_t i = 0; i < LockData.size(); ++i) {
        const Models::LockData& lock = LockData[i];
        const std::string where = "LockData[" + std::to_string(i) + "]";
        // The stored state is keyed by ID: a repeated one would open both covers for one payment.
        if (!ids.insert(lock.ID).second)
            context.Problem(where + ".ID", "lock " + std::to_string(lock.ID) + " is listed twice");
        if (lock.ColIndex < 0 || lock.ColIndex >= ColCount || lock.RowIndex < 0 ||
            lock.RowIndex >= RowCount) {
            context.Problem(where, "central cell (" + std::to_string(lock.ColIndex) + ", " +
                                       std::to_string(lock.RowIndex) + ") is outside the " +
                                       std::to_string(ColCount) + " x " + std::to_string(RowCount) +
                                       " field");
            // With its centre outside, the lock has its message already, and testing the other
            // cells would only repeat it.
            continue;
        }
        // A missing shape is reported by LockData::Validate, and there are no cells to place.
        if (!lock.BlockModel) continue;
        const auto& points = lock.BlockModel->Checkpoints;
        for (size_t j = 0; j < points.size(); ++j) {
            // The sum is taken in double, so a huge offset is compared as it is and never
            // converted to int. On 3 columns, ColIndex 2 with offset 1 gives 3, which fails x < 3;
            // a NaN offset fails as well.
            const double x = lock.ColIndex + static_cast<double>(points[j].x);
            const double y = lock.RowIndex + static_cast<double>(points[j].y);
            if (!(x >= 0 && x < ColCount && y >= 0 && y < RowCount)) {
                // A cover sticking out takes no cell at all, so the lock would block nothing.
                context.Problem(where + ".BlockModel",
                                "checkpoint " + std::to_string(j) + " falls outside the field");
                // One cell outside is enough to report the cover.
                break;
            }
        }
    }
}

}  // namespace Morvane::Tetris::Models
