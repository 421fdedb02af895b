#include "framework/injector/InjectService.h"

#include "engine/core/Engine.h"

namespace tamsel {

namespace {

struct Entry {
    void* obj = nullptr;
    engine::LifeHandle life;  // set for engine objects
};

std::unordered_map<std::type_index, Entry>& Map() {
    static std::unordered_map<std::type_index, Entry> map;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // A reset of the engine world is a fresh process for the registry.
        engine::Engine::AddResetHandler([] {
            Map().clear();
            InjectService::OnBindAction.Clear();
        });
    }
    return map;
}

}  // namespace

void InjectService::Bind(std::type_index type, void* obj, engine::LifeHandle life) {
    Map()[type] = Entry{obj, std::move(life)};
    OnBindAction.Raise();
}

void* InjectService::Find(std::type_index type) {
    auto& map = Map();
    auto it = map.find(type);
    if (it == map.end()) return nullptr;
    if (it->second.life && !it->second.life->alive) return nullptr;
    return it->second.obj;
}

}  // namespace tamsel
