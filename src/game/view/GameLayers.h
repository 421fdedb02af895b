#pragma once

namespace Morvane::View {

/// The physics layers of the game scenes and who collides with whom.
struct GameLayers {
    static constexpr int VOXEL = 8;       // voxel boxes: hit by projectiles, stand debris
    static constexpr int PROJECTILE = 9;  // flying bullets, blades, rockets and blasts (triggers)
    static constexpr int DROP = 10;       // "Drop": spent projectiles falling away
    static constexpr int DEBRIS = 11;     // voxel pieces
    static constexpr int GROUND = 12;     // the floor and the player's platforms
    static constexpr int DICE_EDGE = 13;  // dice face probes (ray casts only)
    static constexpr int GRID_CELL = 14;  // cell tap targets (ray casts only)
    static constexpr int DICE = 15;       // a thrown dice body

    static constexpr int Mask(int layer) { return 1 << layer; }

    /// Names the layers and sets the collision matrix; idempotent, call at scene build.
    static void Register();
};

}  // namespace Morvane::View
