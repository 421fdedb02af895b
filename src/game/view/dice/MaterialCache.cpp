/*
 * Builds a material from a configuration's colour, texture and floats on the first request, then
 * returns that same material while the configuration lives.
 */
#include "game/view/dice/MaterialCache.h"

#include <map>

#include "engine/render/ProceduralTextures.h"
#include "game/configs/MaterialConfig.h"

namespace Morvane::View {

namespace {

// Keyed by the configuration's address; the weak key drops entries whose asset is gone.
struct Entry {
    std::weak_ptr<Configs::MaterialConfig> config;
    std::shared_ptr<engine::Material> material;
};

std::map<const Configs::MaterialConfig*, Entry>& Cache() {
    static std::map<const Configs::MaterialConfig*, Entry> cache;
    return cache;
}

}  // namespace

std::shared_ptr<engine::Material> MaterialCache::Get(const std::shared_ptr<Configs::MaterialConfig>& config) {
    if (!config) return nullptr;
    auto& cache = Cache();
    auto found = cache.find(config.get());
    // A new configuration may be allocated at a dead one's address; the expired weak pointer
    // reveals this, and the entry is rebuilt.
    if (found != cache.end() && !found->second.config.expired()) return found->second.material;
    auto material = engine::Material::Create("Standard");
    material->SetColor(config->Color);
    if (config->Texture == "noise") material->SetMainTexture(engine::ProceduralTextures::Noise(1));
    for (const auto& [name, value] : config->Floats) material->SetFloat(name, value);
    cache[config.get()] = Entry{config, material};
    return material;
}

// Materials already handed out live on with their holders; the next Get builds a new one.
void MaterialCache::Clear() {
    Cache().clear();
}

}  // namespace Morvane::View
