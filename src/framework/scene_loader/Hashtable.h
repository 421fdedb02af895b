#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>

namespace tamsel {

/// A table of named values handed to a scene or a screen; null means "no data".
using Hashtable = std::unordered_map<std::string, std::any>;
using HashtablePtr = std::shared_ptr<const Hashtable>;

}  // namespace tamsel
