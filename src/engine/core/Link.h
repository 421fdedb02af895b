#pragma once

namespace engine {

template <class T>
class ScopedLink;

/// The observing end of a one-to-one link, e.g. a rule's pointer to the view that shows it. Neither
/// end owns the other: the ScopedLink that set it clears it when that goes (or unbinds, or binds
/// elsewhere), and when this end goes first it unbinds that ScopedLink, so no end is left pointing at
/// freed memory. Null while nothing is bound.
template <class T>
class BackLink {
  public:
    BackLink() = default;
    BackLink(const BackLink&) = delete;
    BackLink& operator=(const BackLink&) = delete;
    ~BackLink() { Reset(); }

    T* Get() const { return _target; }
    T* operator->() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }
    /// Lets go from this side; the ScopedLink that was bound is left unbound.
    void Reset();

  private:
    friend class ScopedLink<T>;
    T* _target = nullptr;
    ScopedLink<T>* _bound = nullptr;
};

/// The binding end, kept by the object the link points at (`target`, usually the owner's `this`).
/// Binding a BackLink that another ScopedLink holds takes it over; that one is left unbound.
template <class T>
class ScopedLink {
  public:
    explicit ScopedLink(T* target) : _target(target) {}
    ScopedLink(const ScopedLink&) = delete;
    ScopedLink& operator=(const ScopedLink&) = delete;
    ~ScopedLink() { Reset(); }

    void Bind(BackLink<T>& link) {
        if (_link == &link) return;
        Reset();
        link.Reset();
        link._target = _target;
        link._bound = this;
        _link = &link;
    }
    /// Clears the BackLink if it is still this one's; nothing otherwise.
    void Reset() {
        if (!_link) return;
        _link->_target = nullptr;
        _link->_bound = nullptr;
        _link = nullptr;
    }
    bool Bound() const { return _link != nullptr; }

  private:
    friend class BackLink<T>;
    T* _target;
    BackLink<T>* _link = nullptr;
};

template <class T>
void BackLink<T>::Reset() {
    if (_bound) _bound->_link = nullptr;
    _bound = nullptr;
    _target = nullptr;
}

}  // namespace engine
