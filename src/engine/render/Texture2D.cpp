/*
 * Holds an RGBA picture on the CPU and tells the renderer about it through two numbers. The id is
 * fixed for the object's life and is given to GpuReleaseQueue at its end; the version rises with
 * each accepted change, while refused edits leave it alone.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/GpuReleaseQueue.h"

namespace engine {

Texture2D::Texture2D(Texture pixels, std::string name)
    : _pixels(std::move(pixels)), _name(std::move(name)), _id(GpuReleaseQueue::NextId()) {
    // An invalid picture is replaced by a single white pixel.
    if (!_pixels.IsValid()) _pixels = Texture{1, 1, {255, 255, 255, 255}};
}

Texture2D::~Texture2D() {
    GpuReleaseQueue::Release(_id);
}

std::shared_ptr<Texture2D> Texture2D::Solid(int width, int height, Color32 color, std::string name) {
    Texture t;
    t.Width = width > 0 ? width : 1;
    t.Height = height > 0 ? height : 1;
    // Widened before multiplying, so large sizes do not overflow int.
    t.Pixels.resize(size_t(t.Width) * t.Height * 4);
    for (size_t i = 0; i < t.Pixels.size(); i += 4) {
        t.Pixels[i] = color.r;
        t.Pixels[i + 1] = color.g;
        t.Pixels[i + 2] = color.b;
        t.Pixels[i + 3] = color.a;
    }
    return std::make_shared<Texture2D>(std::move(t), std::move(name));
}

void Texture2D::SetPixels(Texture pixels) {
    if (!pixels.IsValid()) return;
    _pixels = std::move(pixels);
    ++_version;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: (3, 2) in a picture 10 wide starts at byte 92.
    const uint8_t* p = &_pixels.Pixels[(size_t(y) * Width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    uint8_t* p = &_pixels.Pixels[(size_t(y) * Width() + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    ++_version;
}

void Texture2D::SetFilter(Filter f) {
    _filter = f;
    ++_version;
}

void Texture2D::SetWrap(Wrap w) {
    _wrap = w;
    ++_version;
}

}  // namespace engine
