#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/injector/InjectField.h"

namespace tamsel {

/// The process-wide registry through which services and scene components find each other: one
/// object per type, looked up by exact type. An entry whose object was destroyed reads as missing.
class InjectService {
  public:
    template <class T>
    static void Bind(T* obj) {
        Bind(typeid(T), obj, LifeOf(obj));
    }
    static void Bind(std::type_index type, void* obj, engine::LifeHandle life = nullptr);

    /// Fills the object's marked fields from the registry; fields without an entry keep their value.
    static void BindFields(IInjectable* obj) {
        if (obj) obj->InjectFields();
    }

    /// The object registered under exactly T, or null.
    template <class T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    static void Fill(T*& field) {
        if (auto* found = Get<T>()) field = found;
    }
    template <class T>
    static void Fill(engine::Ref<T>& field) {
        if (auto* found = Get<T>()) field = found;
    }

    static inline engine::Event<> OnBindAction;

  private:
    template <class T>
    static engine::LifeHandle LifeOf(T* obj) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return obj ? obj->Life() : nullptr;
        else
            return nullptr;
    }
    static void* Find(std::type_index type);
};

}  // namespace tamsel
