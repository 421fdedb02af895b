#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The enabled instances of one drawable component type, for the renderer to walk. A component
/// adds itself on OnEnable and removes itself on OnDisable and OnDestroy; removal is O(1) and does
/// not keep the order.
template <class T>
class RenderRegistry {
  public:
    static const std::vector<T*>& All() { return List(); }

    static void Add(T* item, size_t& slot) {
        if (slot != NONE) return;
        slot = List().size();
        List().push_back(item);
    }
    static void Remove(size_t& slot) {
        if (slot == NONE) return;
        auto& list = List();
        list[slot] = list.back();
        list[slot]->_registrySlot = slot;
        list.pop_back();
        slot = NONE;
    }

    static constexpr size_t NONE = size_t(-1);

  private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
