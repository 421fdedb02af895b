#pragma once

#include <string>
#include <typeindex>

namespace Utils {

/// The unqualified class name of a type ("Bullet" for Morvane::View::Bullet).
std::string ClassName(std::type_index type);

}  // namespace Utils
