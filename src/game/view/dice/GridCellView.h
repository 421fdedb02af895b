#pragma once

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/dice/IGridCellView.h"
#include "game/view/LightBoxView.h"

namespace Morvane::Logic {
class GridCell;
}

namespace Morvane::View {

/// One tile of the player's grid: its weapon's look (in the kind's palette colour) and letter, the highlight
/// while a dice stands on it, and, once the level has started, the lock label of a locked cell: a padlock and
/// the unlock price drawn on the tile itself, so that it stays on its cell and a dice in front hides it. A
/// tap on a locked cell buys it.
class GridCellView : public engine::Component, public Logic::IGridCellView, public tamsel::IInjectable {
  public:
    /// `index` is (column, row), `size` (columns, rows); the corner tiles take the border mesh.
    void Init(std::shared_ptr<Logic::GridCell> cell, engine::Vector2Int index, engine::Vector2Int size);
    void SetSelected(bool selected) override;
    /// The view's local position plus the content's, in the cells parent's coordinates.
    engine::Vector3 CenterPosition() const override;
    engine::Vector3 WorldCenterPosition() const;
    /// The level has started: lock labels may show.
    void StartLevel();

    const std::shared_ptr<Logic::GridCell>& Cell() const { return _cell; }
    bool IsSelected() const { return _isSelected; }
    bool IsLockShown() const;
    /// Where a tap opens the lock: the cell's centre in screen pixels (origin bottom-left), from the
    /// main camera; (-1, -1) without a camera or with the cell behind it.
    engine::Vector2 LockScreenPosition() const;
    /// The colour the price label was last given.
    engine::Color PriceColor() const { return _priceColor; }

    void InjectFields() override;

    /// What the template builds around the view.
    struct Parts {
        engine::Ref<engine::MeshRenderer> meshCenter;
        engine::Ref<engine::MeshRenderer> meshBorder;
        engine::Ref<engine::Transform> contentTr;
        /// A quad on the tile whose own material shows the weapon's letter.
        engine::Ref<engine::MeshRenderer> iconImage;
        /// A quad on the tile whose own material shows a padlock and the price.
        engine::Ref<engine::MeshRenderer> lockLabel;
        engine::Ref<engine::Animator> animator;
        engine::Color unlockAvailableColor{0.45f, 0.9f, 0.4f, 1};
        engine::Color unlockUnavailableColor{0.95f, 0.35f, 0.3f, 1};
        std::shared_ptr<engine::Material> lockedMaterial;
        engine::Ref<LightBoxView> lightBox;
    };
    /// Takes the parts whole; the template calls it once, before Init.
    void Setup(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void Clear();
    void Refresh();
    void RefreshMeshes(engine::Vector2Int index, engine::Vector2Int size);
    void ShowIcon();
    void ShowLockLabel();
    void OnTap();
    /// The cell's weapon kind's palette colour.
    engine::Color KindColor() const;

    Parts _parts;
    engine::Ref<tamsel::ResourcesService> _resourcesService;
    std::shared_ptr<Logic::GridCell> _cell;
    engine::ScopedLink<Logic::IGridCellView> _viewLink{this};
    bool _isStart = false;
    bool _isSelected = false;
    engine::Color _priceColor = engine::Color::white();
    engine::ScopedSubscription _resourceSubscription;
    engine::ScopedSubscription _unlockSubscription;
    engine::ScopedSubscription _tapSubscription;
};

}  // namespace Morvane::View
