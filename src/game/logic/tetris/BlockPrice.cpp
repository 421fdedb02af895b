#include "game/logic/tetris/BlockPrice.h"

#include <algorithm>
#include <limits>

#include "game/configs/tetris/TetrisLevelModel.h"

namespace Morvane::Tetris::Logic {

void BlockPrice::Init(std::shared_ptr<const Configs::TetrisLevelModel> levelModel) {
    _levelModel = std::move(levelModel);
    _blocksCount = 1;
    _counting = true;
}

void BlockPrice::Dispose() {
    _blocksCount = 1;
    _counting = false;
}

void BlockPrice::OnSpawn() {
    if (_counting && _blocksCount < std::numeric_limits<int>::max()) ++_blocksCount;
}

int BlockPrice::Price() const {
    if (!_levelModel) return 0;
    // Wide arithmetic: a long level with a big step must not wrap round to a cheap or negative price.
    const long long price = static_cast<long long>(_levelModel->FirstBlockPrice) +
                            static_cast<long long>(_levelModel->PriceStep) * (_blocksCount - 1);
    return static_cast<int>(
        std::clamp<long long>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Morvane::Tetris::Logic
