#pragma once

#include "engine/core/ui/TextGraphic.h"

namespace engine {

/// Basic label: shows its text literally in one size.
class Text : public TextGraphic {
  public:
    Text() : TextGraphic(14) {}
    std::vector<std::vector<TextRun>> Layout() const override;
};

}  // namespace engine
