/*
 * Holds one process-wide set of lighting and shadow settings and turns mode names into modes and
 * back. Accessors go through State, which creates the defaults on first use and registers the
 * handler that restores them. The numeric shadow setters correct out-of-range values before
 * storing, so the getters return them as they are. StoredShadows only reports the device's choice;
 * the caller has to pass it to SetShadows for it to take effect.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/storage/SettingsStore.h"

namespace engine {

namespace {

struct Settings {
    Color ambient = RenderSettings::DEFAULT_AMBIENT;
    ShadowMode shadows = RenderSettings::DEFAULT_SHADOWS;
    float shadowDistance = RenderSettings::DEFAULT_SHADOW_DISTANCE;
    int shadowMapSize = RenderSettings::DEFAULT_SHADOW_MAP_SIZE;
    float shadowStrength = RenderSettings::DEFAULT_SHADOW_STRENGTH;
};

Settings& State() {
    static Settings settings = [] {
        // Registered once, with the first access. The handler calls State itself, so it must not
        // run before this initialiser has finished.
        Engine::AddResetHandler([] { State() = Settings{}; });
        return Settings{};
    }();
    return settings;
}

bool SameWord(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Color RenderSettings::AmbientLight() {
    return State().ambient;
}

void RenderSettings::SetAmbientLight(Color c) {
    State().ambient = c;
}

ShadowMode RenderSettings::Shadows() {
    return State().shadows;
}

void RenderSettings::SetShadows(ShadowMode mode) {
    State().shadows = mode;
}

float RenderSettings::ShadowDistance() {
    return State().shadowDistance;
}

void RenderSettings::SetShadowDistance(float distance) {
    // NaN and infinities fall back to the default; 0.2 becomes 1.
    State().shadowDistance = std::isfinite(distance) ? std::max(distance, 1.0f) : DEFAULT_SHADOW_DISTANCE;
}

int RenderSettings::ShadowMapSize() {
    return State().shadowMapSize;
}

void RenderSettings::SetShadowMapSize(int texels) {
    // Doubles from the minimum until the request is covered: 1000 gives 1024, 5000 stops at 4096,
    // and zero or less gives 256.
    int size = MIN_SHADOW_MAP_SIZE;
    while (size < texels && size < MAX_SHADOW_MAP_SIZE) size *= 2;
    State().shadowMapSize = size;
}

float RenderSettings::ShadowStrength() {
    return State().shadowStrength;
}

void RenderSettings::SetShadowStrength(float strength) {
    State().shadowStrength =
        std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : DEFAULT_SHADOW_STRENGTH;
}

std::optional<ShadowMode> RenderSettings::ParseShadowMode(std::string_view name) {
    // The words come from NameOf, so a new mode needs an entry both here and in its switch.
    for (ShadowMode mode : {ShadowMode::Off, ShadowMode::Blob, ShadowMode::Map})
        if (SameWord(name, NameOf(mode))) return mode;
    return std::nullopt;
}

std::optional<ShadowMode> RenderSettings::StoredShadows() {
    if (!SettingsStore::HasKey(SHADOWS_KEY)) return std::nullopt;
    std::string word = SettingsStore::GetString(SHADOWS_KEY);
    auto mode = ParseShadowMode(word);
    if (!mode) {
        // Only a short alphanumeric word is quoted in the log; longer or odd text is replaced by a
        // fixed phrase.
        bool plain = word.size() <= 16 && std::all_of(word.begin(), word.end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c));
                     });
        Debug::LogWarning(std::string("settings: \"") + SHADOWS_KEY + "\" holds " +
                          (plain ? "\"" + word + "\"" : std::string("an unknown value")) +
                          ", not Map, Blob or Off; the scene's shadows are kept");
    }
    return mode;
}

const char* RenderSettings::NameOf(ShadowMode mode) {
    switch (mode) {
        case ShadowMode::Off:
            return "Off";
        case ShadowMode::Blob:
            return "Blob";
        case ShadowMode::Map:
            return "Map";
    }
    return "Map";
}

}  // namespace engine
