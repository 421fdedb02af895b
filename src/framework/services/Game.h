#pragma once

namespace tamsel {

/// An empty base kept for game objects of later titles; nothing derives from it yet.
class Game {
  public:
    Game() = default;
    virtual ~Game() = default;
    virtual void Destroy() {}
};

}  // namespace tamsel
