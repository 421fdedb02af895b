/*
 * Opens and hides UI screens, building each from its prefab when it is first needed. The static
 * functions here forward to the instance set in Awake and do nothing, or return an empty result,
 * while there is none. A show request becomes a type, which is matched by class name to a prefab
 * in uIsConfig; the screen is then found or built, other screens are hidden if it asks for that,
 * and it gets its data and is shown. Screens and linked panels are kept in separate maps, so
 * uIsConfig and the parent transforms must be set before the first request.
 */
#include "framework/ui/UIService.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "framework/utils/ClassName.h"

namespace tamsel {

// The start screen is requested before the event, so listeners of OnInitComplete run after it. The
// event is raised even without a config or a start screen.
void UIService::Start() {
    if (uIsConfig && uIsConfig->StartUI()) Show(uIsConfig->StartUI());
    OnInitComplete.Raise();
}

BaseUI* UIService::Find(const Map& map, std::type_index type) {
    for (auto& [t, ui] : map)
        if (t == type) return ui.Get();
    return nullptr;
}

// Names are compared without their namespace, so two classes that share a short name are not told
// apart and the first one in the list is returned.
engine::Prefab<BaseUI> UIService::GetPrefab(const std::string& className, bool isLinkUI) const {
    if (!uIsConfig) return {};
    for (auto& p : isLinkUI ? uIsConfig->LinkUIsPrefabs() : uIsConfig->UIsPrefabs())
        if (p && Utils::ClassName(p.Type()) == className) return p;
    return {};
}

engine::Prefab<BaseUI> UIService::GetPrefab(std::type_index type, bool isLinkUI) const {
    return GetPrefab(Utils::ClassName(type), isLinkUI);
}

BaseUI* UIService::InstantiateUI(std::type_index type, const engine::Prefab<BaseUI>& prefab, bool isLinkUI,
                                 bool isOverheadUI) {
    Map& map = isLinkUI ? _linkUIsMap : _uisMap;
    engine::Transform* parent = isLinkUI       ? _linkUIsParent.Get()
                                : isOverheadUI ? _overheadParent.Get()
                                               : _uisParent.Get();
    engine::Prefab<BaseUI> registered = GetPrefab(Utils::ClassName(prefab.Type()), isLinkUI);
    // Builds only when the config lists the prefab's class and the map has no live entry for the
    // type; otherwise the existing instance, or null, is returned below.
    if (registered && !Find(map, type)) {
        BaseUI* ui = engine::Instantiate(registered, parent);
        if (!ui) return nullptr;
        // Overhead screens say so themselves; move them once built.
        if (!isLinkUI && ui->IsOverhead() && _overheadParent)
            ui->GetTransform()->SetParent(_overheadParent.Get(), false);
        // Stored before Init, so code that runs during Init or InitLinkUIs and looks this type up
        // finds this instance instead of building a second one.
        map.emplace_back(type, ui);
        ui->Init();
        ui->InitLinkUIs();
        return ui;
    }
    return Find(map, type);
}

void UIService::ShowWithType(std::type_index type, HashtablePtr data) {
    engine::Prefab<BaseUI> prefab = GetPrefab(type, false);
    if (!prefab) return;
    BaseUI* ui = InstantiateUI(prefab.Type(), prefab, false, false);
    if (!ui) return;
    if (ui->NeedHideOtherUIs()) {
        // Hides the screens, this one included if it was open, and collects their linked panels.
        // Panels that also belong to this screen are taken off the list before the last loop,
        // which would otherwise hide what was just shown.
        std::vector<BaseUI*> hidden = HideUIs();
        for (auto& link : ui->LinkUIs()) {
            if (!link) continue;
            std::erase(hidden, link.Get());
            link->Show();
        }
        for (auto* panel : hidden) panel->Hide();
    }
    // The data goes in first, so the screen already has it when Show runs.
    ui->SetData(data);
    ui->Show();
    OnShowUI.Raise(ui);
}

std::vector<BaseUI*> UIService::ShownUIs() const {
    std::vector<BaseUI*> shown;
    for (auto& [type, ui] : _uisMap)
        if (ui && ui->IsShow()) shown.push_back(ui.Get());
    return shown;
}

std::vector<BaseUI*> UIService::HideUIs() {
    std::vector<BaseUI*> links;
    // Works on a copy because HideWithType raises OnHideUI, and a listener that opens a new screen
    // would grow _uisMap and invalidate the loop's iterators.
    auto screens = _uisMap;
    for (auto& [type, ui] : screens) {
        if (!ui) continue;
        for (auto& link : ui->LinkUIs())
            if (link && std::find(links.begin(), links.end(), link.Get()) == links.end())
                links.push_back(link.Get());
        HideWithType(type);
    }
    return links;
}

void UIService::HideWithType(std::type_index type) {
    BaseUI* ui = Find(_uisMap, type);
    if (!ui) return;
    ui->Hide();
    OnHideUI.Raise(ui);
}

void UIService::Show(const std::string& uiName, HashtablePtr data) {
    if (auto* s = _instance.Get()) {
        auto prefab = s->GetPrefab(uiName, false);
        if (prefab) s->ShowWithType(prefab.Type(), std::move(data));
    }
}

void UIService::Show(const engine::Prefab<BaseUI>& ui, HashtablePtr data) {
    if (auto* s = _instance.Get(); s && ui) s->ShowWithType(ui.Type(), std::move(data));
}

// typeid(*ui) gives the object's actual class, not BaseUI. What opens is the service's own
// instance of that class, built if necessary.
void UIService::Show(BaseUI* ui, HashtablePtr data) {
    if (auto* s = _instance.Get(); s && ui) s->ShowWithType(typeid(*ui), std::move(data));
}

void UIService::Hide(BaseUI* ui) {
    if (auto* s = _instance.Get(); s && ui) s->HideWithType(typeid(*ui));
}

engine::Prefab<BaseUI> UIService::GetUI(const std::string& className) {
    auto* s = _instance.Get();
    return s ? s->GetPrefab(className, false) : engine::Prefab<BaseUI>{};
}

BaseUI* UIService::GetLinkUI(const engine::Prefab<BaseUI>& prefab) {
    auto* s = _instance.Get();
    return s && prefab ? s->InstantiateUI(prefab.Type(), prefab, true, false) : nullptr;
}

engine::Subscription UIService::OnShowUIRegistr(std::function<void(BaseUI*)> action) {
    auto* s = _instance.Get();
    return s ? s->OnShowUI.Subscribe(std::move(action)) : engine::Subscription{};
}

engine::Subscription UIService::OnHideUIRegistr(std::function<void(BaseUI*)> action) {
    auto* s = _instance.Get();
    return s ? s->OnHideUI.Subscribe(std::move(action)) : engine::Subscription{};
}

}  // namespace tamsel
