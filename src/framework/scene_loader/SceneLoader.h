#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ui/Image.h"
#include "framework/scene_loader/Hashtable.h"

namespace tamsel {

/// Every scene change: a request adds the "Loader" scene, whose component fades the screen out,
/// unloads the other scenes, loads the target, hands it the data and fades back in.
class SceneLoader : public engine::Component {
  public:
    static constexpr const char* SCENE_LOADER_NAME = "Loader";

    static void LoadScene(int indexScene, HashtablePtr data = nullptr);
    static void LoadScene(const std::string& loadScene, HashtablePtr data = nullptr);
    /// A request while a load is under way is ignored, with a console warning: two quick taps open one
    /// scene, not two.
    static void LoadScenes(const std::string& loadScene1, const std::optional<std::string>& loadScene2,
                           HashtablePtr data);
    /// A load is under way: the loader scene is there.
    static bool IsLoading();

    static inline engine::Color FadeColor{0, 0, 0, 1};
    static inline engine::Event<int> OnLoadScene;  // for listeners; nothing raises it
    static inline std::optional<std::string> sceneToLoad1;
    static inline std::optional<std::string> sceneToLoad2;
    static inline HashtablePtr _data;

    // Set by the scene builder.
    engine::Ref<engine::Image> _fadeCanvasGroup;
    float _waitOnLoadEnd = 0.2f;
    float _fadeDuration = 0.2f;

    float lastProgress = 0;
    std::shared_ptr<engine::AsyncOperation> operation;
    /// Alpha of the cover, 0 … 1.
    float CoverAlpha() const { return _coverAlpha; }

  protected:
    void Start() override;

  private:
    engine::Routine<> LoadRoutine(std::string scene);
    engine::Routine<> CrossFadeAlpha(float target, float duration);
    void SetCoverAlpha(float alpha);
    static void DeliverData(engine::Scene* scene);

    float _coverAlpha = 0;
};

}  // namespace tamsel
