/*
 * Shows and hides one tutorial page, switching its object on before the fade in and off after the
 * fade out.
 */
#include "game/ui/tetris/TutorialBlock.h"

#include "engine/core/tween/Tweens.h"
#include "game/ui/tetris/Tutorial.h"

namespace Morvane::Tetris {

void TutorialBlock::ShowBlock() {
    if (auto* go = gameObject.Get()) go->SetActive(true);
    if (auto* label = text.Get()) Tutorial::ShowGraphic(label, engine::Color::white(), engine::Ease::OutSine);
    for (auto& image : images)
        if (image) Tutorial::ShowGraphic(image.Get(), engine::Color::white(), engine::Ease::OutSine);
}

void TutorialBlock::HideBlock() {
    // The callback keeps its own copy of the reference instead of `this`, so it does not need this
    // block when the fade ends.
    engine::Ref<engine::GameObject> page = gameObject;
    // A faded page would still take taps and cost its drawing; it goes inactive once faded.
    auto deactivate = [page] {
        if (auto* go = page.Get()) go->SetActive(false);
    };
    bool fading = false;
    if (auto* label = text.Get()) {
        Tutorial::HideGraphic(label).OnComplete(deactivate);
        fading = true;
    }
    for (auto& image : images)
        if (image) {
            auto tween = Tutorial::HideGraphic(image.Get());
            // Only the first fade started carries the callback; a page with nothing to fade is
            // deactivated directly below.
            if (!fading) tween.OnComplete(deactivate);
            fading = true;
        }
    if (!fading) deactivate();
}

}  // namespace Morvane::Tetris
