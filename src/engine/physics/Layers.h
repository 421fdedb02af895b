#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The 32 named object layers. Names are project configuration: they survive Engine::Reset.
class Layers {
  public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;

    /// The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    /// Names a layer (the game registers its own from 8 up). An empty name clears it.
    static void SetName(int layer, std::string name);
};

}  // namespace engine
