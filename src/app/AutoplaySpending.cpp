/*
 * Works out, one step at a time, how the autoplay spends its wallet on the upgrade screen, and
 * keeps the running totals for the economy file. NextUpgrade keeps no plan: each call picks the
 * cheapest affordable offer afresh, compares it with what the screen shows and returns the one
 * swipe, tap or wait that brings it closer. Separately, Watch subscribes Record to the resources
 * service, Record adds up what is spent, and LevelDone writes those totals as a CSV line and
 * clears them. Watch must therefore have run before any spending that should be counted.
 */
#include "app/AutoplaySpending.h"

#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollSnap.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/ui/DicePanelView.h"

namespace Morvane::App {

namespace {

// Steps (swipes, taps) towards one upgrade that leave it unbought end the visit: a page swipe per dice,
// the face, the upgrade, and some to spare.
constexpr int MAX_SAME_STEPS = 12;

// Collects from the root objects of every scene the manager holds, because the caller has no
// reference to the panel it is looking for.
template <class T>
std::vector<T*> AllActive() {
    std::vector<T*> out;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            for (auto* found : root->GetComponentsInChildren<T>()) out.push_back(found);
    return out;
}

Logic::MorvaneGame* CurrentGame() {
    auto* service = tamsel::InjectService::Get<Logic::GameService>();
    return service ? service->Game() : nullptr;
}

tamsel::ResourcesService* Resources() {
    return tamsel::InjectService::Get<tamsel::ResourcesService>();
}

// The dice the player owns now: those the stored level number has unlocked.
Logic::DicesUpgrades::OwnedTest Owned(const Logic::MorvaneGame& game, int level) {
    // The returned test holds the game by reference and the level by value, so it must not outlive
    // the game. Both callers use it within the expression that creates it.
    return [&game, level](WeaponType type) { return game.IsUnlockDice(type, level); };
}

// Passes null through, so callers can hand in an unset reference and check only the result.
engine::Button* ButtonOf(engine::Component* component) {
    return component ? component->GetGameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

AutoplaySpending::AutoplaySpending(Spend strategy, const std::optional<std::string>& economy)
    : _strategy(strategy) {
    if (!economy) return;
    _file = std::fopen(economy->c_str(), "a");
    if (!_file) {
        _failure = "cannot open the economy file " + *economy;
        return;
    }
    // Position 0 after opening for append is taken as an empty file, so later runs add rows
    // beneath the header already there.
    if (std::ftell(_file) == 0) std::fprintf(_file, "%s\n", Header().c_str());
}

AutoplaySpending::~AutoplaySpending() {
    // Drops the subscription first, since its callback captures this object.
    _subscription = {};
    if (_file) std::fclose(_file);
}

std::string AutoplaySpending::Header() {
    return "level,banked,wallet,upgrades_bought,spent_upgrades,spent_in_level,next_price,remaining_owned,"
           "remaining_all";
}

void AutoplaySpending::Watch() {
    auto* resources = Resources();
    // The pointer is only compared, which keeps the call cheap on every frame. A different
    // service, or none, ends the old subscription before a new one is made.
    if (resources == _watched) return;
    _watched = resources;
    _subscription = {};
    if (resources)
        _subscription = resources->OnChangeResource.Subscribe(
            [this](const std::string& id, double delta, engine::Transform*) { Record(id, delta); });
}

// Only decreases count, and they are stored as positive whole coins: a delta of -30 adds 30.
void AutoplaySpending::Record(const std::string& id, double delta) {
    if (delta >= 0) return;
    auto coins = static_cast<long long>(std::llround(-delta));
    if (id == tamsel::ResourcesService::CoinKey) {
        // The wallet pays only for face upgrades while the autoplay plays (it never rerolls a hand).
        ++_upgrades;
        _spentUpgrades += coins;
    } else if (id == tamsel::ResourcesService::CoinInLevelKey && CurrentGame() && CurrentGame()->IsStart()) {
        // The level's own coins go down on purchases, and to 0 when they are banked after the level.
        _spentInLevel += coins;
    }
}

std::optional<AutoplaySpending::Step> AutoplaySpending::NextUpgrade() {
    auto* game = CurrentGame();
    auto* resources = Resources();
    if (!game || !game->DicesUpgrades() || !resources) return std::nullopt;
    const int level = resources->GetResourceValueInt(tamsel::ResourcesService::LevelKey, 0);
    auto offer = game->DicesUpgrades()->CheapestUpgrade(Owned(*game, level));
    // A price equal to the wallet still goes ahead: with 50 coins an offer of 50 is pursued, while
    // one of 51 ends the visit.
    if (!offer || offer->Price > resources->GetResourceValueInt(tamsel::ResourcesService::CoinKey, 0))
        return std::nullopt;
    // The same edge with the same upgrade count means nothing was bought since the last call. The
    // first sighting sets the count to 0, the next 12 calls may still act, and the 13th gives up.
    // A purchase changes the edge's count or the offer, which starts the counting again.
    if (offer->Edge == _lastEdge && offer->Edge->Upgrades() == _lastUpgrades) {
        if (++_sameSteps > MAX_SAME_STEPS) return std::nullopt;
    } else {
        _lastEdge = offer->Edge;
        _lastUpgrades = offer->Edge->Upgrades();
        _sameSteps = 0;
    }

    UI::DicePanelView* panel = nullptr;
    for (auto* candidate : AllActive<UI::DicePanelView>())
        if (candidate->Dice() == offer->Dice) panel = candidate;
    auto* snap = panel ? panel->GetGameObject()->GetComponentInParent<engine::ScrollSnap>() : nullptr;
    if (!panel || !snap) return std::nullopt;
    // Its page first, as a finger swipes there.
    int page = -1;
    // Finds the panel's page by comparing rect transforms; -1 remains when the panel is not itself
    // a page of this scroll.
    for (int i = 0; i < snap->PageCount(); ++i)
        if (snap->Pages()[static_cast<size_t>(i)].Get() == panel->GetGameObject()->GetRectTransform())
            page = i;
    if (page < 0) return std::nullopt;
    if (page != snap->CurrentPage() || snap->IsSnapping()) {
        Step swipe;
        if (snap->IsSnapping()) return swipe;  // no tap and no swipe: wait for the pages to settle
        engine::Rect area = snap->GetGameObject()->GetRectTransform()->GetScreenRect();
        engine::Vector2 centre = area.center();
        // A later page needs a swipe to the left, hence the negative sign. With an area 400 wide
        // centred at x = 300, the reach is 160: the finger goes from 300 to 140 for a later page
        // and to 460 for an earlier one.
        float reach = area.width * 0.4f * (page > snap->CurrentPage() ? -1.0f : 1.0f);
        swipe.SwipeFrom = centre;
        swipe.SwipeTo = {centre.x + reach, centre.y};
        swipe.SwipeArea = snap->GetGameObject();
        return swipe;
    }
    // Then its face, then the upgrade.
    if (panel->SelectedEdge() != offer->Edge) {
        // Selecting the face is a step of its own; the upgrade button's turn comes on a later
        // call, once the panel reports this edge as selected.
        for (auto& button : panel->_edgeBtns)
            if (button && button->Edge() == offer->Edge) return Step{ButtonOf(button.Get()), {}, {}};
        return std::nullopt;
    }
    auto* upgrade = ButtonOf(panel->_upgradeBtn.Get());
    if (!upgrade || !upgrade->IsInteractable()) return std::nullopt;
    return Step{upgrade, {}, {}};
}

void AutoplaySpending::LevelDone(int level, int banked) {
    if (!_file) return;
    auto* game = CurrentGame();
    auto* resources = Resources();
    const auto* upgrades = game ? game->DicesUpgrades().get() : nullptr;
    // The stored level is already the next one: what is for sale is what the next visit offers.
    const int next = resources ? resources->GetResourceValueInt(tamsel::ResourcesService::LevelKey, 0) : 0;
    // Stays empty without a game or when nothing is for sale, and the next_price column is then
    // left blank rather than 0.
    std::optional<Logic::DicesUpgrades::Offer> offer;
    long long owned = 0, all = 0;
    if (upgrades) {
        offer = upgrades->CheapestUpgrade(Owned(*game, next));
        owned = upgrades->RemainingCost(Owned(*game, next));
        all = upgrades->RemainingCost(nullptr);
    }
    const int wallet = resources ? resources->GetResourceValueInt(tamsel::ResourcesService::CoinKey, 0) : 0;
    // The values must stay in the column order of Header(). The temporary string behind the price
    // lives until this call has finished, so its pointer is valid here.
    std::fprintf(_file, "%d,%d,%d,%d,%lld,%lld,%s,%lld,%lld\n", level, banked, wallet, _upgrades,
                 _spentUpgrades, _spentInLevel, offer ? std::to_string(offer->Price).c_str() : "", owned,
                 all);
    // Flushed per level, so lines already written survive a run that ends abruptly.
    std::fflush(_file);
    // Cleared only after the line is written. Upgrades bought on a visit after this call therefore
    // count towards the next completed level's line.
    _upgrades = 0;
    _spentUpgrades = 0;
    _spentInLevel = 0;
}

}  // namespace Morvane::App
