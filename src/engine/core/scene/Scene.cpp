/*
 * Keeps a scene's ordered list of root transforms and the scene link of each object in a moved
 * subtree. The list holds plain pointers and owns nothing.
 */
#include "engine/core/scene/Scene.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"

namespace engine {

namespace {
int g_nextHandle = 1;
}

Scene::Scene(std::string name, std::string path, int buildIndex)
    : _name(std::move(name)), _path(std::move(path)), _buildIndex(buildIndex), _handle(g_nextHandle++) {}

// Returns a copy, so callers can destroy or move roots while they loop over it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto* t : _roots) out.push_back(t->GetGameObject());
    return out;
}

void Scene::AddRoot(Transform* t) {
    _roots.push_back(t);
}

void Scene::RemoveRoot(Transform* t) {
    auto it = std::find(_roots.begin(), _roots.end(), t);
    if (it != _roots.end()) _roots.erase(it);
}

void Scene::MoveSubtree(Transform* root, Scene* scene) {
    root->GetGameObject()->_scene = scene;
    for (auto* c : root->Children()) MoveSubtree(c, scene);
}

}  // namespace engine
