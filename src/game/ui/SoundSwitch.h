#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Morvane::UI {

/// The game's sound switch, shared by the screens that offer it: on or muted, kept in the settings
/// store.
struct SoundSwitch {
    /// Settings key: 1 muted, 0 sound on.
    static constexpr const char* MUTED_KEY = "Muted";

    /// Applies the stored choice.
    static void Load();
    /// Turns the sound on or off and stores the choice; the click is heard either way.
    static void Toggle();
    /// "SOUND: ON" or "SOUND: OFF" on `label`, and the matching picture on `icon` (either may be null).
    static void Show(engine::Text* label, engine::Image* icon, const std::string& onSprite,
                     const std::string& offSprite);
};

}  // namespace Morvane::UI
