#include "game/ui/CardSelectionUI.h"

#include <any>

#include "engine/core/audio/Sound.h"
#include "framework/ui/PauseCounter.h"
#include "framework/ui/UIService.h"
#include "game/logic/Level.h"
#include "game/logic/dice/Card.h"
#include "game/ui/GameUI.h"

namespace Morvane::UI {

void CardSelectionUI::Open(Logic::Level* level) {
    auto* service = tamsel::UIService::Instance();
    if (!service) return;
    auto* open = service->GetInstance<CardSelectionUI>();
    if (open && open->IsOpen() && !open->_closing) {
        ++open->_countUpgrades;
        return;
    }
    auto data = std::make_shared<tamsel::Hashtable>();
    (*data)[LEVEL_KEY] = level;
    tamsel::UIService::Show<CardSelectionUI>(data);
}

void CardSelectionUI::Awake() {
    BaseUI::Awake();
    if (auto* reroll = _refreshBtn.Get())
        reroll->Init(
            _rerollPrice, [this] { Bind(std::move(_pendingHand)); },
            [this] {
                // The reroll pays only for a hand that can be shown.
                if (!_open || _closing || !_level) return false;
                _pendingHand = _level->GetCards(CARDS_COUNT);
                return !_cells.empty() && _pendingHand.size() == _cells.size();
            });
}

void CardSelectionUI::SetData(const tamsel::HashtablePtr& data) {
    BaseUI::SetData(data);
    if (_open && !_closing) {
        // Shown through the service while open: the screen stays, one more choice is owed.
        ++_countUpgrades;
        return;
    }
    _level = nullptr;
    if (data)
        if (auto it = data->find(LEVEL_KEY); it != data->end())
            if (auto* level = std::any_cast<Logic::Level*>(&it->second)) _level = *level;
    _countUpgrades = 0;
    _handValid = DealHand();
    // Shown again while its hide runs: a fresh hand reopens it, none lets the hide finish.
    _closing = _open && !_handValid;
}

void CardSelectionUI::Show() {
    if (_open && !_closing) {
        // Hidden and shown again in one call (another level-up through the service): no new show
        // animation, and the pause already held is kept.
        BaseUI::Show();
        if (_animator) _animator->Play("show", 1);
        return;
    }
    if (!_handValid) {
        // Nothing to choose: do not pause; the service hid the in-level screen, bring it back.
        if (tamsel::UIService::Instance() && tamsel::UIService::Instance()->GetPrefab(typeid(GameUI), false))
            tamsel::UIService::Show<GameUI>();
        return;
    }
    _open = true;
    engine::Sound::Play(engine::Sound::LEVEL_UP);
    BaseUI::Show();
}

void CardSelectionUI::ShowStart() {
    BaseUI::ShowStart();
    if (!_paused) {
        tamsel::PauseCounter::Push();
        _paused = true;
    }
}

void CardSelectionUI::HideComplete() {
    BaseUI::HideComplete();
    _open = false;
    _closing = false;
    ReleasePause();
}

void CardSelectionUI::OnDestroy() {
    ReleasePause();
}

void CardSelectionUI::ReleasePause() {
    if (!_paused) return;
    _paused = false;
    tamsel::PauseCounter::Pop();
}

bool CardSelectionUI::DealHand() {
    if (!_level) return false;
    return Bind(_level->GetCards(CARDS_COUNT));
}

bool CardSelectionUI::Bind(std::vector<std::shared_ptr<Logic::Card>> cards) {
    if (_cells.empty() || cards.size() != _cells.size()) return false;
    _hand = std::move(cards);
    uint64_t hand = ++_handId;
    _handUsed = false;
    for (size_t i = 0; i < _cells.size(); ++i)
        if (auto* cell = _cells[i].Get())
            cell->Init(_hand[i], [this, hand](std::shared_ptr<Logic::Card> card) { OnChoice(card, hand); });
    SetCellsInteractable(true);
    return true;
}

void CardSelectionUI::SetCellsInteractable(bool interactable) {
    for (auto& cell : _cells)
        if (cell && cell->GetButton()) cell->GetButton()->SetInteractable(interactable);
}

void CardSelectionUI::OnChoice(const std::shared_ptr<Logic::Card>& card, uint64_t hand) {
    if (!_open || _closing || hand != _handId || _handUsed || !card) return;
    _handUsed = true;
    SetCellsInteractable(false);
    engine::Sound::Play(engine::Sound::CARD);
    card->AcceptUpgrade(_level ? _level->Player() : nullptr);
    if (_countUpgrades <= 0) {
        Close();
        return;
    }
    --_countUpgrades;
    if (!DealHand()) Close();
}

void CardSelectionUI::Close() {
    _closing = true;
    auto* service = tamsel::UIService::Instance();
    if (service && service->GetPrefab(typeid(GameUI), false))
        tamsel::UIService::Show<GameUI>();
    else
        tamsel::UIService::Hide(this);
}

}  // namespace Morvane::UI
