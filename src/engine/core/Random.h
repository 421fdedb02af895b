#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The one seeded random source of the process. Same seed, same sequence, on every platform.
class Random {
  public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();

  private:
    static uint64_t Next();
};

}  // namespace engine
