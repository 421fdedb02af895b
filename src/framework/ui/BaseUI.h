#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "framework/scene_loader/Hashtable.h"

namespace tamsel {

/// Base of every screen and linked panel. Plays the animator triggers "show" and "hide" when it
/// has an animator, else completes at once. With an animator and a canvas group, the screen takes
/// no taps until its show animation has ended, so nothing on it is pressed before it was seen.
class BaseUI : public engine::Component {
  public:
    bool IsShow() const { return _isShow; }
    bool IsOverhead() const { return _isOverhead; }
    bool NeedHideOtherUIs() const { return _needHideOtherUIs; }
    const std::vector<engine::Ref<BaseUI>>& LinkUIs() const { return linkUIs; }
    const std::vector<engine::Prefab<BaseUI>>& LinkUIsPrefabs() const { return _linkUIsPrefabs; }

    virtual void SetData(const HashtablePtr& data) { (void)data; }
    virtual void Show();
    void Hide();
    /// Hidden and inactive, and the same for the linked panels made so far.
    void Init();
    virtual void InitLinkUIs();
    void AddedLinkUI(const engine::Prefab<BaseUI>& prefab);
    static void AddedListenerToButton(engine::Button* button, std::function<void()> action);

    // Set by the screen's template.
    bool _needHideOtherUIs = true;
    bool _isOverhead = false;
    std::vector<engine::Prefab<BaseUI>> _linkUIsPrefabs;

    std::vector<engine::Ref<BaseUI>> linkUIs;

  protected:
    void Awake() override;
    void Update() override;

    virtual void ShowStart() {}
    virtual void HideStart() {}
    virtual void ShowComplete() {}
    virtual void HideComplete() {}
    virtual void ClickBackButton() {}

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

  private:
    void PlayTrigger(const char* trigger);
    bool _isShow = false;
};

}  // namespace tamsel
