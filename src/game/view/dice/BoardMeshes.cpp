/*
 * Generates the board's meshes from formulas, filling vertex and index lists and handing them to a
 * Mesh. Triangles are wound so that the cross product of their first and second edges points along
 * the outward normal; new geometry has to keep that order. The public accessors return the shared
 * instance, so changing its geometry would show on every object using it.
 */
#include "game/view/dice/BoardMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Morvane::View {

namespace {

using engine::Vector2;
using engine::Vector3;
using Vertex = engine::Mesh::Vertex;

// Builds six separate 9 x 9 vertex grids, 486 vertices in all. Points on a shared cube edge are
// computed from the same cube position, so neighbouring faces meet there with equal positions and
// normals, and no seam shows in the shading.
std::shared_ptr<engine::Mesh> MakeRoundedCube() {
    constexpr int N = 8;  // quads along each face edge
    constexpr float R = 0.12f, H = 0.5f;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Each face is a grid pushed out onto the rounded surface: points are clamped to the inner box
    // and moved out by R along the way from it.
    const Vector3 axes[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
                                {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                                {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
    for (const auto& face : axes) {
        const Vector3 u = face[0], v = face[1], n = face[2];
        const auto base = static_cast<uint32_t>(vertices.size());
        for (int j = 0; j <= N; ++j)
            for (int i = 0; i <= N; ++i) {
                const float a = -H + 2 * H * i / N, b = -H + 2 * H * j / N;
                const Vector3 p = u * a + v * b + n * H;
                const Vector3 inner{std::clamp(p.x, -H + R, H - R), std::clamp(p.y, -H + R, H - R),
                                    std::clamp(p.z, -H + R, H - R)};
                // The inner box ends at H - R = 0.38, so p is at least R away from it and the
                // vector has a length to normalise. A face centre (0, 0.5, 0) stays put; the
                // corner (0.5, 0.5, 0.5) is pulled in to about 0.449 on each axis.
                const Vector3 out = (p - inner).normalized();
                vertices.push_back({inner + out * R, out, {float(i) / N, float(j) / N}});
            }
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                // Rows are N + 1 = 9 vertices long, so k + N + 1 is the neighbour one step along
                // v.
                const uint32_t k = base + uint32_t(j * (N + 1) + i);
                indices.insert(indices.end(), {k, k + N + 1, k + 1, k + 1, k + N + 1, k + N + 2});
            }
    }
    auto mesh = std::make_shared<engine::Mesh>("RoundedCube");
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    return mesh;
}

std::shared_ptr<engine::Mesh> MakeCornerTile() {
    constexpr float H = 0.5f, Y = 0.05f, R = 0.35f;
    constexpr int ARC = 8;
    // Outline in XZ, counter-clockwise seen from above.
    std::vector<Vector2> outline{{-H, -H}, {H, -H}};
    // The arc is centred at (0.15, 0.15) and runs from (0.5, 0.15) to (0.15, 0.5), both ends
    // included, which makes the outline 12 points long.
    for (int k = 0; k <= ARC; ++k) {
        const float angle = 1.5707963f * k / ARC;
        outline.push_back({H - R + R * std::cos(angle), H - R + R * std::sin(angle)});
    }
    outline.push_back({-H, H});
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const auto count = static_cast<uint32_t>(outline.size());
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? Y : -Y;
        const Vector3 normal{0, side == 0 ? 1.0f : -1.0f, 0};
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const auto& p : outline) vertices.push_back({{p.x, y, p.y}, normal, {p.x + H, p.y + H}});
        // A fan from the first point covers the cap, which works because the outline is convex.
        // The bottom cap reverses the order so that it faces down.
        for (uint32_t k = 1; k + 1 < count; ++k) {
            if (side == 0)
                indices.insert(indices.end(), {base, base + k + 1, base + k});
            else
                indices.insert(indices.end(), {base, base + k, base + k + 1});
        }
    }
    // The walls get their own four vertices per edge, since their normals differ from the caps'.
    // The modulo joins the last point to the first and closes the outline.
    for (uint32_t k = 0; k < count; ++k) {
        const Vector2 a = outline[k], b = outline[(k + 1) % count];
        const Vector2 d = b - a;
        const Vector3 normal = Vector3{d.y, 0, -d.x}.normalized();
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({{a.x, Y, a.y}, normal, {0, 1}});
        vertices.push_back({{b.x, Y, b.y}, normal, {1, 1}});
        vertices.push_back({{a.x, -Y, a.y}, normal, {0, 0}});
        vertices.push_back({{b.x, -Y, b.y}, normal, {1, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    auto mesh = std::make_shared<engine::Mesh>("CornerTile");
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    return mesh;
}

std::shared_ptr<engine::Mesh> MakeDisc() {
    constexpr int SEGMENTS = 40;
    const Vector3 normal{0, 0, -1};
    std::vector<Vertex> vertices{{Vector3::zero(), normal, {0.5f, 0.5f}}};
    std::vector<uint32_t> indices;
    // The last rim point repeats the first, so the triangles need no wrap-around. The centre is
    // vertex 0 and rim point k is vertex k + 1: k = 1 adds the triangle (0, 2, 1).
    for (int k = 0; k <= SEGMENTS; ++k) {
        const float angle = 6.2831853f * k / SEGMENTS;
        const float x = 0.5f * std::cos(angle), y = 0.5f * std::sin(angle);
        vertices.push_back({{x, y, 0}, normal, {x + 0.5f, y + 0.5f}});
        if (k > 0) indices.insert(indices.end(), {0, uint32_t(k + 1), uint32_t(k)});
    }
    auto mesh = std::make_shared<engine::Mesh>("Disc");
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    return mesh;
}

}  // namespace

// The local static is initialised on the first call and holds a reference of its own, so the mesh
// outlives its last user.
std::shared_ptr<engine::Mesh> BoardMeshes::Disc() {
    static const auto mesh = MakeDisc();
    return mesh;
}

std::shared_ptr<engine::Mesh> BoardMeshes::RoundedCube() {
    static const auto mesh = MakeRoundedCube();
    return mesh;
}

std::shared_ptr<engine::Mesh> BoardMeshes::CornerTile() {
    static const auto mesh = MakeCornerTile();
    return mesh;
}

}  // namespace Morvane::View
