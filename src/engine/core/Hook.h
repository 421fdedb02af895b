#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// A single-answer hook: at most one handler, whose answer the caller uses (a block asking whether a
/// merge took it, a button asking whether a purchase went through). Bind replaces the handler;
/// Unbind(owner) removes it only when `owner` bound the one in place, so a late unbind never drops a
/// newer handler. Without a handler Call gives its fallback answer (nothing for a void hook).
template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
  public:
    void Bind(const void* owner, std::function<R(Args...)> handler) {
        _owner = owner;
        _handler = std::move(handler);
    }
    void Unbind(const void* owner) {
        if (_owner != owner) return;
        _owner = nullptr;
        _handler = nullptr;
    }
    bool IsBound() const { return static_cast<bool>(_handler); }
    /// Answering hooks: the handler's answer, else `fallback`.
    template <class F = R>
    requires(!std::is_void_v<F>) R Call(F fallback, Args... args)
    const { return _handler ? _handler(args...) : fallback; }
    /// Void hooks: the handler runs when there is one.
    template <class F = R>
    requires std::is_void_v<F>
    void Call(Args... args) const {
        if (_handler) _handler(args...);
    }

  private:
    const void* _owner = nullptr;
    std::function<R(Args...)> _handler;
};

}  // namespace engine
