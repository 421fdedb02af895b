#pragma once

#include "engine/core/scene/Component.h"

namespace engine {

class Transform;

/// Alpha and interaction switches for a whole UI subtree. Groups multiply down the hierarchy until
/// one that ignores its parents.
class CanvasGroup : public Component {
  public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    /// When false, nothing below receives the pointer; elements under it do.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    /// Product of the enabled groups' alphas on `t` and above.
    static float EffectiveAlpha(const Transform* t);
    static bool IsInteractable(const Transform* t);
    static bool IsBlockingRaycasts(const Transform* t);

  private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
