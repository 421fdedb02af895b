#include "game/ui/LevelCompleteUI.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/storage/SettingsStore.h"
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
    engine::Sound::Play(engine::Sound::LEVEL_COMPLETE);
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
    if (dice) {
        for (auto& bg : _bgs)
            if (bg.Bg) bg.Bg->SetActive(bg.WeaponType == dice->WeaponType);
        if (_diceUI && game->DicesUpgrades())
            _diceUI->Init(game->DicesUpgrades()->GetUpgrade(dice->WeaponType));
        CardSelectionCellView::ShowDiceTag(_diceTag.Get(), dice, true);
    }

    // The coins of the level move into the wallet once, however often the screen is shown.
    if (!_banked && resources) {
        _banked = true;
        _reward = resources->GetResourceValueInt(tamsel::ResourcesService::CoinInLevelKey, 0);
        resources->ChangeResource(tamsel::ResourcesService::CoinKey, _reward);
        // Moved, not copied: in one write with the wallet, so no store ever holds these coins twice.
        resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, 0, true);
    }
    if (auto* text = _rewardText.Get()) text->SetText(std::to_string(_reward));
}

void LevelCompleteUI::OnClickContinue() {
    if (_continued) return;
    _continued = true;
    engine::Sound::Play(engine::Sound::BUTTON);
    // The loader waits in scaled time: this screen's pause ends before the request.
    ReleasePause();
    tamsel::SceneLoader::LoadScene(StoredTypeScene());
}

int LevelCompleteUI::StoredTypeScene() {
    return Configs::GameTypes::SceneOfStored(engine::SettingsStore::GetInt(
        Configs::GameTypes::GAME_TYPE_KEY, static_cast<int>(Logic::GameType::Unknown)));
}

void LevelCompleteUI::OnDestroy() {
    ReleasePause();
}

void LevelCompleteUI::ReleasePause() {
    if (!_paused) return;
    _paused = false;
    tamsel::PauseCounter::Pop();
}

}  // namespace Morvane::UI
