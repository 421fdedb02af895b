#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json/Json.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/storage/Texture.h"

namespace apptest {

/// The picture's pixel at `at` (screen pixels, origin bottom-left) is `expected`, within a few
/// steps of 255 on each channel.
inline ::testing::AssertionResult PixelIs(const engine::Texture& picture, engine::Vector2 at,
                                          engine::Color expected, const char* what, int tolerance = 4) {
    int x = int(std::floor(at.x));
    int row = picture.Height - 1 - int(std::floor(at.y));
    if (x < 0 || row < 0 || x >= picture.Width || row >= picture.Height)
        return ::testing::AssertionFailure() << what << " is off the picture";
    const uint8_t* p = &picture.Pixels[(size_t(row) * size_t(picture.Width) + size_t(x)) * 4];
    const float want[3] = {expected.r, expected.g, expected.b};
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(p[c]) - int(std::lround(want[c] * 255))) > tolerance)
            return ::testing::AssertionFailure()
                   << what << " at (" << x << ", " << at.y << ") is " << int(p[0]) << "," << int(p[1]) << ","
                   << int(p[2]) << ", expected " << std::lround(want[0] * 255) << ","
                   << std::lround(want[1] * 255) << "," << std::lround(want[2] * 255);
    }
    return ::testing::AssertionSuccess();
}

/// What the autoplay noted beside a picture: its key element's name, its screen rectangle (a UI
/// element) or the points where it shows (something in the scene), and the colour it is drawn in.
struct KeyElement {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<engine::Vector2> points;
    engine::Color color;
};

inline KeyElement ReadNote(const std::filesystem::path& file) {
    KeyElement e;
    auto text = engine::AtomicFile::Read(file);
    auto note = text ? engine::Json::Parse(*text) : std::nullopt;
    if (!note) return e;
    e.name = (*note)["element"].get<std::string>();
    // Notes give window pixels from the top-left; the checks here count rows from the bottom.
    const float height = (*note)["window"][1].get<float>();
    if (note->contains("rect")) {
        const auto& r = (*note)["rect"];
        e.x = r[0], e.width = r[2], e.height = r[3];
        e.y = height - (r[1].get<float>() + e.height);
    }
    if (note->contains("points"))
        for (const auto& p : (*note)["points"])
            e.points.push_back({p[0].get<float>(), height - p[1].get<float>()});
    const auto& c = (*note)["color"];
    e.color = engine::Color(c[0], c[1], c[2], c[3]);
    return e;
}

inline engine::Texture ReadPicture(const std::filesystem::path& file) {
    auto bytes = engine::AtomicFile::Read(file);
    return bytes ? engine::Texture::Decode(*bytes).value_or(engine::Texture{}) : engine::Texture{};
}

/// The UI element of `note` shows on `picture` at `at` (a fraction of its rectangle): in its own
/// colour when opaque, else standing out from what lies just above (or below) it.
inline ::testing::AssertionResult ElementShows(const engine::Texture& picture, const KeyElement& note,
                                               engine::Vector2 at) {
    if (note.width <= 0 || note.x + note.width > float(picture.Width) ||
        note.y + note.height > float(picture.Height))
        return ::testing::AssertionFailure() << note.name << " has no rectangle on the picture";
    engine::Vector2 point{note.x + note.width * at.x, note.y + note.height * at.y};
    if (note.color.a >= 1) return PixelIs(picture, point, note.color, note.name.c_str(), 10);
    engine::Vector2 outside{point.x, note.y - 6};
    if (outside.y < 0) outside.y = note.y + note.height + 6;
    auto pixel = [&](engine::Vector2 v) {
        return &picture.Pixels[(size_t(picture.Height - 1 - int(v.y)) * size_t(picture.Width) + size_t(v.x)) *
                               4];
    };
    const uint8_t* in = pixel(point);
    const uint8_t* out = pixel(outside);
    int difference = std::abs(in[0] - out[0]) + std::abs(in[1] - out[1]) + std::abs(in[2] - out[2]);
    if (difference > 24) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << note.name << " does not stand out from its surroundings";
}

/// At least one of the note's points shows a colour whose strongest channels are those of the
/// note's colour (lighting changes the shade of things in the scene, not which hue leads).
inline ::testing::AssertionResult HueShows(const engine::Texture& picture, const KeyElement& note) {
    const float want[3] = {note.color.r, note.color.g, note.color.b};
    for (const auto& at : note.points) {
        int x = int(at.x), row = picture.Height - 1 - int(at.y);
        if (x < 0 || row < 0 || x >= picture.Width || row >= picture.Height) continue;
        const uint8_t* p = &picture.Pixels[(size_t(row) * size_t(picture.Width) + size_t(x)) * 4];
        bool leads = true;
        // Every channel the colour holds far above another must lead that one on the picture too.
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                if (want[a] - want[b] > 0.3f && int(p[a]) - int(p[b]) < 30) leads = false;
        if (leads) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << note.name << " shows at none of its " << note.points.size() << " points";
}

}  // namespace apptest
