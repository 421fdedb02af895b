#pragma once

#include <memory>
#include <vector>

#include "game/configs/CardConfig.h"
#include "game/configs/CardType.h"

namespace Morvane::Logic {

/// The card deck of one level: its own copy of the card kinds, drawn by weight.
class Cards {
  public:
    explicit Cards(std::vector<std::shared_ptr<Configs::CardConfig>> configs);

    const std::vector<std::shared_ptr<Configs::CardConfig>>& Configs() const { return _configs; }

    /// Drops every card kind of that type from this deck (the configuration is untouched).
    void RemoveUpgrade(Configs::CardType type);
    /// A card kind drawn with probability proportional to its Weight; null for an empty deck.
    std::shared_ptr<Configs::CardConfig> GetRandomUpgrade() const;

  private:
    std::vector<std::shared_ptr<Configs::CardConfig>> _configs;
};

}  // namespace Morvane::Logic
