#pragma once

#include <vector>

#include "engine/core/scene/Prefab.h"

namespace tamsel {

class BaseUI;

/// The screens of a scene: the one shown at start, the screens and the linked panels.
struct UIsConfig {
    engine::Prefab<BaseUI> _startUI;
    std::vector<engine::Prefab<BaseUI>> _uiPrefabs;
    std::vector<engine::Prefab<BaseUI>> _linkUIPrefabs;

    const engine::Prefab<BaseUI>& StartUI() const { return _startUI; }
    const std::vector<engine::Prefab<BaseUI>>& UIsPrefabs() const { return _uiPrefabs; }
    const std::vector<engine::Prefab<BaseUI>>& LinkUIsPrefabs() const { return _linkUIPrefabs; }
};

}  // namespace tamsel
