/*
 * Lets one object announce something to many handlers, each tied to a handle that can remove it.
 * An Event creates its shared State at the first Subscribe and holds the only lasting strong
 * reference; subscriptions keep a weak one plus the handler's id, so unsubscribing after the event
 * is gone does nothing. SubscriptionTarget hides the argument types, which lets one Subscription
 * class serve every Event. Raise walks a copy of the list, and the removed flag carries removals
 * made meanwhile into that copy.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
struct SubscriptionTarget {
    virtual ~SubscriptionTarget() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

/// What Subscribe returns; keeps nothing alive and may outlive its event.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionTarget> t, uint64_t id) : _target(std::move(t)), _id(id) {}
    void Unsubscribe() {
        if (auto t = _target.lock()) t->Remove(_id);
        _target.reset();
        _id = 0;
    }
    bool Valid() const { return _id != 0 && !_target.expired(); }
    uint64_t Id() const { return _id; }

  private:
    std::weak_ptr<detail::SubscriptionTarget> _target;
    uint64_t _id = 0;
};

/// Releases its subscription when it goes out of scope.
class ScopedSubscription {
  public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : _sub(std::move(s)) {}
    // Leaves the source with id 0 and no target, so its destructor removes nothing.
    ScopedSubscription(ScopedSubscription&& o) noexcept : _sub(std::exchange(o._sub, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            _sub.Unsubscribe();
            _sub = std::exchange(o._sub, {});
        }
        return *this;
    }
    ~ScopedSubscription() { _sub.Unsubscribe(); }
    void Reset() { _sub.Unsubscribe(); }

  private:
    Subscription _sub;
};

/// Multicast event. Handlers run synchronously in subscription order on a snapshot; a handler removed
/// (or whose owner died) during a raise is skipped.
template <class... Args>
class Event {
    struct Handler {
        uint64_t id;
        std::function<void(Args...)> fn;
        LifeHandle owner;
        // Tells a handler subscribed without an owner, which stays until removed, from one whose
        // owner must still be alive.
        bool hasOwner;
        bool removed = false;
    };
    struct State : detail::SubscriptionTarget {
        std::vector<std::shared_ptr<Handler>> handlers;
        void Remove(uint64_t id) override {
            for (auto it = handlers.begin(); it != handlers.end(); ++it)
                if ((*it)->id == id) {
                    (*it)->removed = true;
                    // A raise in progress still shares this Handler through its snapshot, so a
                    // handler may remove itself while its function runs.
                    handlers.erase(it);
                    return;
                }
        }
    };

  public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr, false); }
    /// The handler is skipped, and dropped, once `owner` is destroyed.
    Subscription Subscribe(const Object* owner, std::function<void(Args...)> fn) {
        return Add(std::move(fn), owner ? owner->Life() : nullptr, owner != nullptr);
    }
    void Unsubscribe(Subscription& sub) { sub.Unsubscribe(); }
    void Unsubscribe(Subscription&& sub) { sub.Unsubscribe(); }

    void Raise(Args... args) const {
        if (!_state || _state->handlers.empty()) return;
        auto keep = _state;  // the event may be destroyed by a handler
        // Handlers added during the raise are missing from the copy and first run at the next
        // raise; the copied pointers also keep each function alive while it runs.
        auto snapshot = keep->handlers;
        for (auto& h : snapshot) {
            if (h->removed) continue;
            if (h->hasOwner && !(h->owner && h->owner->alive)) {
                keep->Remove(h->id);
                continue;
            }
            // Passed without moving, since the next handler needs the same arguments.
            h->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasSubscribers() const { return _state && !_state->handlers.empty(); }
    size_t Count() const { return _state ? _state->handlers.size() : 0; }
    void Clear() {
        if (!_state) return;
        // Marks them first so that a raise in progress skips the ones it has not reached.
        for (auto& h : _state->handlers) h->removed = true;
        _state->handlers.clear();
    }

  private:
    Subscription Add(std::function<void(Args...)> fn, LifeHandle owner, bool hasOwner) {
        if (!_state) _state = std::make_shared<State>();
        // Ids start at 1, because a Subscription uses 0 for none.
        uint64_t id = ++_nextId;
        _state->handlers.push_back(
            std::make_shared<Handler>(Handler{id, std::move(fn), std::move(owner), hasOwner}));
        return Subscription(_state, id);
    }

    std::shared_ptr<State> _state;
    uint64_t _nextId = 0;
};

}  // namespace engine
