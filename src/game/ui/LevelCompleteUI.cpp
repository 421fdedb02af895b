/*
 * Pays out a finished level and runs the reward's count-up. The first ShowStart that has a
 * resources service moves the coins to the wallet at once, so the count that Update then plays is
 * only display, and leaving early loses nothing. One-way flags keep repeated shows and taps from
 * paying, sounding or loading twice, while _paused pairs one push on the pause counter with one
 * pop.
 */
#include "game/ui/LevelCompleteUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/tween/Ease.h"
#include "engine/core/tween/Tweens.h"
#include "framework/injector/InjectService.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/ui/PauseCounter.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/GameType.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/view/Bootstrap.h"

namespace Morvane::UI {

void LevelCompleteUI::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
    tamsel::InjectService::Fill(_resourcesService);
}

void LevelCompleteUI::Start() {
    if (_continueBtn)
        _continueSubscription = _continueBtn->OnClick.Subscribe(this, [this] { OnClickContinue(); });
}

void LevelCompleteUI::ShowStart() {
    BaseUI::ShowStart();
    if (!_sounded) {
        _sounded = true;
        engine::Sound::Play(engine::Sound::LEVEL_COMPLETE);
    }
    if (!_paused) {
        tamsel::PauseCounter::Push();
        _paused = true;
    }
    tamsel::InjectService::BindFields(this);
    auto* resources = _resourcesService.Get();
    int level = resources ? resources->GetResourceValueInt(tamsel::ResourcesService::LevelKey, 0) : 0;

    auto* game = _gameService ? _gameService->Game() : nullptr;
    auto dice = game ? game->GetUnlockDice(level) : nullptr;
    if (auto* panel = _newDicePanel.Get()) panel->SetActive(dice != nullptr);
    // A dice can only have come from a non-null game, so game goes unchecked in this block.
    if (dice) {
        CardSelectionCellView::ShowBackground(_bgs, dice->WeaponType);
        if (_diceUI && game->DicesUpgrades())
            _diceUI->Init(game->DicesUpgrades()->GetUpgrade(dice->WeaponType));
        CardSelectionCellView::ShowDiceTag(_diceTag.Get(), dice, true);
    }

    // The coins of the level move into the wallet once, however often the screen is shown.
    if (!_banked && resources) {
        // Set only when the service is there, so a show without it leaves the payment to a later
        // one.
        _banked = true;
        _reward = resources->GetResourceValueInt(tamsel::ResourcesService::CoinInLevelKey, 0);
        resources->ChangeResource(tamsel::ResourcesService::CoinKey, _reward);
        // Moved, not copied: in one write with the wallet, so no store ever holds these coins twice.
        resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, 0, true);
        _counting = _reward > 0;
        _countTime = -COUNT_DELAY;
        // Starts full, so the first coin counted ticks without a wait.
        _sinceTick = TICK_SECONDS;
        ShowCount(0);
        return;
    }
    // A repeated show keeps a running count where it was.
    ShowCount(_counting ? _shown : _reward);
}

void LevelCompleteUI::Update() {
    BaseUI::Update();
    if (!_counting) return;
    const float seconds = engine::Time::UnscaledDeltaTime();
    _countTime += seconds;
    _sinceTick += seconds;
    if (_countTime < 0) return;
    // With a reward of 50, half a second gives a share of 0.5, eased to 0.75, so 37.5 shows as 37.
    const float share = std::min(1.0f, _countTime / COUNT_SECONDS);
    // Rounded down: the total shows only as the count lands.
    const int coins = static_cast<int>(
        std::floor(static_cast<float>(_reward) * engine::EvaluateEase(engine::Ease::OutQuad, share)));
    // A tick needs a higher number as well as the elapsed time, so a small reward ticks at most
    // once per coin.
    if (coins > _shown && _sinceTick >= TICK_SECONDS) {
        _sinceTick = 0;
        engine::Sound::Play(engine::Sound::COIN, TICK_VOLUME);
    }
    ShowCount(coins);
    if (share < 1) return;
    // Only a count that runs out gets here; a tap on continue ends it through OnClickContinue,
    // with no burst or punch. EndCount writes the integer reward itself, whatever float rounding
    // did above.
    EndCount();
    if (auto* burst = _burst.Get()) burst->Play();
    if (auto* text = _rewardText.Get())
        engine::Tweens::PunchScale(text->GetTransform(), {0.22f, 0.22f, 0}, 0.35f, 6, 0.5f).SetUpdate(true);
}

bool LevelCompleteUI::IsCelebrating() const {
    const auto* burst = _burst.Get();
    return _counting || (burst && burst->IsPlaying() && burst->Time() < CoinBurst::SECONDS * CoinBurst::PEAK);
}

void LevelCompleteUI::ShowCount(int coins) {
    _shown = coins;
    if (auto* text = _rewardText.Get()) text->SetText(std::to_string(coins));
}

void LevelCompleteUI::EndCount() {
    _counting = false;
    ShowCount(_reward);
}

void LevelCompleteUI::OnClickContinue() {
    if (_continued) return;
    _continued = true;
    // A tap during the count shows what was paid before the screen goes.
    if (_counting) EndCount();
    engine::Sound::Play(engine::Sound::BUTTON);
    // The loader waits in scaled time: this screen's pause ends before the request.
    ReleasePause();
    tamsel::SceneLoader::LoadScene(StoredTypeScene());
}

int LevelCompleteUI::StoredTypeScene() {
    // With nothing stored, Unknown goes in and SceneOfStored picks the scene.
    return Configs::GameTypes::SceneOfStored(engine::SettingsStore::GetInt(
        Configs::GameTypes::GAME_TYPE_KEY, static_cast<int>(Logic::GameType::Unknown)));
}

void LevelCompleteUI::OnDestroy() {
    if (auto* text = _rewardText.Get()) engine::Tweens::Kill(text->GetTransform());
    ReleasePause();
}

// Called both on continue and on destroy; the flag lets only the first call pop, so a pause held
// by another screen is not undone.
void LevelCompleteUI::ReleasePause() {
    if (!_paused) return;
    _paused = false;
    tamsel::PauseCounter::Pop();
}

}  // namespace Morvane::UI
