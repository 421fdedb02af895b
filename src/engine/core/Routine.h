/*
 * Turns C++20 coroutines into routines that run across frames. Calling one makes a suspended
 * Routine that owns its frame; once started, a Runner owns the outermost frame. Each co_await of a
 * wait goes through await_transform to SetWait, which notes the innermost frame as the Runner's
 * leaf, so a later Resume enters there directly and not from the top. Awaiting another Routine
 * passes control into it and, at its end, back to the awaiting frame within the same resume.
 * Coroutine is the weak outside view of the Runner.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class Component;

/// Waits a routine can co_await.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};  // scaled time
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitUntil {
    std::function<bool()> predicate;
};

template <class T = void>
class Routine;

namespace detail {

enum class WaitKind { None, Frame, Scaled, Realtime, While, Until };

/// One started routine: owns the outermost frame and knows which frame waits on what.
struct Runner {
    std::coroutine_handle<> top;
    // The frame to resume next. Unless it is top itself, it is owned by the frame that awaits it
    // and not by the Runner.
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double target = 0;
    std::function<bool()> predicate;
    uint64_t waitFrame = 0;
    Component* host = nullptr;
    LifeHandle hostLife;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    std::exception_ptr error;

    ~Runner();
    /// Resumes the waiting frame; logs an escaped exception and ends the routine.
    void Resume();
    bool WaitSatisfied() const;
    /// Ends the routine; its frames are freed now, or right after the current resume when it is running.
    void Stop();
    void Destroy();
};

void SetWait(Runner* r, std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> pred);

struct PromiseBase {
    // Null in a frame that was not started; its waits then do not suspend, see WaitAwaiter.
    Runner* runner = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        // Stays suspended at the end, since the parent still reads the value or error from this
        // promise; destroying the frame is left to its owner.
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& p = h.promise();
            // An awaited child leaves its error in its own promise, where await_resume rethrows it
            // into the parent; only an outermost frame reports to the Runner.
            if (p.continuation) return p.continuation;
            if (p.runner) {
                p.runner->finished = true;
                if (p.error) p.runner->error = p.error;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
        Runner* runner;
        WaitKind kind;
        double seconds;
        std::function<bool()> pred;
        bool await_ready() const noexcept { return runner == nullptr; }
        void await_suspend(std::coroutine_handle<> h) { SetWait(runner, h, kind, seconds, std::move(pred)); }
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame) { return {runner, WaitKind::Frame, 0, nullptr}; }
    WaitAwaiter await_transform(WaitForSeconds w) { return {runner, WaitKind::Scaled, w.seconds, nullptr}; }
    WaitAwaiter await_transform(WaitForSecondsRealtime w) {
        return {runner, WaitKind::Realtime, w.seconds, nullptr};
    }
    WaitAwaiter await_transform(WaitWhile w) { return {runner, WaitKind::While, 0, std::move(w.predicate)}; }
    WaitAwaiter await_transform(WaitUntil w) { return {runner, WaitKind::Until, 0, std::move(w.predicate)}; }
    // Defined below, after ChildAwaiter, because the return type is deduced from its body.
    template <class U>
    auto await_transform(Routine<U>&& child);
    // Lets a named routine be awaited without std::move; it is empty afterwards.
    template <class U>
    auto await_transform(Routine<U>& child) {
        return await_transform(std::move(child));
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Routine<T> get_return_object();
    void return_value(T v) { value = std::move(v); }
};

template <>
struct Promise<void> : PromiseBase {
    Routine<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

/// A coroutine that a component runs over several frames. Lazy: nothing runs until it is started
/// with StartCoroutine or awaited by another routine (which then waits for its end and its result).
template <class T>
class Routine {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) _h.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(_h); }
    // Gives up ownership without destroying; the caller must see that the frame is destroyed.
    Handle Release() { return std::exchange(_h, {}); }
    Handle GetHandle() const { return _h; }

  private:
    Handle _h;
};

namespace detail {

template <class T>
Routine<T> Promise<T>::get_return_object() {
    return Routine<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Routine<void> Promise<void>::get_return_object() {
    return Routine<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

template <class U>
struct ChildAwaiter {
    // Kept in the awaiter, hence in the parent's frame, so destroying the parent frees the whole
    // chain of children.
    Routine<U> child;
    bool await_ready() const noexcept { return !child; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        auto& cp = child.GetHandle().promise();
        cp.continuation = parent;
        // Hands the Runner down before the child's body starts, so waits at any depth set the leaf
        // of the same Runner.
        cp.runner = parent.promise().runner;
        return child.GetHandle();
    }
    // An empty routine yields a value-initialized U at once; a child that threw has no value, so
    // its error is checked first.
    U await_resume() {
        if (!child) {
            if constexpr (std::is_void_v<U>)
                return;
            else
                return U{};
        }
        auto& cp = child.GetHandle().promise();
        if (cp.error) std::rethrow_exception(cp.error);
        if constexpr (!std::is_void_v<U>) return std::move(*cp.value);
    }
};

template <class U>
auto PromiseBase::await_transform(Routine<U>&& child) {
    return ChildAwaiter<U>{std::move(child)};
}

// Takes the routine by value, since this lazy frame starts later and must hold it until then; the
// result is dropped while exceptions pass on.
template <class T>
Routine<void> Discard(Routine<T> r) {
    co_await std::move(r);
}

}  // namespace detail

/// Handle to a started routine; empty once it ended or was stopped.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<detail::Runner> r) : _runner(std::move(r)) {}
    bool IsRunning() const {
        // Null once the Runner is freed; the flags cover the time between the routine's end and
        // that.
        auto r = _runner.lock();
        return r && !r->finished && !r->stopped;
    }
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<detail::Runner> Lock() const { return _runner.lock(); }

  private:
    std::weak_ptr<detail::Runner> _runner;
};

}  // namespace engine
