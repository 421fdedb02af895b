#include "engine/core/ui/VerticalLayoutGroup.h"
