#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/PriceButton.h"

namespace Morvane::Logic {
class Card;
class Level;
}  // namespace Morvane::Logic

namespace Morvane::UI {

/// The card choice of an experience level-up. Pauses play while open. A level-up while it is open
/// owes one more choice: each choice deals the next hand, and the last one closes the screen and
/// brings the in-level screen back. Each hand takes exactly one choice, however often it is tapped.
class CardSelectionUI : public tamsel::BaseUI {
  public:
    /// Data key of the running level (a Logic::Level*).
    static constexpr const char* LEVEL_KEY = "Level";
    static constexpr int CARDS_COUNT = 3;
    static constexpr int REROLL_PRICE = 250;

    /// Opens the choice for a level-up of `level`, or owes one more choice when it is open already.
    static void Open(Logic::Level* level);

    void SetData(const tamsel::HashtablePtr& data) override;
    void Show() override;

    /// From the first shown hand until the screen has closed.
    bool IsOpen() const { return _open; }
    /// Choices still owed after the current hand.
    int CountUpgrades() const { return _countUpgrades; }
    const std::vector<std::shared_ptr<Logic::Card>>& Hand() const { return _hand; }
    const std::vector<engine::Ref<CardSelectionCellView>>& Cells() const { return _cells; }
    PriceButton* RefreshButton() const { return _refreshBtn.Get(); }

    // Set by the screen's template.
    std::vector<engine::Ref<CardSelectionCellView>> _cells;
    engine::Ref<PriceButton> _refreshBtn;
    int _rerollPrice = REROLL_PRICE;

  protected:
    void Awake() override;
    void ShowStart() override;
    void HideComplete() override;
    void OnDestroy() override;

  private:
    /// Deals a hand from the level; false (and the shown hand kept) when it does not fit the slots.
    bool DealHand();
    bool Bind(std::vector<std::shared_ptr<Logic::Card>> cards);
    void OnChoice(const std::shared_ptr<Logic::Card>& card, uint64_t hand);
    void Close();
    void SetCellsInteractable(bool interactable);
    void ReleasePause();

    Logic::Level* _level = nullptr;  // the game's current level; this screen goes with its scene
    std::vector<std::shared_ptr<Logic::Card>> _hand;
    std::vector<std::shared_ptr<Logic::Card>> _pendingHand;  // dealt by the reroll before it pays
    uint64_t _handId = 0;
    bool _handUsed = true;
    bool _handValid = false;
    int _countUpgrades = 0;
    bool _open = false;
    bool _closing = false;
    bool _paused = false;
};

}  // namespace Morvane::UI
