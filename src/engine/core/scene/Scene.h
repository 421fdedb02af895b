#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// A loaded scene: its name, build index and root objects in order. Objects belong to exactly one scene.
class Scene {
  public:
    Scene(std::string name, std::string path, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _isLoaded; }
    int Handle() const { return _handle; }

    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<Transform*>& RootTransforms() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

  private:
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    void AddRoot(Transform* t);
    void RemoveRoot(Transform* t);
    /// Re-homes every object of the subtree to `scene`.
    static void MoveSubtree(Transform* root, Scene* scene);

    std::string _name;
    std::string _path;
    int _buildIndex;
    int _handle;
    bool _isLoaded = false;
    std::vector<Transform*> _roots;
};

}  // namespace engine
