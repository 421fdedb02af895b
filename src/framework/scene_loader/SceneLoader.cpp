/*
 * Changes scenes behind a fading cover, using a small loader scene that is added on top of the
 * running ones. LoadScenes stores the request and opens that scene; Start then picks the request
 * up and runs LoadRoutine. The routine covers the screen, swaps the scenes, hands over the data,
 * uncovers and unloads the loader scene. That scene's presence is also the busy flag, so every way
 * out of the routine has to unload it.
 */
#include "framework/scene_loader/SceneLoader.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/scene_loader/SceneParams.h"

namespace tamsel {

using engine::SceneManager;

void SceneLoader::LoadScene(int indexScene, HashtablePtr data) {
    LoadScene(StringExtensions::GetSceneName(indexScene), std::move(data));
}

void SceneLoader::LoadScene(const std::string& loadScene, HashtablePtr data) {
    LoadScenes(loadScene, std::nullopt, std::move(data));
}

void SceneLoader::LoadScenes(const std::string& loadScene1, const std::optional<std::string>& loadScene2,
                             HashtablePtr data) {
    // Refusing here also protects the stored request, which the running load still reads after its
    // first waits.
    if (IsLoading()) {
        engine::Debug::LogWarning("SceneLoader: a load is under way; the request for '" + loadScene1 +
                                  "' is ignored");
        return;
    }
    _data = std::move(data);
    sceneToLoad1 = loadScene1;
    sceneToLoad2 = loadScene2;
    // Comes after the fields are set, because Start reads them once the loader scene is up.
    SceneManager::LoadScene(SCENE_LOADER_NAME, engine::LoadSceneMode::Additive);
}

bool SceneLoader::IsLoading() {
    return SceneManager::GetSceneByName(SCENE_LOADER_NAME) != nullptr;
}

void SceneLoader::Start() {
    SetCoverAlpha(0);
    StartCoroutine(LoadRoutine(sceneToLoad1.value_or("")));
}

void SceneLoader::SetCoverAlpha(float alpha) {
    _coverAlpha = alpha;
    if (auto* cover = _fadeCanvasGroup.Get()) {
        engine::Color c = FadeColor;
        // Scales the colour's own alpha: a FadeColor alpha of 0.8 at a cover alpha of 0.5 shows as
        // 0.4.
        c.a *= alpha;
        cover->SetColor(c);
    }
}

engine::Routine<> SceneLoader::CrossFadeAlpha(float target, float duration) {
    float from = _coverAlpha;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::UnscaledDeltaTime();
        // Fading from 0 to 1 over 0.5 seconds, 0.2 elapsed seconds give 0.4.
        SetCoverAlpha(engine::Mathf::Lerp(from, target, duration > 0 ? elapsed / duration : 1));
    }
    // Lands exactly on the target whatever the last frame's length, and is the only step when the
    // duration is zero.
    SetCoverAlpha(target);
}

engine::Routine<> SceneLoader::LoadRoutine(std::string scene) {
    co_await engine::NextFrame{};

    StartCoroutine(CrossFadeAlpha(1, _fadeDuration));
    co_await engine::WaitForSeconds{_fadeDuration};

    // Collected before the first unload, so the index loop does not depend on how unloading
    // changes the scene list. The loader scene is left out because this routine runs in it.
    std::vector<engine::Scene*> others;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (auto* s = SceneManager::GetSceneAt(i); s->Name() != SCENE_LOADER_NAME) others.push_back(s);
    for (auto* s : others) SceneManager::UnloadSceneAsync(s);

    operation = SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    // The second scene's operation is not kept: the wait below follows the first scene alone.
    if (sceneToLoad2 && !sceneToLoad2->empty())
        SceneManager::LoadSceneAsync(*sceneToLoad2, engine::LoadSceneMode::Additive);
    if (!operation) {  // not in the build list; the scene manager said so
        // Gone at once, so that the next request is not taken for one made during this load.
        if (auto* loader = SceneManager::GetSceneByName(SCENE_LOADER_NAME))
            SceneManager::UnloadSceneAsync(loader);
        co_return;
    }

    while (!operation->IsDone()) {
        if (std::fabs(operation->Progress() - lastProgress) > 1e-6f) lastProgress = operation->Progress();
        co_await engine::NextFrame{};
    }

    // The loader scene's own camera; the new scene brings its own.
    for (auto* root : GetGameObject()->GetScene()->GetRootGameObjects())
        for (auto* camera : root->GetComponentsInChildren<engine::Camera>()) camera->SetEnabled(false);
    // By now the first scene is loaded, so its root objects can be found, and the cover still
    // hides the switch. Only this scene becomes active and receives the data.
    engine::Scene* target = SceneManager::GetSceneByName(scene);
    SceneManager::SetActiveScene(target);
    DeliverData(target);
    co_await engine::WaitForSeconds{_waitOnLoadEnd};

    StartCoroutine(CrossFadeAlpha(0, _fadeDuration));
    co_await engine::WaitForSeconds{_fadeDuration};

    // Frees the way for the next request, since IsLoading looks for this scene.
    if (auto* loader = SceneManager::GetSceneByName(SCENE_LOADER_NAME))
        SceneManager::UnloadSceneAsync(loader);
}

void SceneLoader::DeliverData(engine::Scene* scene) {
    if (!_data || !scene) return;
    // This reference keeps the table alive through the loop even if _data changes meanwhile.
    auto data = _data;
    for (auto* root : scene->GetRootGameObjects())
        for (auto* params : root->GetComponentsInChildren<SceneParams>()) params->SetData(data);
    _data = nullptr;
}

}  // namespace tamsel
