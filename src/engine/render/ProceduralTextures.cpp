/*
 * Paints small RGBA textures pixel by pixel and keeps each in a function-local static, so a
 * picture is made on its first request and shared after that. The painters start from Blank, which
 * fills every pixel with one colour, then write grey or alpha over it; White alone comes from
 * Texture2D::Solid. Cracks and noise draw from generators with fixed or given seeds, so the order
 * of the draws is part of the picture.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>

namespace engine {

namespace {

constexpr int CRACK_SIZE = 64;
constexpr int NOISE_SIZE = 64;

Texture Blank(int size, Color32 c) {
    Texture t{size, size, {}};
    t.Pixels.resize(size_t(size) * size * 4);
    for (size_t i = 0; i < t.Pixels.size(); i += 4) {
        t.Pixels[i] = c.r;
        t.Pixels[i + 1] = c.g;
        t.Pixels[i + 2] = c.b;
        t.Pixels[i + 3] = c.a;
    }
    return t;
}

void Dot(Texture& t, int x, int y, uint8_t alpha) {
    x = ((x % t.Width) + t.Width) % t.Width;  // cracks wrap so tiled faces stay seamless
    y = ((y % t.Height) + t.Height) % t.Height;
    uint8_t* p = &t.Pixels[(size_t(y) * t.Width + x) * 4];
    p[0] = p[1] = p[2] = 20;
    // Keeps the stronger alpha, so a faint 110 beside one line cannot weaken a 230 already there.
    p[3] = std::max(p[3], alpha);
}

/// A jagged line walking from (x, y) in a wandering direction, forking now and then.
void Crack(Texture& t, std::mt19937& rng, float x, float y, float angle, int length, int depth) {
    std::uniform_real_distribution<float> turn(-0.6f, 0.6f), unit(0, 1);
    for (int i = 0; i < length; ++i) {
        Dot(t, int(x), int(y), 230);
        Dot(t, int(x) + 1, int(y), 110);
        x += std::cos(angle);
        y += std::sin(angle);
        angle += turn(rng);
        // Each fork has half the length and one level less depth, which ends the recursion.
        if (depth > 0 && unit(rng) < 0.06f) Crack(t, rng, x, y, angle + 1.2f, length / 2, depth - 1);
    }
}

std::shared_ptr<Texture2D> MakeCrack(int stage) {
    // Clear pixels hold the cracks' own dark colour, so blending between neighbouring pixels
    // changes only alpha.
    Texture t = Blank(CRACK_SIZE, {20, 20, 20, 0});
    std::mt19937 rng(1234u);  // the same cracks every run; later stages extend earlier ones
    std::uniform_real_distribution<float> pos(0, CRACK_SIZE), ang(0, 6.2831853f);
    // Stage 2 draws 2 cracks of 18 steps, then 3 of 26; stage 0 skips the loop and stays
    // transparent.
    for (int s = 1; s <= stage; ++s)
        for (int k = 0; k < s + 1; ++k) Crack(t, rng, pos(rng), pos(rng), ang(rng), 10 + 8 * s, s);
    auto tex = std::make_shared<Texture2D>(std::move(t), "Crack" + std::to_string(stage));
    return tex;
}

}  // namespace

std::shared_ptr<Texture2D> ProceduralTextures::Crack(int stage) {
    static std::array<std::shared_ptr<Texture2D>, CRACK_STAGES> stages;
    stage = std::clamp(stage, 0, CRACK_STAGES - 1);
    if (!stages[stage]) stages[stage] = MakeCrack(stage);
    return stages[stage];
}

std::shared_ptr<Texture2D> ProceduralTextures::Noise(uint32_t seed) {
    static std::map<uint32_t, std::shared_ptr<Texture2D>> cache;
    auto& slot = cache[seed];
    if (slot) return slot;
    // Value noise: random values on an 8 x 8 lattice, smoothly interpolated, plus a fine grain.
    constexpr int CELLS = 8;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    float lattice[CELLS][CELLS];
    for (auto& row : lattice)
        for (float& v : row) v = unit(rng);
    Texture t = Blank(NOISE_SIZE, {128, 128, 128, 255});
    for (int y = 0; y < NOISE_SIZE; ++y)
        for (int x = 0; x < NOISE_SIZE; ++x) {
            // Pixel 12 lands at 1.5: lattice cell 1, halfway to cell 2.
            float fx = float(x) * CELLS / NOISE_SIZE, fy = float(y) * CELLS / NOISE_SIZE;
            int x0 = int(fx), y0 = int(fy);
            float tx = fx - x0, ty = fy - y0;
            // Smoothstep flattens the slope at the lattice points, which hides the grid: 0.25
            // becomes about 0.16.
            tx = tx * tx * (3 - 2 * tx);
            ty = ty * ty * (3 - 2 * ty);
            // The modulo joins cell 7 back to cell 0, so the lattice part tiles without a seam.
            auto at = [&](int i, int j) { return lattice[j % CELLS][i % CELLS]; };
            float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
            float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
            float v = top + (bottom - top) * ty;
            // Ranges from 0.76 to 1.14 before the clamp below, so high values end up pure white.
            v = 0.8f + 0.3f * v + 0.08f * (unit(rng) - 0.5f);
            auto g = uint8_t(std::clamp(v, 0.0f, 1.0f) * 255);
            uint8_t* p = &t.Pixels[(size_t(y) * NOISE_SIZE + x) * 4];
            p[0] = p[1] = p[2] = g;
        }
    slot = std::make_shared<Texture2D>(std::move(t), "Noise" + std::to_string(seed));
    return slot;
}

std::shared_ptr<Texture2D> ProceduralTextures::White() {
    static const auto white = Texture2D::Solid(1, 1, {255, 255, 255, 255}, "White");
    return white;
}

std::shared_ptr<Texture2D> ProceduralTextures::SoftCircle() {
    static const auto circle = [] {
        constexpr int SIZE = 32;
        Texture t = Blank(SIZE, {255, 255, 255, 0});
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                // Pixel centres map symmetrically into -1..1: column 0 gives about -0.97 and
                // column 31 about 0.97.
                float dx = (x + 0.5f) / SIZE * 2 - 1, dy = (y + 0.5f) / SIZE * 2 - 1;
                float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                t.Pixels[(size_t(y) * SIZE + x) * 4 + 3] = uint8_t(a * a * 255);
            }
        return std::make_shared<Texture2D>(std::move(t), "SoftCircle");
    }();
    return circle;
}

std::shared_ptr<Texture2D> ProceduralTextures::ShadowSpot() {
    static const auto spot = [] {
        constexpr int SIZE = 32;
        Texture t = Blank(SIZE, {255, 255, 255, 0});
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                float dx = (x + 0.5f) / SIZE * 2 - 1, dy = (y + 0.5f) / SIZE * 2 - 1;
                // Dividing by 0.66 saturates the value up to distance 0.34, the solid core; at
                // distance 0.67 it is 0.5.
                float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) / 0.66f, 0.0f, 1.0f);
                t.Pixels[(size_t(y) * SIZE + x) * 4 + 3] = uint8_t(edge * edge * (3 - 2 * edge) * 255);
            }
        auto texture = std::make_shared<Texture2D>(std::move(t), "ShadowSpot");
        // Keeps filtering at the border from picking up the opposite edge.
        texture->SetWrap(Texture2D::Wrap::Clamp);
        return texture;
    }();
    return spot;
}

}  // namespace engine
