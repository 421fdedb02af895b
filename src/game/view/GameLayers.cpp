/*
 * Names the game's physics layers and decides which of them collide.
 */
#include "game/view/GameLayers.h"

#include <initializer_list>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace Morvane::View {

void GameLayers::Register() {
    using engine::Layers;
    using engine::Physics;
    Layers::SetName(VOXEL, "Voxel");
    Layers::SetName(PROJECTILE, "Projectile");
    Layers::SetName(DROP, "Drop");
    Layers::SetName(DEBRIS, "Debris");
    Layers::SetName(GROUND, "Ground");
    Layers::SetName(DICE_EDGE, "DiceEdge");
    Layers::SetName(GRID_CELL, "GridCell");
    Layers::SetName(DICE, "Dice");

    // Only these pairs touch; everything else of ours passes through everything.
    const int ours[] = {VOXEL, PROJECTILE, DROP, DEBRIS, GROUND, DICE_EDGE, GRID_CELL, DICE};
    // Covers the engine's other layers too, not just ours. It has to run before the touch calls,
    // since it would switch their pairs off again.
    for (int a : ours)
        for (int b = 0; b < Layers::COUNT; ++b) Physics::IgnoreLayerCollision(a, b, true);
    auto touch = [](int a, std::initializer_list<int> others) {
        for (int b : others) Physics::IgnoreLayerCollision(a, b, false);
    };
    touch(PROJECTILE, {VOXEL, GROUND});
    touch(DROP, {GROUND});
    touch(DEBRIS, {GROUND, VOXEL});
    // DICE_EDGE and GRID_CELL appear in no touch call, so all their pairs stay ignored.
    touch(DICE, {GROUND});
}

}  // namespace Morvane::View
