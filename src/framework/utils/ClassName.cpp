/*
 * Demangles a type's name through the C++ ABI and strips its scope, falling back to the raw name
 * when demangling fails.
 */
#include "framework/utils/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Utils {

std::string ClassName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto template_start = name.find('<');
    // Searching only before '<' keeps template arguments whole: "A::Box<B::C>" gives "Box<B::C>".
    auto scope = name.rfind("::", template_start);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Utils
