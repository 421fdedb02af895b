#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace Morvane::View {

/// Procedural meshes of the board, each made once and shared.
class BoardMeshes {
  public:
    /// A unit cube with rounded edges and corners (radius 0.12 of the edge).
    static std::shared_ptr<engine::Mesh> RoundedCube();
    /// A flat unit tile (1 x 0.1 x 1, top at y = 0.05) whose (+x, +z) corner is rounded off: the
    /// outer corner of the grid once turned into place.
    static std::shared_ptr<engine::Mesh> CornerTile();
    /// A disc of diameter 1 in XY facing -Z, textured as Mesh::Quad is (the texture's inscribed circle),
    /// so it covers the same footprint however it is turned about its axis.
    static std::shared_ptr<engine::Mesh> Disc();
};

}  // namespace Morvane::View
