/*
 * Builds the views of one wall and ties them to its logic object. Init binds the wall, then draws
 * a voxel view from the shared pool for each cell that holds a voxel. Afterwards the voxel views
 * react to their own voxels, while this class answers to the wall's death and to their requests
 * for a hit sound.
 */
#include "game/view/WallView.h"

#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/Wall.h"
#include "game/view/DebrisContainer.h"

namespace Morvane::View {

void WallView::InjectFields() {
    tamsel::InjectService::Fill(_resourcesService);
}

void WallView::Init(std::shared_ptr<Logic::Wall> wall) {
    Clear();
    tamsel::InjectService::BindFields(this);
    _wall = std::move(wall);
    if (!_wall) return;
    _viewLink.Bind(_wall->ViewLink());
    _wall->SetResourcesServive(_resourcesService.Get());
    _deadSubscription =
        _wall->OnDead.Subscribe(this, [this](const std::shared_ptr<Logic::Wall>&) { OnWallDown(); });
    if (!_voxelsPool) return;
    auto size = _wall->GridSize();
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            auto voxel = _wall->GetVoxel(x, y);
            if (!voxel) continue;
            VoxelView* view = _voxelsPool->GetItem();
            // An exhausted pool leaves the remaining cells without views; the wall itself is
            // already bound by now.
            if (!view) return;
            view->GetTransform()->SetParent(GetTransform(), false);
            view->_partsPool = _partsPool;
            view->_wallView = this;
            view->Init(voxel);
            // Half the width is taken off and half a cell added: 5 columns run from -2 to 2, 4
            // columns from -1.5 to 1.5.
            view->GetTransform()->SetLocalPosition(
                {static_cast<float>(x) - static_cast<float>(size.x) * 0.5f + 0.5f, static_cast<float>(y), 0});
            view->GetTransform()->SetLocalScale(engine::Vector3::one());
            view->GetTransform()->SetLocalRotation(engine::Quaternion::identity());
        }
}

void WallView::OnWallDown() {
    auto* debris = _partsPool.Get();
    if (!debris || !_wall) return;
    // A cloud along the wall's foot, where its bottom row stood.
    float scale = GetTransform()->LossyScale().x;
    debris->Dust(GetTransform()->Position() - engine::Vector3{0, scale * 0.5f, 0},
                 static_cast<float>(_wall->GridSize().x) * scale);
}

void WallView::Clear() {
    _deadSubscription = {};
    _viewLink.Reset();
    _wall.reset();
}

void WallView::PlayHitSound() {
    uint64_t frame = engine::Time::FrameCount();
    // The stored frame starts at UINT64_MAX, so the first hit is heard even on frame 0.
    if (frame == _hitSoundFrame) return;
    _hitSoundFrame = frame;
    engine::Sound::Play(engine::Sound::HIT);
}

}  // namespace Morvane::View
