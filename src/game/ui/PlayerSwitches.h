#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Morvane::UI {

/// The player's switches, shared by the screens that offer them. Each applies at once and is kept in
/// the settings store, from which the game reads it at start: the sound ("Muted"), vibration
/// ("HapticsOff"), the camera's shake ("CameraShakeOff") and the shadows ("Shadows": Map, Blob or Off,
/// over the scene's own choice).
struct PlayerSwitches {
    enum class Kind { Sound, Vibration, CameraShake, Shadows };

    /// Applies the stored sound, vibration and shake choices (the scene applies the shadows when it
    /// loads).
    static void Load();
    /// The switch as its button reads now: "SOUND: ON", "VIBRATION: OFF", "SHADOWS: SIMPLE", ...
    static std::string Caption(Kind kind);
    /// Turns the switch to its next setting (the shadows go full, simple, off and round again),
    /// applies and stores it. The click is heard unless the sound was just turned off.
    static void Next(Kind kind);
    /// The sound switch's caption on `label` and its picture on `icon` (either may be null).
    static void ShowSound(engine::Text* label, engine::Image* icon, const std::string& onSprite,
                          const std::string& offSprite);
};

}  // namespace Morvane::UI
