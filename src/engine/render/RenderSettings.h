#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math/Color.h"

namespace engine {

/// How the main light's shadows are drawn: a shadow map in which every mesh casts onto every lit
/// surface, soft dark spots under the objects that carry a BlobShadow (for devices that cannot
/// afford the map), or none.
enum class ShadowMode { Off, Blob, Map };

/// Scene-wide lighting. Engine::Reset restores the defaults.
class RenderSettings {
  public:
    static constexpr Color DEFAULT_AMBIENT{0.3f, 0.3f, 0.33f, 1};
    static constexpr ShadowMode DEFAULT_SHADOWS = ShadowMode::Map;
    /// World units in front of the camera that the shadow map covers.
    static constexpr float DEFAULT_SHADOW_DISTANCE = 40;
    /// Texels along each side of the shadow map.
    static constexpr int DEFAULT_SHADOW_MAP_SIZE = 2048;
    static constexpr int MIN_SHADOW_MAP_SIZE = 256;
    static constexpr int MAX_SHADOW_MAP_SIZE = 4096;
    /// Share of the main light a shadow takes away (1: only the ambient light is left).
    static constexpr float DEFAULT_SHADOW_STRENGTH = 0.8f;

    static Color AmbientLight();
    static void SetAmbientLight(Color c);

    static ShadowMode Shadows();
    static void SetShadows(ShadowMode mode);
    static float ShadowDistance();
    /// Kept above 1 world unit.
    static void SetShadowDistance(float distance);
    static int ShadowMapSize();
    /// Rounded to a power of two within MIN_SHADOW_MAP_SIZE..MAX_SHADOW_MAP_SIZE.
    static void SetShadowMapSize(int texels);
    static float ShadowStrength();
    /// Clamped to 0..1.
    static void SetShadowStrength(float strength);

    /// "Map", "Blob" or "Off" (any case); nothing for another word.
    static std::optional<ShadowMode> ParseShadowMode(std::string_view name);
    static const char* NameOf(ShadowMode mode);

    /// Settings store key of this device's own choice of shadows, a word for ParseShadowMode; when
    /// set it wins over the scene's tuning.
    static constexpr const char* SHADOWS_KEY = "Shadows";
    /// The stored choice; nothing when none is stored, or (with a warning) when it is not a known word.
    static std::optional<ShadowMode> StoredShadows();
};

}  // namespace engine
