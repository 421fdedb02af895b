/*
 * Converts between encoded image bytes and RGBA pixels through stb, entirely in memory. Decode
 * copies stb's buffer into the vector and frees it. Both encoders check IsValid first, because stb
 * gets only a bare pointer and reads Width * Height * 4 bytes from it, then gather the output in a
 * string through Append.
 */
#include "engine/core/storage/Texture.h"

// The codecs are compiled into this file only, as static functions, so they cannot clash with the
// exported copies in the system's libstb.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <limits>

namespace engine {

namespace {
// stb may deliver the output in several pieces, so each call adds to the string behind `context`.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
}  // namespace

bool Texture::IsValid() const {
    // Dividing first bounds Width * Height by the buffer size, so the product below cannot
    // overflow. The product then catches leftover bytes: 17 bytes for 2x2 pass the division (17 /
    // 4 / 2 = 2) but are not 16.
    return Width > 0 && Height > 0 &&
           Pixels.size() / 4 / static_cast<size_t>(Width) == static_cast<size_t>(Height) &&
           Pixels.size() == static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
}

std::optional<Texture> Texture::Decode(std::string_view bytes) {
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return std::nullopt;
    Texture image;
    image.Width = w;
    image.Height = h;
    image.Pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return image;
}

std::optional<std::string> Texture::EncodePng() const {
    if (!IsValid()) return std::nullopt;
    std::string out;
    if (stbi_write_png_to_func(Append, &out, Width, Height, 4, Pixels.data(), Width * 4) == 0)
        return std::nullopt;
    return out;
}

std::optional<std::string> Texture::EncodeJpg(int quality) const {
    if (!IsValid()) return std::nullopt;
    std::string out;
    if (stbi_write_jpg_to_func(Append, &out, Width, Height, 4, Pixels.data(), quality) == 0)
        return std::nullopt;
    return out;
}

}  // namespace engine
