/*
 * Reads, turns and describes the player's settings. No state is kept here: captions ask the sound,
 * haptics, camera shake and render settings each time, and Next changes the value there, so a
 * screen only has to redraw after it. Load brings in the stored values for sound, vibration and
 * shake, and has to run before captions can reflect them.
 */
#include "game/ui/PlayerSwitches.h"

#include "engine/core/Haptics.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "engine/render/RenderSettings.h"
#include "game/view/CameraShake.h"

namespace Morvane::UI {

namespace {

using engine::ShadowMode;

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

const char* ShadowsWord(ShadowMode mode) {
    switch (mode) {
        case ShadowMode::Map:
            return "FULL";
        case ShadowMode::Blob:
            return "SIMPLE";
        default:
            return "OFF";
    }
}

// A cycle of three: full to simple, simple to off, and off back to full. Off lands in the default,
// as does any other value.
ShadowMode NextShadows(ShadowMode mode) {
    switch (mode) {
        case ShadowMode::Map:
            return ShadowMode::Blob;
        case ShadowMode::Blob:
            return ShadowMode::Off;
        default:
            return ShadowMode::Map;
    }
}

}  // namespace

void PlayerSwitches::Load() {
    engine::Sound::LoadMuted();
    engine::Haptics::LoadEnabled();
    View::CameraShake::LoadEnabled();
}

std::string PlayerSwitches::Caption(Kind kind) {
    switch (kind) {
        case Kind::Sound:
            // The flag means muted, so it is turned round for the caption.
            return std::string("SOUND: ") + OnOff(!engine::Sound::IsMuted());
        case Kind::Vibration:
            return std::string("VIBRATION: ") + OnOff(engine::Haptics::IsEnabled());
        case Kind::CameraShake:
            return std::string("CAMERA SHAKE: ") + OnOff(View::CameraShake::IsEnabled());
        case Kind::Shadows:
            return std::string("SHADOWS: ") + ShadowsWord(engine::RenderSettings::Shadows());
    }
    // Reached only when kind matches none of the cases above.
    return "";
}

void PlayerSwitches::Next(Kind kind) {
    // One click is heard: before the sound goes off, or after it comes back.
    engine::Sound::Play(engine::Sound::BUTTON);
    switch (kind) {
        case Kind::Sound:
            engine::Sound::SaveMuted(!engine::Sound::IsMuted());
            engine::Sound::Play(engine::Sound::BUTTON);
            return;
        case Kind::Vibration:
            engine::Haptics::SaveEnabled(!engine::Haptics::IsEnabled());
            return;
        case Kind::CameraShake:
            View::CameraShake::SaveEnabled(!View::CameraShake::IsEnabled());
            return;
        case Kind::Shadows: {
            // The next step is worked out from the mode in force, not from the stored text; it is
            // applied first and then stored by name.
            const ShadowMode next = NextShadows(engine::RenderSettings::Shadows());
            engine::RenderSettings::SetShadows(next);
            engine::SettingsStore::SetString(engine::RenderSettings::SHADOWS_KEY,
                                             engine::RenderSettings::NameOf(next));
            return;
        }
    }
}

void PlayerSwitches::ShowSound(engine::Text* label, engine::Image* icon, const std::string& onSprite,
                               const std::string& offSprite) {
    if (label) label->SetText(Caption(Kind::Sound));
    if (icon) {
        const std::string& sprite = engine::Sound::IsMuted() ? offSprite : onSprite;
        // An empty sprite name leaves the icon's current picture alone.
        if (!sprite.empty()) icon->SetSprite(engine::Sprite(sprite));
    }
}

}  // namespace Morvane::UI
