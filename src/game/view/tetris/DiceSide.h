#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/view/dice/DiceFaceLabel.h"

namespace Morvane::Tetris::View {

/// One presented side of a Tetris dice. The holder's forward axis points into the dice, so the side's
/// face looks along -forward; the side is on top when -forward is the world's up.
struct DiceSide {
    /// Matches the id of one of the dice's side values (0 … 5).
    int Id = 0;
    engine::Ref<engine::Transform> Transform;
    /// The value, printed on the side as the Dice game's dice print their numbers.
    engine::Ref<Morvane::View::DiceFaceLabel> SideText;
    /// The weapon's icon.
    engine::Ref<engine::SpriteRenderer> Image;
    /// The text the side shows now.
    std::string ShownText;
};

}  // namespace Morvane::Tetris::View
