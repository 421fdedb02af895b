/*
 * Fills the upgrade pages from the current game's dice records on each show and leads back to the
 * start screen on close. ShowStart blanks the pages, then hands each record to the page of its
 * weapon type together with its unlock state at the stored level. Without a game or its upgrades
 * the pages stay blank, and without the resources service the level counts as 0.
 */
#include "game/ui/DiceUpgradeUI.h"

#include <algorithm>

#include "engine/core/audio/Sound.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "framework/ui/UIService.h"
#include "game/configs/GameConfig.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/ui/MainUI.h"

namespace Morvane::UI {

void DiceUpgradeUI::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
    tamsel::InjectService::Fill(_resourcesService);
}

void DiceUpgradeUI::Start() {
    if (_closeBtn) _closeSubscription = _closeBtn->OnClick.Subscribe(this, [this] { OnClickClose(); });
}

void DiceUpgradeUI::OnClickClose() {
    engine::Sound::Play(engine::Sound::BUTTON);
    // Back to the start screen of whichever game type opened it.
    auto* service = tamsel::UIService::Instance();
    // MainUI is the fallback when there is no service, no config or no start screen set in it.
    if (service && service->uIsConfig && service->uIsConfig->StartUI())
        tamsel::UIService::Show(service->uIsConfig->StartUI());
    else
        tamsel::UIService::Show<MainUI>();
}

void DiceUpgradeUI::ShowStart() {
    BaseUI::ShowStart();
    // The services read below are injected fields, so they are bound before the first read.
    tamsel::InjectService::BindFields(this);
    int level =
        _resourcesService ? _resourcesService->GetResourceValueInt(tamsel::ResourcesService::LevelKey, 0) : 0;
    auto* game = _gameService ? _gameService->Game() : nullptr;
    // A page without a record of its dice has nothing to show.
    for (auto& panel : _panels)
        if (panel) panel->Init(nullptr, false);
    if (game && game->DicesUpgrades()) {
        for (auto* record : game->DicesUpgrades()->Dices()) {
            for (auto& panel : _panels) {
                // The first page of a matching kind takes the record; a second page of the same
                // kind would stay blank.
                if (!panel || panel->WeaponType() != record->WeaponType()) continue;
                panel->Init(record, game->IsUnlockDice(record->WeaponType(), level));
                break;
            }
        }
    }
    if (_scrollSnap) _scrollSnap->Setup();
    if (auto* hint = _swipeHint.Get()) hint->SetActive(_scrollSnap && _scrollSnap->PageCount() > 1);
    if (auto* tag = _nextDiceTag.Get()) {
        std::string next = game && game->Config() ? NextDiceText(*game->Config(), level) : "";
        tag->GetGameObject()->SetActive(!next.empty());
        if (!next.empty()) tag->SetText(next);
    }
}

std::string DiceUpgradeUI::NextDiceText(const Configs::GameConfig& config, int level) {
    // A dice plays in the levels after its LevelComplete; one that does not play in `level` yet is to come.
    int next = -1;
    // Finds the smallest LevelComplete that is at least `level`, with levels below 1 counted as 1.
    // For entries 0, 3 and 6, level 3 gives 3, level 4 gives 6, and level 7 leaves -1, hence an
    // empty text.
    for (const auto& unlock : config.Dices)
        if (unlock.Dice && unlock.LevelComplete >= std::max(level, 1) &&
            (next < 0 || unlock.LevelComplete < next))
            next = unlock.LevelComplete;
    return next < 0 ? "" : "NEXT DICE AFTER LEVEL " + std::to_string(next);
}

}  // namespace Morvane::UI
