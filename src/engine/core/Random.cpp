#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t g_seed = 0x9E3779B97F4A7C15ull;
std::mt19937_64 g_gen(g_seed);
}  // namespace

void Random::InitState(uint64_t seed) {
    g_seed = seed;
    g_gen.seed(seed);
}

uint64_t Random::Seed() {
    return g_seed;
}

uint64_t Random::Next() {
    return g_gen();
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling keeps the draw uniform without relying on library distributions.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do v = Next();
    while (v >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(v % span));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Next() >> 40) / double((1ull << 24) - 1));
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

}  // namespace engine
