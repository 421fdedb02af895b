#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An 8-bit RGBA picture, rows from top to bottom.
struct Texture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // Width * Height * 4 bytes

    /// Width and Height positive and Pixels of the matching size.
    bool IsValid() const;

    /// PNG or JPEG bytes (any format the decoder knows) as RGBA; nullopt when they are not an image.
    static std::optional<Texture> Decode(std::string_view bytes);
    /// nullopt when the image is not valid.
    std::optional<std::string> EncodePng() const;
    /// `quality` 1-100; alpha is dropped.
    std::optional<std::string> EncodeJpg(int quality = 75) const;
};

}  // namespace engine
