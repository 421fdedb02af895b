/*
 * Turns material configs into render materials and shares them through a cache. Both For overloads
 * go through Cached, which calls Make on a miss and then applies the override colour, if there is
 * one. Make takes its noise texture from a second store, keyed by strength, so materials of equal
 * strength share one texture.
 */
#include "game/view/RenderMaterials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture2D.h"
#include "game/configs/MaterialConfig.h"

namespace Morvane::View {

namespace {

constexpr uint32_t NOISE_SEED = 7;

struct Entry {
    std::weak_ptr<Configs::MaterialConfig> config;  // tells a reused address from the original
    std::shared_ptr<engine::Material> material;
};

// By config, shader and the colour drawn in (none: the config's own).
using Key = std::tuple<const Configs::MaterialConfig*, std::string, std::optional<std::array<float, 4>>>;

std::map<Key, Entry>& Cache() {
    static std::map<Key, Entry> cache;
    return cache;
}

// A null colour and a colour equal to the config's own are different keys, so they give two
// separate materials. Colours are compared as exact floats.
std::shared_ptr<engine::Material> Cached(const std::shared_ptr<Configs::MaterialConfig>& config,
                                         const std::string& shader, std::optional<engine::Color> color) {
    if (!config) return nullptr;
    std::optional<std::array<float, 4>> tint;
    if (color) tint = std::array<float, 4>{color->r, color->g, color->b, color->a};
    // A first request inserts an empty entry here, which then takes the same rebuild path as a
    // stale one.
    auto& entry = Cache()[{config.get(), shader, tint}];
    // The weak pointer does not keep the config alive. If a config is freed and a new one lands on
    // its address, the key matches but lock() yields null, so the material is built afresh.
    if (!entry.material || entry.config.lock() != config) {
        entry.config = config;
        entry.material = RenderMaterials::Make(*config, shader);
        if (color) entry.material->SetColor(*color);
    }
    return entry.material;
}

// Noise around white with the given contrast, so that it shades the material's colour instead of
// darkening it by half.
std::shared_ptr<engine::Texture2D> NoiseOfStrength(float strength) {
    static std::map<int, std::shared_ptr<engine::Texture2D>> byStrength;
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Strengths are told apart in steps of 0.01: 0.25 and 0.253 both give key 25, and the one
    // asked for first sets the pixels for both.
    int key = static_cast<int>(std::lround(strength * 100));
    auto& slot = byStrength[key];
    if (slot) return slot;
    auto source = engine::ProceduralTextures::Noise(NOISE_SEED);
    engine::Texture pixels = source->Pixels();
    slot = std::make_shared<engine::Texture2D>(std::move(pixels), "noise" + std::to_string(key));
    for (int y = 0; y < slot->Height(); ++y)
        for (int x = 0; x < slot->Width(); ++x) {
            engine::Color32 c = source->GetPixel(x, y);
            float v = static_cast<float>(c.r) / 255.0f;
            // Blends from white towards the noise value v, read from the red channel. At strength
            // 0.25, v = 0 gives 0.75 * 255 = 191 and v = 1 gives 255; at strength 0 each pixel is
            // white.
            auto out = static_cast<uint8_t>(std::clamp((1 - strength + strength * v) * 255.0f, 0.0f, 255.0f));
            slot->SetPixel(x, y, engine::Color32{out, out, out, 255});
        }
    return slot;
}

}  // namespace

// The caller may change the result freely, except for a noise texture, which other materials may
// be using too.
std::shared_ptr<engine::Material> RenderMaterials::Make(const Configs::MaterialConfig& config,
                                                        const std::string& shader) {
    auto material = engine::Material::Create(shader);
    material->SetColor(config.Color);
    if (config.Texture == "noise") {
        material->SetMainTexture(NoiseOfStrength(config.GetFloat("NoiseStrength", 0.25f)));
        float scale = config.GetFloat("NoiseScale", 1);
        material->SetMainTextureScale({scale, scale});
    }
    return material;
}

std::shared_ptr<engine::Material> RenderMaterials::For(const std::shared_ptr<Configs::MaterialConfig>& config,
                                                       const std::string& shader) {
    return Cached(config, shader, std::nullopt);
}

std::shared_ptr<engine::Material> RenderMaterials::For(const std::shared_ptr<Configs::MaterialConfig>& config,
                                                       const std::string& shader, engine::Color color) {
    return Cached(config, shader, color);
}

// Materials still held elsewhere live on through their shared pointers, while the next For builds
// new ones. The noise textures are kept.
void RenderMaterials::Clear() {
    Cache().clear();
}

}  // namespace Morvane::View
