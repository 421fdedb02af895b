/*
 * Keeps one process-wide table of layer names, searched linearly by name or indexed by number.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <cassert>

namespace engine {

namespace {

// Built on first call, so it is ready even during static initialisation elsewhere.
std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = {
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ""};
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < COUNT; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= COUNT) return none;
    return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
    assert(layer >= 0 && layer < COUNT);
    // Still guards the table where NDEBUG removes the assert.
    if (layer < 0 || layer >= COUNT) return;
    Names()[layer] = std::move(name);
}

}  // namespace engine
