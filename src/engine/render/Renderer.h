#pragma once

namespace engine {

/// Draws the loaded scenes: every enabled camera's view of the 3D objects, then the UI canvases.
/// The platform calls Render once a frame in the render phase; headless runs use the null renderer.
class Renderer {
  public:
    virtual ~Renderer() = default;
    /// Draws one frame into the current framebuffer of `width` x `height` pixels.
    virtual void Render(int width, int height) = 0;
};

/// Draws nothing; keeps headless runs and tests free of GL.
class NullRenderer final : public Renderer {
  public:
    void Render(int, int) override { ++_frames; }
    int Frames() const { return _frames; }

  private:
    int _frames = 0;
};

}  // namespace engine
