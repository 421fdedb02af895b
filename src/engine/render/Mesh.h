#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"

namespace engine {

/// Triangles with positions, normals and texture coordinates, kept on the CPU; the renderer
/// uploads them on first use and after a change. The built-in shapes are shared instances.
class Mesh {
  public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };

    Mesh() : Mesh("") {}
    explicit Mesh(std::string name);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Unit cube centred on the origin.
    static std::shared_ptr<Mesh> Cube();
    /// Sphere of diameter 1.
    static std::shared_ptr<Mesh> Sphere();
    /// 10 x 10 plane in XZ facing +Y.
    static std::shared_ptr<Mesh> Plane();
    /// 1 x 1 square in XY facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad();
    /// Cylinder of diameter 1 and height 2 along Y.
    static std::shared_ptr<Mesh> Cylinder();

    const std::string& Name() const { return _name; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    /// Replaces the geometry; indices pointing past the vertices are dropped with their triangle.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }

  private:
    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    uint64_t _id;
    uint32_t _version = 1;
};

}  // namespace engine
