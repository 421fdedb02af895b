/*
 * Keeps a queue of reusable copies of one prefab. The constructor fills it with inactive copies,
 * Pop takes from the front and Push returns to the back. A popped copy is no longer tracked, so
 * its user has to push it back for it to be reused. The capacity is only the starting amount,
 * since Pop builds more when the queue runs out.
 */
#pragma once

#include <deque>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"

namespace tamsel {

/// A first-in, first-out pool for code that manages its own copies of one template.
template <class T>
class ObjectsPool {
  public:
    ObjectsPool(int capacity, engine::Prefab<T> prefab, engine::Transform* parent, bool autoDisable)
        : _prefab(std::move(prefab)), _parent(parent) {
        for (int i = 0; i < capacity; ++i) {
            // Uses the member because the parameter has already been moved from.
            T* obj = engine::Instantiate(_prefab, parent);
            if (!obj) continue;
            obj->GetGameObject()->SetActive(false);
            _list.push_back(obj);
        }
        _autoDisable = autoDisable;
    }
    static std::unique_ptr<ObjectsPool> NewInstance(int capacity, engine::Prefab<T> prefab,
                                                    engine::Transform* parent, bool autoDisable) {
        return std::make_unique<ObjectsPool>(capacity, std::move(prefab), parent, autoDisable);
    }

    /// The oldest free copy, or a new one when none is free; activated.
    T* Pop() {
        T* obj = nullptr;
        // Entries whose object is gone yield null and are discarded until a live one turns up.
        while (!obj && !_list.empty()) {
            obj = _list.front().Get();
            _list.pop_front();
        }
        if (!obj) obj = engine::Instantiate(_prefab, _parent.Get());
        if (obj) obj->GetGameObject()->SetActive(true);
        return obj;
    }

    // Push a copy once per Pop: the queue does not look for duplicates, and a copy queued twice
    // would be handed out twice. Without _autoDisable it stays as active as the caller left it.
    void Push(T* obj) {
        if (!obj) return;
        if (_autoDisable) obj->GetGameObject()->SetActive(false);
        _list.push_back(obj);
    }

    size_t Count() const { return _list.size(); }

  private:
    std::deque<engine::Ref<T>> _list;
    engine::Prefab<T> _prefab;
    engine::Ref<engine::Transform> _parent;
    bool _autoDisable = false;
};

}  // namespace tamsel
