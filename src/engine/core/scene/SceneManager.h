#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous scene load or unload. Loads report up to 0.9 while waiting, then 1.
class AsyncOperation {
  public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _isDone; }
    Event<> OnCompleted;

  private:
    friend class SceneManager;
    float _progress = 0;
    bool _isDone = false;
};

/// The build list and the loaded scenes. Each build entry is a builder that fills a fresh scene;
/// components made by a builder get Awake/OnEnable once the whole scene is built.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterBuildScene(int buildIndex, std::string name, Builder builder);
    static void ClearBuildList();
    static int SceneCountInBuildSettings();
    /// "scenes/<name>.scene" for a registered index, else "".
    static std::string GetScenePathByBuildIndex(int buildIndex);
    static int GetBuildIndexByName(const std::string& name);

    /// Loads at once. Returns null (and logs) when the scene is not in the build list. In Single mode
    /// every other loaded scene is unloaded; during a frame their objects go at the frame's end.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; the scene is built on the frame the operation completes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    /// Unloads at once (objects destroyed now). False when the scene is not loaded.
    static bool UnloadScene(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    /// Holds the objects kept across loads; not counted among the loaded scenes.
    static Scene* DontDestroyOnLoadScene();
    static void MoveToDontDestroyOnLoad(GameObject* root);
    /// Moves a root object into another loaded scene.
    static void MoveGameObjectToScene(GameObject* root, Scene* scene);

    static inline Event<Scene*, LoadSceneMode> sceneLoaded;
    static inline Event<Scene*> sceneUnloaded;

  private:
    friend class Engine;
    friend class GameObject;
    /// The scene being built, else the active one, else a fresh "Untitled" scene.
    static Scene* SceneForNewObjects();
    /// Advances pending asynchronous operations; once per frame.
    static void Tick();
    static void DestroyAllSceneObjects();
    static void UnloadNow(Scene* scene, bool deferObjects);
    static Scene* Build(int buildIndex, LoadSceneMode mode);
    static Scene* NewScene(const std::string& name, int buildIndex);
    static void ClearScenes();
};

}  // namespace engine
