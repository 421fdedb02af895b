/*
 * Loads and unloads scenes and decides which scene new root objects join, with its state in one
 * static struct. Immediate loads go straight to Build, while asynchronous requests wait in a queue
 * that Tick advances. Build unloads the old scenes in Single mode, runs the registered builder and
 * then raises sceneLoaded. An unloaded Scene stays allocated until ClearScenes, so pointers to it
 * can still be asked whether it is loaded.
 */
#include "engine/core/scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"

namespace engine {

namespace {

struct BuildEntry {
    std::string name;
    SceneManager::Builder builder;
};

// A queued request. The caller holds the same AsyncOperation through the shared pointer, so
// progress written by Tick is visible there.
struct PendingOp {
    std::shared_ptr<AsyncOperation> op;
    bool load = true;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Additive;
    Scene* scene = nullptr;  // for unloads
    int ticks = 0;
};

struct State {
    std::map<int, BuildEntry> buildList;
    std::vector<std::unique_ptr<Scene>> allScenes;  // kept until reset so Scene* stays valid
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
    // Set only while a builder runs; new root objects go here ahead of the active scene.
    Scene* building = nullptr;
    std::unique_ptr<Scene> ddol;
    std::deque<PendingOp> ops;
    bool releaseFreedMemory = false;  // a scene was unloaded: hand its freed memory back next tick
};

// Built on first call, so a scene can be registered even during static initialization.
State& S() {
    static State s;
    return s;
}

// Frames an asynchronous load waits before its scene is built.
constexpr int LOAD_WAIT_FRAMES = 2;

}  // namespace

// Only allocates and stores the scene. The caller must set _isLoaded and add it to the loaded
// list.
Scene* SceneManager::NewScene(const std::string& name, int buildIndex) {
    auto path = buildIndex >= 0 ? GetScenePathByBuildIndex(buildIndex) : std::string();
    S().allScenes.push_back(std::make_unique<Scene>(name, path, buildIndex));
    return S().allScenes.back().get();
}

// Registering an index again replaces its entry.
void SceneManager::RegisterBuildScene(int buildIndex, std::string name, Builder builder) {
    S().buildList[buildIndex] = BuildEntry{std::move(name), std::move(builder)};
}

void SceneManager::ClearBuildList() {
    S().buildList.clear();
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(S().buildList.size());
}

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) {
    auto it = S().buildList.find(buildIndex);
    return it == S().buildList.end() ? std::string() : "scenes/" + it->second.name + ".scene";
}

// The map is walked in index order, so of two entries with the same name the lower index wins.
int SceneManager::GetBuildIndexByName(const std::string& name) {
    for (auto& [index, entry] : S().buildList)
        if (entry.name == name) return index;
    return -1;
}

void SceneManager::UnloadNow(Scene* scene, bool deferObjects) {
    auto& loaded = S().loaded;
    auto it = std::find(loaded.begin(), loaded.end(), scene);
    if (it == loaded.end()) return;
    // The scene leaves the list and loses its flag before its objects go, so a callback that tries
    // to unload it again returns at once.
    loaded.erase(it);
    scene->_isLoaded = false;
    for (auto* root : scene->GetRootGameObjects()) {
        if (deferObjects)
            Object::Destroy(root);
        else
            Object::DestroyImmediate(root);
    }
    // Falls back to the scene loaded longest, or null. This precedes the event, so listeners
    // already see the new active scene.
    if (S().active == scene) S().active = loaded.empty() ? nullptr : loaded.front();
    S().releaseFreedMemory = true;
    SceneManager::sceneUnloaded.Raise(scene);
}

Scene* SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    auto it = S().buildList.find(buildIndex);
    if (it == S().buildList.end()) {
        Debug::LogError("scene " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // A copy, because UnloadNow erases from the loaded list during the loop.
        auto old = S().loaded;
        for (auto* s : old) UnloadNow(s, Engine::InFrame());
    }
    Scene* scene = NewScene(it->second.name, buildIndex);
    scene->_isLoaded = true;
    S().loaded.push_back(scene);
    if (!S().active || mode == LoadSceneMode::Single) S().active = scene;
    {
        // Remembering the outer scene lets a builder load another scene and then go on filling its
        // own.
        Scene* outer = S().building;
        S().building = scene;
        // Ends with this block, after the building scene is restored and before sceneLoaded is
        // raised.
        Engine::ConstructionScope construction;
        // After a std::exception the scene stays loaded with whatever was built so far, and
        // sceneLoaded is still raised.
        try {
            if (it->second.builder) it->second.builder(*scene);
        } catch (const std::exception& e) {
            Debug::LogError("building scene \"" + scene->Name() + "\" failed: " + e.what());
        }
        S().building = outer;
    }
    SceneManager::sceneLoaded.Raise(scene, mode);
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Debug::LogError("scene \"" + name + "\" is not in the build list");
        return nullptr;
    }
    return Build(index, mode);
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Build(buildIndex, mode);
}

// Returns null for an unregistered index; otherwise the request joins the end of the queue and
// nothing is built yet.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!S().buildList.count(buildIndex)) {
        Debug::LogError("scene " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    PendingOp p;
    p.op = std::make_shared<AsyncOperation>();
    p.buildIndex = buildIndex;
    p.mode = mode;
    S().ops.push_back(p);
    return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Debug::LogError("scene \"" + name + "\" is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return nullptr;
    PendingOp p;
    p.op = std::make_shared<AsyncOperation>();
    p.load = false;
    p.scene = scene;
    S().ops.push_back(p);
    return p.op;
}

bool SceneManager::UnloadScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    UnloadNow(scene, false);
    return true;
}

void SceneManager::Tick() {
    if (S().releaseFreedMemory) {
        // The unloaded scene's objects are gone by now. The allocator keeps freed pages for reuse, so a
        // heavy level would otherwise set the process's footprint for the rest of the run.
        S().releaseFreedMemory = false;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    // One operation at a time, in request order, as a loading thread would.
    while (!S().ops.empty()) {
        PendingOp& p = S().ops.front();
        if (p.load) {
            // With a wait of 2, the first tick reports 0.45, the second 0.9, and the third builds
            // the scene.
            if (++p.ticks <= LOAD_WAIT_FRAMES) {
                p.op->_progress = 0.9f * p.ticks / LOAD_WAIT_FRAMES;
                return;
            }
            // Copied and popped before Build, since p refers into the queue and a builder or
            // listener may change that queue.
            auto done = p;
            S().ops.pop_front();
            Build(done.buildIndex, done.mode);
            done.op->_progress = 1;
            done.op->_isDone = true;
            done.op->OnCompleted.Raise();
        } else {
            auto done = p;
            S().ops.pop_front();
            // The scene may have been unloaded since the request; the operation then still
            // completes.
            if (done.scene->IsLoaded()) UnloadNow(done.scene, false);
            done.op->_progress = 1;
            done.op->_isDone = true;
            done.op->OnCompleted.Raise();
        }
        // At most one operation finishes per tick. An unload queued right after a load therefore
        // runs on the fourth tick, one after the load completes.
        return;
    }
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    S().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto* s : S().loaded)
        if (s->Name() == name) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto* s : S().loaded)
        if (s->BuildIndex() == buildIndex) return s;
    return nullptr;
}

int SceneManager::SceneCount() {
    return static_cast<int>(S().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    return index >= 0 && index < SceneCount() ? S().loaded[static_cast<size_t>(index)] : nullptr;
}

// Made on first use and kept out of the loaded list, which is why a Single load leaves its objects
// alone.
Scene* SceneManager::DontDestroyOnLoadScene() {
    if (!S().ddol) {
        S().ddol = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
        S().ddol->_isLoaded = true;
    }
    return S().ddol.get();
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene* scene) {
    if (!root || !scene) return;
    Transform* t = root->GetTransform();
    // A child object, or one already in that scene, is left where it is without any report.
    if (t->Parent() || root->GetScene() == scene) return;
    if (root->GetScene()) root->GetScene()->RemoveRoot(t);
    scene->AddRoot(t);
    Scene::MoveSubtree(t, scene);
}

void SceneManager::MoveToDontDestroyOnLoad(GameObject* root) {
    MoveGameObjectToScene(root, DontDestroyOnLoadScene());
}

Scene* SceneManager::SceneForNewObjects() {
    if (S().building) return S().building;
    if (S().active) return S().active;
    // The fallback becomes loaded and active, so the next root object joins it instead of getting
    // another scene.
    Scene* scene = NewScene("Untitled", -1);
    scene->_isLoaded = true;
    S().loaded.push_back(scene);
    S().active = scene;
    return scene;
}

void SceneManager::DestroyAllSceneObjects() {
    auto& s = S();
    s.ops.clear();
    // The scenes are listed up front, unloaded ones included, since their objects may still be
    // waiting for a deferred destroy.
    std::vector<Scene*> all;
    for (auto& scene : s.allScenes) all.push_back(scene.get());
    if (s.ddol) all.push_back(s.ddol.get());
    for (auto* scene : all)
        for (auto* root : scene->GetRootGameObjects()) Object::DestroyImmediate(root);
}

// Frees every Scene, so objects must be destroyed first: each holds a plain pointer to its scene.
// The build list survives.
void SceneManager::ClearScenes() {
    auto& s = S();
    s.loaded.clear();
    s.active = nullptr;
    s.building = nullptr;
    s.ops.clear();
    s.allScenes.clear();
    s.ddol.reset();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
