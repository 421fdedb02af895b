#pragma once

namespace engine {

/// What every UI event carries. A handler may mark it used.
class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void ResetUsed() { _used = false; }

  private:
    bool _used = false;
};

}  // namespace engine
