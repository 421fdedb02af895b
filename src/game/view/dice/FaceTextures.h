#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/render/Texture2D.h"

namespace Morvane::View {

/// Small square textures with a short text drawn in the game font: dice face numbers, cell weapon
/// letters, the doubled-roll mark. Each text and colour pair is drawn once and shared while in use.
class FaceTextures {
  public:
    static constexpr int SIZE = 64;

    /// `text` centred on `background`, scaled down to fit; plain background without a font file.
    static std::shared_ptr<engine::Texture2D> Text(const std::string& text, engine::Color ink,
                                                   engine::Color background);
    /// Drops the shared textures (tests, font changes).
    static void Clear();
};

}  // namespace Morvane::View
