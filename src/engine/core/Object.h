#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

/// A shared "still alive" flag that outlives its object, so handles can tell it is gone. Counted
/// without atomics: engine objects live on the main thread only.
class LifeHandle {
  public:
    struct Token {
        bool alive = true;
        uint32_t refs = 1;
    };

    LifeHandle() = default;
    LifeHandle(std::nullptr_t) {}
    static LifeHandle Make() {
        LifeHandle h;
        h._token = new Token();
        return h;
    }
    LifeHandle(const LifeHandle& o) : _token(o._token) {
        if (_token) ++_token->refs;
    }
    LifeHandle(LifeHandle&& o) noexcept : _token(std::exchange(o._token, nullptr)) {}
    LifeHandle& operator=(LifeHandle o) noexcept {
        std::swap(_token, o._token);
        return *this;
    }
    ~LifeHandle() { reset(); }

    void reset() {
        if (_token && --_token->refs == 0) delete _token;
        _token = nullptr;
    }
    Token* operator->() const { return _token; }
    explicit operator bool() const { return _token != nullptr; }

  private:
    Token* _token = nullptr;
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
    const LifeHandle& Life() const { return _life; }

    /// Destroys the object at the end of the frame (a game object takes its children with it).
    static void Destroy(Object* obj);
    /// Destroys the object now. For pools, scene unloads and tests.
    static void DestroyImmediate(Object* obj);
    /// Keeps a root game object (or the root of a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

  protected:
    std::string _name;

  private:
    LifeHandle _life = LifeHandle::Make();
    int _instanceId;
};

}  // namespace engine
