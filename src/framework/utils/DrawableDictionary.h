#pragma once

namespace Utils {

/// Marker base by which the configuration editor recognises a dictionary it can author.
class DrawableDictionary {};

}  // namespace Utils
