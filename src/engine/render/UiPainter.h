#pragma once

#include <array>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace engine {

class Canvas;
class Image;
class TextGraphic;
class Texture2D;
class Transform;

/// Turns the loaded canvases into textured, coloured triangles, without touching GL. Canvases go
/// in sorting order (overlay canvases after those placed in a camera's view or the world), and the
/// elements of each in hierarchy order, so later siblings cover earlier ones.
class UiPainter {
  public:
    struct Vertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };
    /// A run of triangles with one texture.
    struct Draw {
        const Texture2D* texture;
        int first;
        int count;
    };
    /// The draws of one canvas and how to place them on the screen.
    struct Layer {
        Matrix4x4 viewProjection;
        /// In pixels, origin bottom-left.
        Rect viewport;
        std::vector<Draw> draws;
    };

    /// Rebuilds the geometry for a `width` x `height` pixel screen.
    void Build(int width, int height);
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Layer>& Layers() const { return _layers; }

  private:
    struct Frame {
        std::array<Vector3, 4> corners;  // bottom-left, top-left, top-right, bottom-right
        Vector3 At(float s, float t) const {
            return corners[0] + (corners[3] - corners[0]) * s + (corners[1] - corners[0]) * t;
        }
    };

    void Walk(Transform* node, Canvas* owner, bool isRoot, std::vector<Canvas*>& nested);
    void PaintImage(Image& image);
    void PaintText(TextGraphic& text, Canvas* canvas);
    void Triangle(const Texture2D* texture, const Vertex& a, const Vertex& b, const Vertex& c);
    /// Part (s0, t0)-(s1, t1) of `frame` with the matching part of the texture region `uv`.
    void Quad(const Texture2D* texture, const Frame& frame, Rect st, Rect uv, Color color);

    std::vector<Vertex> _vertices;
    std::vector<Layer> _layers;
};

}  // namespace engine
