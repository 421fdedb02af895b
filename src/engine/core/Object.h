#pragma once

#include <memory>
#include <string>

namespace engine {

/// Shared flag that outlives its object so handles can tell it is gone.
struct LifeToken {
    bool alive = true;
};

/// Base of game objects and components: a name, an id and a life token.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

    /// Destroys the object at the end of the frame (a game object takes its children with it).
    static void Destroy(Object* obj);
    /// Destroys the object now. For pools, scene unloads and tests.
    static void DestroyImmediate(Object* obj);
    /// Keeps a root game object (or the root of a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

  protected:
    std::string _name;

  private:
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    int _instanceId;
};

}  // namespace engine
