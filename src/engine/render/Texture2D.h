#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/storage/Texture.h"

namespace engine {

/// A picture that materials, sprites and the UI draw with. Holds its pixels on the CPU (rows from
/// top to bottom) so it can be made and edited without a GL context; the renderer uploads it when
/// first drawn and again after each change. Texture coordinate v = 1 is the top row.
class Texture2D {
  public:
    enum class Filter { Point, Bilinear };
    enum class Wrap { Repeat, Clamp };

    explicit Texture2D(Texture pixels, std::string name = "");
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    /// A `width` x `height` texture of one colour.
    static std::shared_ptr<Texture2D> Solid(int width, int height, Color32 color, std::string name = "");

    const std::string& Name() const { return _name; }
    int Width() const { return _pixels.Width; }
    int Height() const { return _pixels.Height; }
    const Texture& Pixels() const { return _pixels; }
    void SetPixels(Texture pixels);
    /// (0, 0) is the top-left pixel; out-of-range reads give transparent black and writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);

    Filter GetFilter() const { return _filter; }
    void SetFilter(Filter f);
    Wrap GetWrap() const { return _wrap; }
    void SetWrap(Wrap w);

    /// Identity for the renderer's GL cache.
    uint64_t Id() const { return _id; }
    /// Bumped by every change, so the renderer knows to upload again.
    uint32_t Version() const { return _version; }

  private:
    Texture _pixels;
    std::string _name;
    Filter _filter = Filter::Bilinear;
    Wrap _wrap = Wrap::Repeat;
    uint64_t _id;
    uint32_t _version = 1;
};

}  // namespace engine
