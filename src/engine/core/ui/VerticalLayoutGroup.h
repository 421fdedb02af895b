#pragma once

#include "engine/core/ui/LayoutGroup.h"

namespace engine {

/// Lays its active children out top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
