#pragma once

#include <any>
#include <string>
#include <utility>

namespace Utils {

enum class ComparisonType {
    Equals = 1,
    NotEqual = 2,
    GreaterThan = 3,
    SmallerThan = 4,
    SmallerOrEqual = 5,
    GreaterOrEqual = 6,
};

/// What the editor does with the field while the comparison fails.
enum class DisablingType {
    ReadOnly = 2,
    DontDraw = 3,
};

/// Editor marker: the field is shown read-only, or not at all, unless the field named
/// `comparedPropertyName` passes the comparison with `comparedValue`. No run-time behaviour.
struct DrawIfAttribute {
    std::string comparedPropertyName;
    std::any comparedValue;
    ComparisonType comparisonType = ComparisonType::Equals;
    DisablingType disablingType = DisablingType::DontDraw;

    DrawIfAttribute(std::string comparedPropertyName, std::any comparedValue, ComparisonType comparisonType,
                    DisablingType disablingType = DisablingType::DontDraw)
        : comparedPropertyName(std::move(comparedPropertyName)),
          comparedValue(std::move(comparedValue)),
          comparisonType(comparisonType),
          disablingType(disablingType) {}

    /// Compares the named field, a bool, with true.
    DrawIfAttribute(std::string comparedPropertyName, DisablingType disablingType = DisablingType::DontDraw)
        : comparedPropertyName(std::move(comparedPropertyName)),
          comparedValue(true),
          disablingType(disablingType) {}
};

}  // namespace Utils
