/*
 * Turns trigger contacts into a list of voxels and a callback made after the list is updated,
 * which does not say whether the voxel entered or left.
 */
#include "game/view/weapons/TriggerDetect.h"

#include <algorithm>

#include "game/logic/Voxel.h"
#include "game/view/VoxelView.h"

namespace Morvane::View {

void TriggerDetect::OnTriggerEnter(engine::Collider* other) {
    VoxelView* view = VoxelView::FromCollider(other);
    if (!view) return;
    auto voxel = view->Voxel();
    _detectVoxels.push_back(voxel);
    if (_callbackDetect) _callbackDetect(voxel);
}

void TriggerDetect::OnTriggerExit(engine::Collider* other) {
    VoxelView* view = VoxelView::FromCollider(other);
    if (!view) return;
    auto voxel = view->Voxel();
    // Removes one entry only: a voxel that entered twice stays listed until its second exit.
    auto it = std::find(_detectVoxels.begin(), _detectVoxels.end(), voxel);
    if (it != _detectVoxels.end()) _detectVoxels.erase(it);
    if (_callbackDetect) _callbackDetect(voxel);
}

}  // namespace Morvane::View
