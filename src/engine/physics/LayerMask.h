#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/Layers.h"

namespace engine {

/// A set of layers as bits (bit n is layer n). Converts to and from its int value.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::COUNT && (static_cast<unsigned>(value) >> layer) & 1u;
    }

    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
    static const std::string& LayerToName(int layer) { return Layers::LayerToName(layer); }
};

}  // namespace engine
