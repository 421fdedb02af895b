/*
 * Moves a screen between hidden and shown and reports each stage to its subclass through the
 * virtual hooks. Show and Hide change the flag first, then either start an animation or finish
 * within the same call when there is no animator. With an animator, Update polls the playing state
 * and finishes the transition once it has run to its end.
 */
#include "framework/ui/BaseUI.h"

#include "engine/core/scene/GameObject.h"
#include "framework/ui/UIService.h"

namespace tamsel {

void BaseUI::Awake() {
    _animator = GetComponent<engine::Animator>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void BaseUI::Init() {
    _isShow = false;
    GetGameObject()->SetActive(false);
    for (auto& link : linkUIs)
        if (link) link->Init();
}

// Both triggers are cleared first, so one left over from a quick Show and Hide cannot fire later.
// Enabling comes first because Update switches the animator off after a show.
void BaseUI::PlayTrigger(const char* trigger) {
    _animator->SetEnabled(true);
    _animator->ResetTrigger("show");
    _animator->ResetTrigger("hide");
    _animator->SetTrigger(trigger);
}

void BaseUI::Show() {
    if (_isShow) return;
    _isShow = true;
    GetGameObject()->SetActive(true);
    GetTransform()->SetAsLastSibling();
    // Taps count once the screen has been seen: after its show animation.
    if (_canvasGroup) _canvasGroup->SetInteractable(!_animator);
    ShowStart();
    if (_animator)
        PlayTrigger("show");
    else
        ShowComplete();
}

void BaseUI::Hide() {
    if (!_isShow) return;
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    _isShow = false;
    HideStart();
    // The object stays active while the hide animation plays; Update deactivates it at the end.
    if (_animator) {
        PlayTrigger("hide");
    } else {
        GetGameObject()->SetActive(false);
        HideComplete();
    }
}

void BaseUI::Update() {
    if (!_animator || !_animator->Enabled()) return;
    const std::string& state = _animator->CurrentStateName();
    float t = _animator->NormalizedTime();
    // The flag must agree with the state: when Hide interrupts a show animation, its end no longer
    // counts and ShowComplete is not called.
    if (_isShow && state == "show" && t >= 1) {
        // Besides stopping the animator, this makes the check at the top return from now on, so
        // ShowComplete runs once per show.
        _animator->SetEnabled(false);
        if (_canvasGroup) _canvasGroup->SetInteractable(true);
        ShowComplete();
    } else if (!_isShow && state == "hide" && t >= 1) {
        GetGameObject()->SetActive(false);
        HideComplete();
    }
}

void BaseUI::AddedLinkUI(const engine::Prefab<BaseUI>& prefab) {
    linkUIs.push_back(UIService::GetLinkUI(prefab));
}

void BaseUI::InitLinkUIs() {
    for (auto& prefab : _linkUIsPrefabs) AddedLinkUI(prefab);
}

void BaseUI::AddedListenerToButton(engine::Button* button, std::function<void()> action) {
    if (button) button->OnClick.Subscribe(button, std::move(action));
}

}  // namespace tamsel
