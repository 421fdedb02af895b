/*
 * Runs a tutorial overlay from arming to closing. Start listens for resource changes only on level
 * 1; the first coin change that covers the price ends that listening, takes one pause and starts
 * ShowRoutine. Close stops that routine, gives the pause back and starts HideRoutine. The waits
 * and fades run in real time because the game is paused while the pages appear.
 */
#include "game/ui/tetris/Tutorial.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/tween/Tweens.h"
#include "framework/injector/InjectService.h"
#include "framework/ui/PauseCounter.h"

namespace Morvane::Tetris {

void Tutorial::InjectFields() {
    tamsel::InjectService::Fill(_resourcesService);
}

void Tutorial::Start() {
    tamsel::InjectService::BindFields(this);
    auto* service = _resourcesService.Get();
    // A level that was never stored reads as 0, so it does not arm the overlay.
    if (service && service->GetResourceValueInt(tamsel::ResourcesService::LevelKey, 0) == 1) {
        _resourceSubscription = service->OnUserUpdate.Subscribe(
            this, [this](const std::string& id, double, engine::Transform*) { OnChangeResource(id); });
        _isSubscribed = true;
    }
    if (auto* bg = background.Get()) bg->SetEnabled(false);
    if (auto* close = closeButton.Get())
        _closeSubscription = close->OnClick.Subscribe(this, [this] { Close(); });
    if (auto* skip = skipButton.Get()) _skipSubscription = skip->OnClick.Subscribe(this, [this] { Close(); });
}

void Tutorial::OnChangeResource(const std::string& id) {
    if (id != tamsel::ResourcesService::CoinInLevelKey || _isShown) return;
    auto* service = _resourcesService.Get();
    const int price = PriceSource ? PriceSource() : 0;
    if (!service || !service->IsEnoughResources(id, price)) return;
    // Dropped before anything is shown, so further coin changes cannot open the overlay again.
    Unsubscribe();
    _isShown = true;
    if (!_isPausing) {
        _isPausing = true;
        tamsel::PauseCounter::Push();
    }
    if (auto* bg = background.Get()) bg->SetEnabled(true);
    _showRoutine = StartCoroutine(ShowRoutine(engine::Ref<Tutorial>(this)));
}

// Static with a Ref to the overlay, which is tested after each wait because the overlay may be
// destroyed meanwhile. With four pages they appear at 1, 2, 3 and 4 seconds and the close button
// at 5.
engine::Routine<> Tutorial::ShowRoutine(engine::Ref<Tutorial> self) {
    ShowGraphic(self->background.Get(), BACKGROUND, engine::Ease::Linear);
    co_await engine::WaitForSecondsRealtime{PAGE_DELAY};
    if (!self) co_return;
    for (size_t i = 0; i < self->blocks.size(); ++i) {
        self->blocks[i].ShowBlock();
        co_await engine::WaitForSecondsRealtime{PAGE_DELAY};
        if (!self) co_return;
    }
    if (auto* close = self->closeButton.Get()) {
        close->GetGameObject()->SetActive(true);
        ShowGraphic(close->GetGameObject()->GetComponent<engine::Image>(), engine::Color::white(),
                    engine::Ease::OutSine);
    }
}

void Tutorial::Close() {
    if (!_isShown) return;
    _isShown = false;
    engine::Sound::Play(engine::Sound::BUTTON);
    // Otherwise the routine would go on revealing pages and the close button while the overlay
    // fades out.
    if (_showRoutine) StopCoroutine(_showRoutine);
    _showRoutine = {};
    // Only this overlay's own pause is released; another screen's pause keeps the game stopped.
    if (_isPausing) {
        _isPausing = false;
        tamsel::PauseCounter::Pop();
    }
    StartCoroutine(HideRoutine(engine::Ref<Tutorial>(this)));
}

engine::Routine<> Tutorial::HideRoutine(engine::Ref<Tutorial> self) {
    if (auto* bg = self->background.Get()) HideGraphic(bg);
    if (auto* close = self->closeButton.Get()) {
        // The fade's callback runs later, so it holds a Ref and tests it instead of keeping a
        // plain pointer.
        engine::Ref<engine::GameObject> go(close->GetGameObject());
        if (auto* image = close->GetGameObject()->GetComponent<engine::Image>())
            HideGraphic(image).OnComplete([go] {
                if (go) go->SetActive(false);
            });
        else
            close->GetGameObject()->SetActive(false);
    }
    for (auto& block : self->blocks) block.HideBlock();
    co_await engine::WaitForSecondsRealtime{HIDE_FADE};
    if (!self) co_return;
    // Disabled only after the wait of HIDE_FADE, so the fade stays visible to its end.
    if (auto* bg = self->background.Get()) bg->SetEnabled(false);
}

void Tutorial::ShowGraphic(engine::Graphic* graphic, engine::Color color, engine::Ease ease) {
    if (!graphic) return;
    // Ends a fade still running on this graphic, so that two of them do not drive its colour at
    // once.
    engine::Tweens::Kill(graphic);
    graphic->SetColor(engine::Color{color.r, color.g, color.b, 0});
    engine::Tweens::Color(graphic, color, SHOW_FADE).SetEase(ease).SetUpdate(true);
}

engine::Tween Tutorial::HideGraphic(engine::Graphic* graphic) {
    engine::Tweens::Kill(graphic);
    return engine::Tweens::Fade(graphic, 0.0f, HIDE_FADE).SetUpdate(true);
}

void Tutorial::Unsubscribe() {
    _resourceSubscription.Reset();
    _isSubscribed = false;
}

void Tutorial::OnDestroy() {
    Unsubscribe();
    _closeSubscription.Reset();
    _skipSubscription.Reset();
    // Destroyed while open, the overlay still gives its pause back; after Close the flag is false,
    // so the count is not lowered twice.
    if (_isPausing) {
        _isPausing = false;
        tamsel::PauseCounter::Pop();
    }
}

}  // namespace Morvane::Tetris
