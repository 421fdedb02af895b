/*
 * Keeps one tile's look in step with its cell. Init binds the cell and subscribes to its unlock
 * and tap events and to the in-level coin count; unlocks and coin changes both lead to Refresh,
 * which redraws from the cell's current state, not from the event's data. Locks stay hidden until
 * StartLevel sets the flag that Refresh tests. The lock label's active state also decides whether
 * a tap may buy. Clear drops the subscriptions, whose callbacks capture this view, and runs before
 * each binding and on destruction.
 */
#include "game/view/dice/GridCellView.h"

#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "framework/utils/ConvertUtil.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/RenderMaterials.h"
#include "game/view/WeaponPalette.h"
#include "game/view/dice/FaceTextures.h"

namespace Morvane::View {

namespace {

const char* WeaponLetter(WeaponType type) {
    switch (type) {
        case WeaponType::Machinegun:
            return "M";
        case WeaponType::Saw:
            return "S";
        case WeaponType::Laser:
            return "L";
        case WeaponType::Rocket:
            return "R";
        default:
            return "?";
    }
}

// The lock label, a padlock over the price, both large enough to read on the largest grid at the smallest
// shape: pixels of its texture, and the two lines' heights as shares of it.
constexpr int LOCK_LABEL_SIZE = 128;
constexpr float LOCK_GLYPH_HEIGHT = 0.34f;
// Together the two shares make 0.78, about 100 of the 128 pixels, which leaves a margin around the
// stacked lines.
constexpr float LOCK_PRICE_HEIGHT = 0.44f;
constexpr engine::Color LOCK_GLYPH_COLOR{0.85f, 0.85f, 0.9f, 1};

// Switches the part's whole object, and accepts null so that callers need not check for parts the
// template left out.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void GridCellView::InjectFields() {
    tamsel::InjectService::Fill(_resourcesService);
}

void GridCellView::Init(std::shared_ptr<Logic::GridCell> cell, engine::Vector2Int index,
                        engine::Vector2Int size) {
    Clear();
    // The service has to be bound before the next line asks for it, or the coin subscription would
    // be skipped.
    tamsel::InjectService::BindFields(this);
    if (auto* resources = _resourcesService.Get())
        _resourceSubscription = resources->OnUserUpdate.Subscribe(
            this, [this](const std::string& id, double, engine::Transform*) {
                if (id == tamsel::ResourcesService::CoinInLevelKey) Refresh();
            });
    _cell = std::move(cell);
    // With a null cell the tile keeps its present look, and a coin change finds no cell in Refresh
    // and does nothing.
    if (!_cell) return;
    _unlockSubscription = _cell->OnUnlock.Subscribe(this, [this](Logic::GridCell&) { Refresh(); });
    _tapSubscription = _cell->OnClick.Subscribe(this, [this] { OnTap(); });
    Refresh();
    _viewLink.Bind(_cell->ViewLink());
    RefreshMeshes(index, size);
    if (auto* box = _parts.lightBox.Get()) box->Init(_cell->WeaponType());
}

// Before the level starts no lock is shown, so a tap on a locked cell does nothing yet.
void GridCellView::OnTap() {
    // The cell refuses the purchase itself when the level's coins fall short.
    if (IsLockShown() && _resourcesService) _cell->BuyUnlock(*_resourcesService);
}

void GridCellView::RefreshMeshes(engine::Vector2Int index, engine::Vector2Int size) {
    const bool firstColumn = index.x == 0, lastColumn = index.x == size.x - 1;
    const bool firstRow = index.y == 0, lastRow = index.y == size.y - 1;
    // Both tests must hold: in a grid of 5 by 3, (4, 0) is a corner, while (2, 0) is on the edge
    // and keeps the centre mesh.
    const bool corner = (firstColumn || lastColumn) && (firstRow || lastRow);
    SetShown(_parts.meshCenter.Get(), !corner);
    SetShown(_parts.meshBorder.Get(), corner);
    if (!corner || !_parts.meshBorder) return;
    float angle = 0;
    if (firstColumn && firstRow)
        angle = 180;
    else if (firstColumn && lastRow)
        angle = -90;
    else if (lastColumn && firstRow)
        angle = 90;
    // The corner at the last column and last row matches no branch and keeps angle 0, the way the
    // border mesh is modelled to face.
    _parts.meshBorder->GetTransform()->SetLocalEulerAngles({0, angle, 0});
}

void GridCellView::Refresh() {
    if (!_cell) return;
    const bool locked = _isStart && _cell->IsLocked();
    SetShown(_parts.lockLabel.Get(), locked);
    SetShown(_parts.iconImage.Get(), !locked);
    ShowIcon();
    std::shared_ptr<engine::Material> material =
        locked ? _parts.lockedMaterial : RenderMaterials::For(_cell->Material(), "Standard", KindColor());
    // Both meshes get the material, since either may be the one RefreshMeshes shows.
    for (auto* mesh : {_parts.meshCenter.Get(), _parts.meshBorder.Get()})
        if (mesh) mesh->SetSharedMaterial(material);
    if (!locked) return;
    // Without the service the count is 0, so any price above 0 takes the unavailable colour.
    const int coins = _resourcesService ? _resourcesService->GetCoinsInLevel() : 0;
    // An exact match is enough: a price of 50 with 50 coins shows as available. The colour must be
    // set before ShowLockLabel, which draws with it.
    _priceColor = _cell->Price() <= static_cast<float>(coins) ? _parts.unlockAvailableColor
                                                              : _parts.unlockUnavailableColor;
    ShowLockLabel();
}

void GridCellView::ShowLockLabel() {
    auto* label = _parts.lockLabel.Get();
    const auto& material = label ? label->GetMaterial() : nullptr;
    if (!material) return;
    // Printed on the tile: the locked tile's colour behind, lit as the tile is.
    engine::Color back = _parts.lockedMaterial ? _parts.lockedMaterial->GetColor() : engine::Color::gray();
    // Keeps the label's background opaque whatever alpha the locked material's colour has.
    back.a = 1;
    material->SetMainTexture(FaceTextures::Lines(
        {{"", LOCK_GLYPH_COLOR, LOCK_GLYPH_HEIGHT, true},
         {Utils::ConvertUtil::ConvertFloat(_cell->Price()), _priceColor, LOCK_PRICE_HEIGHT}},
        back, LOCK_LABEL_SIZE));
}

void GridCellView::ShowIcon() {
    auto* icon = _parts.iconImage.Get();
    if (!icon) return;
    const engine::Color tile = KindColor();
    // Darkens the tile's colour to 55 percent, so 0.8 becomes 0.44 and the white letter stands
    // out.
    const engine::Color back{tile.r * 0.55f, tile.g * 0.55f, tile.b * 0.55f, 1};
    if (const auto& material = icon->GetMaterial())
        material->SetMainTexture(
            FaceTextures::Text(WeaponLetter(_cell->WeaponType()), engine::Color::white(), back));
}

engine::Color GridCellView::KindColor() const {
    const auto& weapon = _cell ? _cell->Weapon() : nullptr;
    return WeaponPalette::Of(weapon ? weapon->Config().get() : nullptr);
}

void GridCellView::SetSelected(bool selected) {
    _isSelected = selected;
    if (auto* animator = _parts.animator.Get()) animator->SetBool("selected", selected);
    if (auto* box = _parts.lightBox.Get()) selected ? box->Show() : box->Hide();
}

// Adds the two local offsets without applying the tile's rotation or scale, so the result is exact
// only while the tile has neither.
engine::Vector3 GridCellView::CenterPosition() const {
    engine::Vector3 centre = GetTransform()->LocalPosition();
    if (auto* content = _parts.contentTr.Get()) centre = centre + content->LocalPosition();
    return centre;
}

engine::Vector3 GridCellView::WorldCenterPosition() const {
    const engine::Transform* parent = GetTransform()->Parent();
    return parent ? parent->TransformPoint(CenterPosition()) : CenterPosition();
}

void GridCellView::StartLevel() {
    _isStart = true;
    Refresh();
}

bool GridCellView::IsLockShown() const {
    auto* label = _parts.lockLabel.Get();
    return label && label->GetGameObject()->ActiveSelf();
}

engine::Vector2 GridCellView::LockScreenPosition() const {
    auto* camera = engine::Camera::Main();
    if (!camera) return {-1, -1};
    const engine::Vector3 screen = camera->WorldToScreenPoint(WorldCenterPosition());
    // A point behind the camera can still project to plausible x and y, so depth is what rules it
    // out.
    if (screen.z <= 0) return {-1, -1};
    return {screen.x, screen.y};
}

// The started flag is kept, so a view bound again after the level start shows its lock at once.
void GridCellView::Clear() {
    _resourceSubscription.Reset();
    _unlockSubscription.Reset();
    _tapSubscription.Reset();
    _viewLink.Reset();
    _cell = nullptr;
}

}  // namespace Morvane::View
