/*
 * Names the four layers of the Tetris field and switches off their physics collisions with every
 * layer.
 */
#include "game/view/tetris/TetrisLayers.h"

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace Morvane::Tetris::View {

void TetrisLayers::Register() {
    engine::Layers::SetName(TILE, "Tile");
    engine::Layers::SetName(SPAWN_PLANE, "SpawnPlane");
    engine::Layers::SetName(OBSTACLE, "FieldObstacle");
    engine::Layers::SetName(BLOCK, "Block");
    // The inner loop also reaches the layer itself, so two blocks ignore each other too.
    for (int layer : {TILE, SPAWN_PLANE, OBSTACLE, BLOCK})
        for (int other = 0; other < engine::Layers::COUNT; ++other)
            engine::Physics::IgnoreLayerCollision(layer, other, true);
}

}  // namespace Morvane::Tetris::View
