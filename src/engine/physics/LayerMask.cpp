/*
 * Turns layer names into one bit mask: layers 0 and 5 give 1 + 32 = 33.
 */
#include "engine/physics/LayerMask.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names)
        if (int layer = Layers::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace engine
