#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/GameObject.h"

namespace engine {

/// A registered template: a builder that makes a fresh object tree and returns its root component.
/// Copies share the template. `Type()` is the concrete class of the root component it builds.
template <class T>
class Prefab {
  public:
    using Builder = std::function<T*(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : Prefab(std::move(name), std::move(builder), typeid(T)) {}

    /// A template of T whose root component is the derived class D.
    template <class D>
    static Prefab Of(std::string name, std::function<D*(Transform*)> builder) {
        static_assert(std::is_base_of_v<T, D>);
        return Prefab(
            std::move(name), [b = std::move(builder)](Transform* p) -> T* { return b(p); }, typeid(D));
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*> && !std::is_same_v<T, U>>>
    operator Prefab<U>() const {
        if (!_impl) return {};
        auto impl = _impl;
        return Prefab<U>(
            impl->name, [impl](Transform* p) -> U* { return impl->builder(p); }, impl->type);
    }

    explicit operator bool() const { return _impl != nullptr; }
    bool operator==(const Prefab& o) const { return _impl == o._impl; }
    const std::string& Name() const {
        static const std::string empty;
        return _impl ? _impl->name : empty;
    }
    std::type_index Type() const { return _impl ? _impl->type : std::type_index(typeid(void)); }

    /// Builds a copy. Prefer Instantiate, which delays Awake until the copy is complete.
    T* Build(Transform* parent) const { return _impl ? _impl->builder(parent) : nullptr; }

    Prefab(std::string name, Builder builder, std::type_index type)
        : _impl(std::make_shared<Impl>(Impl{std::move(name), std::move(builder), type})) {}

  private:
    struct Impl {
        std::string name;
        Builder builder;
        std::type_index type;
    };
    std::shared_ptr<Impl> _impl;
};

/// Builds a copy of `prefab` under `parent`; its components get Awake/OnEnable once it is complete.
template <class T>
T* Instantiate(const Prefab<T>& prefab, Transform* parent = nullptr) {
    Engine::ConstructionScope scope;
    return prefab.Build(parent);
}

/// Same, placed at a world position and rotation before it wakes.
template <class T>
T* Instantiate(const Prefab<T>& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    Engine::ConstructionScope scope;
    T* root = prefab.Build(parent);
    if (root) {
        root->GetTransform()->SetPosition(position);
        root->GetTransform()->SetRotation(rotation);
    }
    return root;
}

}  // namespace engine
