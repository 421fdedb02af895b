#pragma once

#include <string>

#include "engine/core/math/Vector.h"

namespace engine {

/// A picture for UI images: which texture region to draw (by name; the renderer resolves it) and
/// its native size in pixels. Borders (left, bottom, right, top) keep their size in sliced images.
struct Sprite {
    std::string name;
    Vector2 size;
    Vector4 border;
    float pixelsPerUnit = 100;

    Sprite() = default;
    Sprite(std::string name_, Vector2 size_ = {}) : name(std::move(name_)), size(size_) {}

    bool IsValid() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
