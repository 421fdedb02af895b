#pragma once

#include <string>
#include <vector>

namespace testsupport {

/// Collects named events in the order they happen, for asserting order.
struct Recorder {
    std::vector<std::string> events;
    void Add(std::string e) { events.push_back(std::move(e)); }
    void Clear() { events.clear(); }
};

}  // namespace testsupport
