#include "engine/core/Random.h"

namespace engine {

namespace {

// The 64-bit Mersenne Twister (the sequence of std::mt19937_64), with a twist that picks its
// constant without a branch: the library's branches on random bits and mispredicts half the time.
class Mt64 {
  public:
    explicit Mt64(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed) {
        _x[0] = seed;
        for (int k = 1; k < N; ++k) _x[k] = 6364136223846793005ull * (_x[k - 1] ^ (_x[k - 1] >> 62)) + k;
        _next = N;
    }

    uint64_t operator()() {
        if (_next >= N) Twist();
        uint64_t z = _x[_next++];
        z ^= (z >> 29) & 0x5555555555555555ull;
        z ^= (z << 17) & 0x71D67FFFEDA60000ull;
        z ^= (z << 37) & 0xFFF7EEE000000000ull;
        return z ^ (z >> 43);
    }

  private:
    static constexpr int N = 312, M = 156;

    static uint64_t Mix(uint64_t upper, uint64_t lower, uint64_t far) {
        constexpr uint64_t A = 0xB5026F5AA96619E9ull, UPPER = ~0ull << 31, LOWER = ~UPPER;
        uint64_t y = (upper & UPPER) | (lower & LOWER);
        return far ^ (y >> 1) ^ ((0 - (y & 1)) & A);
    }

    void Twist() {
        int k = 0;
        for (; k < N - M; ++k) _x[k] = Mix(_x[k], _x[k + 1], _x[k + M]);
        for (; k < N - 1; ++k) _x[k] = Mix(_x[k], _x[k + 1], _x[k + M - N]);
        _x[N - 1] = Mix(_x[N - 1], _x[0], _x[M - 1]);
        _next = 0;
    }

    uint64_t _x[N];
    int _next = N;
};

uint64_t g_seed = 0x9E3779B97F4A7C15ull;
Mt64 g_gen(g_seed);
uint64_t g_span = 0;   // the last integer span drawn from
uint64_t g_limit = 0;  // its rejection limit

}  // namespace

void Random::InitState(uint64_t seed) {
    g_seed = seed;
    g_gen.Seed(seed);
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
    if (span != g_span) {
        g_span = span;
        g_limit = UINT64_MAX - UINT64_MAX % span;
    }
    uint64_t v;
    do v = Next();
    while (v >= g_limit);
    return static_cast<int>(lo + static_cast<int64_t>(v % span));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Next() >> 40) / double((1ull << 24) - 1));
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

}  // namespace engine
