#include "engine/render/GpuReleaseQueue.h"

namespace engine {

namespace {
uint64_t g_lastId = 0;
std::vector<uint64_t>& Released() {
    // Never destroyed: shared resources held in other statics die after it at exit.
    static auto* ids = new std::vector<uint64_t>();
    return *ids;
}
}  // namespace

uint64_t GpuReleaseQueue::NextId() {
    return ++g_lastId;
}

void GpuReleaseQueue::Release(uint64_t id) {
    Released().push_back(id);
}

std::vector<uint64_t> GpuReleaseQueue::Take() {
    std::vector<uint64_t> out;
    out.swap(Released());
    return out;
}

}  // namespace engine
