#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIsConfig.h"

namespace tamsel {

/// One per game scene: makes each screen from its template on first use (one instance per class),
/// shows one full screen at a time with its linked panels, and tells listeners.
class UIService : public engine::Component {
  public:
    template <class T>
    static void Show(HashtablePtr data = nullptr) {
        if (auto* s = _instance.Get()) s->ShowWithType(s->GetPrefab(typeid(T), false).Type(), data);
    }
    static void Show(const std::string& uiName, HashtablePtr data = nullptr);
    static void Show(const engine::Prefab<BaseUI>& ui, HashtablePtr data = nullptr);
    static void Show(BaseUI* ui, HashtablePtr data = nullptr);
    static void Hide(BaseUI* ui);
    template <class T>
    static void Hide() {
        if (auto* s = _instance.Get()) s->HideWithType(typeid(T));
    }
    /// The screen template with that class name (not an instance); empty when none.
    static engine::Prefab<BaseUI> GetUI(const std::string& className);
    static BaseUI* GetLinkUI(const engine::Prefab<BaseUI>& prefab);

    static engine::Subscription OnShowUIRegistr(std::function<void(BaseUI*)> action);
    static engine::Subscription OnHideUIRegistr(std::function<void(BaseUI*)> action);
    static void OnShowUIUnregistr(engine::Subscription& sub) { sub.Unsubscribe(); }
    static void OnHideUIUnregistr(engine::Subscription& sub) { sub.Unsubscribe(); }
    static UIService* Instance() { return _instance.Get(); }

    template <class T>
    bool IsContains() const {
        return Find(_uisMap, typeid(T)) != nullptr;
    }
    template <class T>
    T* GetInstance() const {
        return dynamic_cast<T*>(Find(_uisMap, typeid(T)));
    }
    engine::Prefab<BaseUI> GetPrefab(const std::string& className, bool isLinkUI) const;
    engine::Prefab<BaseUI> GetPrefab(std::type_index type, bool isLinkUI) const;
    BaseUI* InstantiateUI(std::type_index type, const engine::Prefab<BaseUI>& prefab, bool isLinkUI,
                          bool isOverheadUI);
    void ShowWithType(std::type_index type, HashtablePtr data);
    void HideWithType(std::type_index type);
    /// The screens (not linked panels) shown now, in the order they were made.
    std::vector<BaseUI*> ShownUIs() const;
    /// Hides every screen; returns their linked panels, each once.
    std::vector<BaseUI*> HideUIs();
    void SetMenusData(std::shared_ptr<const UIsConfig> config) { uIsConfig = std::move(config); }

    engine::Event<> OnInitComplete;
    engine::Event<BaseUI*> OnShowUI;
    engine::Event<BaseUI*> OnHideUI;

    // Set by the scene builder.
    engine::Ref<engine::Transform> _uisParent;
    engine::Ref<engine::Transform> _linkUIsParent;
    engine::Ref<engine::Transform> _overheadParent;
    std::shared_ptr<const UIsConfig> uIsConfig;

  protected:
    void Awake() override { _instance = this; }
    void Start() override;

  private:
    using Map = std::vector<std::pair<std::type_index, engine::Ref<BaseUI>>>;  // in creation order
    static BaseUI* Find(const Map& map, std::type_index type);

    static inline engine::Ref<UIService> _instance;
    Map _uisMap;
    Map _linkUIsMap;
};

}  // namespace tamsel
