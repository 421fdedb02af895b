#include "engine/core/ui/HorizontalLayoutGroup.h"
