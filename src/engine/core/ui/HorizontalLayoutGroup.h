#pragma once

#include "engine/core/ui/LayoutGroup.h"

namespace engine {

/// Lays its active children out left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
