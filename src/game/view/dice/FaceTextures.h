#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/Texture2D.h"

namespace Morvane::View {

/// Small square textures with a short text drawn in the game font: dice face numbers, cell weapon
/// letters, the doubled-roll mark, price labels. Each text and colour pair is drawn once and shared while in
/// use.
class FaceTextures {
  public:
    static constexpr int SIZE = 64;

    /// `text` centred on `background`, scaled down to fit; plain background without a font file.
    static std::shared_ptr<engine::Texture2D> Text(const std::string& text, engine::Color ink,
                                                   engine::Color background);
    /// One line of a label: its text, colour and height (the font's ascent) as a share of the texture's side;
    /// with `lock`, a padlock of that height instead of the text.
    struct Line {
        std::string text;
        engine::Color ink;
        float height;
        bool lock = false;
    };
    /// `lines` stacked and centred on `background` in a square of `size` pixels. A line keeps its height
    /// unless it is wider than the texture, so labels of one height read alike whatever their length.
    static std::shared_ptr<engine::Texture2D> Lines(const std::vector<Line>& lines, engine::Color background,
                                                    int size = SIZE);
    /// `text` centred on a round plate of colour `plate` (filling the square), scaled down to lie inside
    /// the square's inscribed circle whatever its length, `size` pixels square.
    static std::shared_ptr<engine::Texture2D> Round(const std::string& text, engine::Color ink,
                                                    engine::Color plate, int size = ROUND_SIZE);
    static constexpr int ROUND_SIZE = 128;
    /// Drops the shared textures (tests, font changes).
    static void Clear();
};

}  // namespace Morvane::View
