/*
 * Reads, flips and displays the sound choice. The engine's mute flag is the state that Toggle and
 * Show go by, and the settings store only carries it from one run to the next, so Load has to run
 * before the first Show.
 */
#include "game/ui/SoundSwitch.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"

namespace Morvane::UI {

void SoundSwitch::Load() {
    // With nothing stored the default of 0 leaves the sound on.
    engine::Sound::SetMuted(engine::SettingsStore::GetInt(MUTED_KEY, 0) != 0);
}

void SoundSwitch::Toggle() {
    // One of the two clicks is heard: the one before muting or the one after unmuting.
    engine::Sound::Play(engine::Sound::BUTTON);
    bool muted = !engine::Sound::IsMuted();
    engine::Sound::SetMuted(muted);
    engine::SettingsStore::SetInt(MUTED_KEY, muted ? 1 : 0);
    engine::Sound::Play(engine::Sound::BUTTON);
}

void SoundSwitch::Show(engine::Text* label, engine::Image* icon, const std::string& onSprite,
                       const std::string& offSprite) {
    bool muted = engine::Sound::IsMuted();
    if (label) label->SetText(muted ? "SOUND: OFF" : "SOUND: ON");
    if (icon) {
        const std::string& sprite = muted ? offSprite : onSprite;
        // An empty sprite name keeps the picture the icon already has.
        if (!sprite.empty()) icon->SetSprite(engine::Sprite(sprite));
    }
}

}  // namespace Morvane::UI
