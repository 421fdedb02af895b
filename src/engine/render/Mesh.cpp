/*
 * Builds the stock shapes and manages each mesh's geometry and identity. The Make functions
 * collect vertices and indices and pass them to SetGeometry, which filters the triangles and
 * raises the version. Each stock shape is built on first request and then shared, so changing one
 * changes it for all its users. A mesh takes its id from GpuReleaseQueue when constructed and
 * returns it there when destroyed.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/render/GpuReleaseQueue.h"

namespace engine {

namespace {

using V = Mesh::Vertex;

// origin is the lower left corner seen from the front, and right and up are whole edges, not unit
// vectors. The winding faces the viewer when up x right points along normal, so a new face must
// keep that relation.
void AddQuad(std::vector<V>& v, std::vector<uint32_t>& idx, Vector3 origin, Vector3 right, Vector3 up,
             Vector3 normal) {
    // Offsets the indices past vertices already present: the cube's second face starts at 4 and
    // adds 4, 5, 6 and 4, 6, 7.
    auto base = uint32_t(v.size());
    v.push_back({origin, normal, {0, 0}});
    v.push_back({origin + up, normal, {0, 1}});
    v.push_back({origin + up + right, normal, {1, 1}});
    v.push_back({origin + right, normal, {1, 0}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Corners are not shared between faces, because each face needs its own normal and texture
// coordinates: 24 vertices and 36 indices.
std::shared_ptr<Mesh> MakeCube() {
    std::vector<V> v;
    std::vector<uint32_t> i;
    const float h = 0.5f;
    // Each face is seen from outside with u to the right and v up.
    AddQuad(v, i, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});  // front (-Z)
    AddQuad(v, i, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});    // back (+Z)
    AddQuad(v, i, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});  // left
    AddQuad(v, i, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});    // right
    AddQuad(v, i, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});    // top
    AddQuad(v, i, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});  // bottom
    auto m = std::make_shared<Mesh>("Cube");
    m->SetGeometry(std::move(v), std::move(i));
    return m;
}

std::shared_ptr<Mesh> MakeSphere() {
    const int rings = 16, segments = 24;
    std::vector<V> v;
    std::vector<uint32_t> idx;
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * float(r) / rings;  // 0 at the bottom
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam. That makes 17 rows of 25 vertices.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * Mathf::PI * float(s) / segments;
            // Has unit length, so it serves as the normal and, halved, as the position on a sphere
            // of radius 0.5.
            Vector3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
            v.push_back({n * 0.5f, n, {float(s) / segments, float(r) / rings}});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // b lies directly above a in the next ring: r = 1, s = 2 gives a = 27 and b = 52. At
            // the poles one triangle of each pair has no area.
            uint32_t a = uint32_t(r * (segments + 1) + s), b = a + segments + 1;
            idx.insert(idx.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    auto m = std::make_shared<Mesh>("Sphere");
    m->SetGeometry(std::move(v), std::move(idx));
    return m;
}

std::shared_ptr<Mesh> MakePlane() {
    std::vector<V> v;
    std::vector<uint32_t> i;
    // A 10 by 10 square centred on the origin and facing +Y, with the texture stretched once
    // across it.
    AddQuad(v, i, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
    auto m = std::make_shared<Mesh>("Plane");
    m->SetGeometry(std::move(v), std::move(i));
    return m;
}

std::shared_ptr<Mesh> MakeQuad() {
    std::vector<V> v;
    std::vector<uint32_t> i;
    AddQuad(v, i, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    auto m = std::make_shared<Mesh>("Quad");
    m->SetGeometry(std::move(v), std::move(i));
    return m;
}

std::shared_ptr<Mesh> MakeCylinder() {
    const int segments = 24;
    std::vector<V> v;
    std::vector<uint32_t> idx;
    for (int s = 0; s <= segments; ++s) {
        float theta = 2 * Mathf::PI * float(s) / segments;
        Vector3 n{std::cos(theta), 0, std::sin(theta)};
        float u = float(s) / segments;
        // Bottom vertices get even indices and top ones odd, which the side triangles below rely
        // on.
        v.push_back({n * 0.5f + Vector3{0, -1, 0}, n, {u, 0}});
        v.push_back({n * 0.5f + Vector3{0, 1, 0}, n, {u, 1}});
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t a = uint32_t(s * 2);
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    for (float y : {-1.0f, 1.0f}) {
        Vector3 n{0, y, 0};
        // The caps have vertices of their own, since their normals point along Y while the side's
        // point outwards. The side uses 50 vertices and each cap 26, so the centres are at 50 and
        // 76.
        auto centre = uint32_t(v.size());
        v.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * Mathf::PI * float(s) / segments;
            float c = std::cos(theta), sn = std::sin(theta);
            v.push_back({{c * 0.5f, y, sn * 0.5f}, n, {0.5f + c * 0.5f, 0.5f + sn * 0.5f}});
        }
        for (int s = 0; s < segments; ++s) idx.insert(idx.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
    auto m = std::make_shared<Mesh>("Cylinder");
    m->SetGeometry(std::move(v), std::move(idx));
    return m;
}

}  // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(GpuReleaseQueue::NextId()) {}

Mesh::~Mesh() {
    // Only queues the id, so a mesh may die while no GL context is current.
    GpuReleaseQueue::Release(_id);
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    // Leftover indices that do not fill a triangle are dropped: 7 indices give at most two
    // triangles. One index out of range discards its whole triangle. This must run before vertices
    // is moved from, as it needs the size.
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        if (indices[t] < vertices.size() && indices[t + 1] < vertices.size() &&
            indices[t + 2] < vertices.size())
            kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
    _vertices = std::move(vertices);
    _indices = std::move(kept);
    // Rises on every call, even when the geometry is the same as before.
    ++_version;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    // The static holds a reference until exit, so the shape outlives its users' pointers.
    static const auto m = MakeCube();
    return m;
}
std::shared_ptr<Mesh> Mesh::Sphere() {
    static const auto m = MakeSphere();
    return m;
}
std::shared_ptr<Mesh> Mesh::Plane() {
    static const auto m = MakePlane();
    return m;
}
std::shared_ptr<Mesh> Mesh::Quad() {
    static const auto m = MakeQuad();
    return m;
}
std::shared_ptr<Mesh> Mesh::Cylinder() {
    static const auto m = MakeCylinder();
    return m;
}

}  // namespace engine
