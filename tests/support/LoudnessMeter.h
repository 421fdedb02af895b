#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/audio/Biquad.h"

namespace testsupport {

/// Integrated loudness of a mono signal at `rate`, in LUFS, as broadcast meters measure it:
/// K-weighted, in 400 ms blocks overlapping by 75 %, gated at -70 LUFS and then 10 LU under the
/// mean of the blocks left. -200 for silence.
inline double IntegratedLoudness(const std::vector<float>& samples, float rate) {
    engine::KWeighting weighting(rate);
    std::vector<double> sums(samples.size() + 1, 0.0);
    for (size_t i = 0; i < samples.size(); ++i) {
        double y = weighting.Next(samples[i]);
        sums[i + 1] = sums[i] + y * y;
    }
    const size_t block = size_t(0.4f * rate), hop = block / 4;
    auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    std::vector<double> blocks;
    for (size_t end = block; end <= samples.size(); end += hop) {
        double meanSquare = (sums[end] - sums[end - block]) / double(block);
        if (meanSquare > 0 && lufs(meanSquare) > -70) blocks.push_back(meanSquare);
    }
    if (blocks.empty()) return -200;
    double mean = 0;
    for (double b : blocks) mean += b;
    const double gate = lufs(mean / double(blocks.size())) - 10;
    double gated = 0;
    size_t count = 0;
    for (double b : blocks)
        if (lufs(b) > gate) {
            gated += b;
            ++count;
        }
    return count ? lufs(gated / double(count)) : -200;
}

/// Share of the energy of `samples` that two cascaded second-order filters made by `make` let
/// through (a steep band edge).
template <class Make>
double EnergyShare(const std::vector<float>& samples, Make make) {
    engine::Biquad first = make(), second = make();
    double all = 0, passed = 0;
    for (float x : samples) {
        double y = second.Next(first.Next(x));
        all += double(x) * x;
        passed += y * y;
    }
    return all > 0 ? passed / all : 0;
}

}  // namespace testsupport
