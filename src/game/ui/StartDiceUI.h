#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "engine/core/scene/Transform.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/BaseUI.h"
#include "game/logic/GameService.h"
#include "game/ui/CardSelectionCellView.h"

namespace Morvane::Configs {
class CardConfig;
}
namespace Morvane::Logic {
class Card;
}

namespace Morvane::UI {

/// The dice choice before a level: one cell per available dice, up to three on the first line and
/// the rest on the second. The first tap adds that dice and starts the level; later taps do nothing.
class StartDiceUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    static constexpr int LINE_SIZE = 3;

    void InjectFields() override;
    virtual void OnClickDice(std::shared_ptr<Logic::Card> card);
    /// The first line's background for up to three dice, the second one's for more.
    void SetBackground(int dicesCount);
    /// A new cell for dice `index`, under its line.
    CardSelectionCellView* AddedCell(int index);
    void StartLevel();
    const std::vector<engine::Ref<CardSelectionCellView>>& CellViews() const { return _cellViews; }
    bool IsStarted() const { return _started; }

    // Set by the screen's template.
    std::shared_ptr<Configs::CardConfig> _config;
    engine::Prefab<CardSelectionCellView> _cellPrefab;
    engine::Ref<engine::Transform> _cellsParentLine1;
    engine::Ref<engine::Transform> _cellsParentLine2;
    engine::Ref<engine::GameObject> _bgLine1;
    engine::Ref<engine::GameObject> _bgLine2;

  protected:
    void Start() override { OnStart(); }
    virtual void OnStart();

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  private:
    std::vector<engine::Ref<CardSelectionCellView>> _cellViews;
    bool _started = false;
};

}  // namespace Morvane::UI
