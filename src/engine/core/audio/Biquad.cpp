/*
 * Computes second-order filter coefficients from a frequency, a Q and a sample rate. Each design
 * works in doubles and passes six raw values to Set, which scales them for Biquad::Next. Set
 * leaves the stored samples alone, so retuning a running filter keeps its history.
 */
#include "engine/core/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double PI = 3.14159265358979323846;

/// Angular frequency and the RBJ cookbook's alpha, the corner kept below Nyquist.
struct Corner {
    double cosw, alpha;
    Corner(float hz, float q, float rate) {
        // At a rate of 48000, a request for 30000 Hz becomes 23520.
        double w = 2 * PI * std::clamp(double(hz), 1.0, 0.49 * double(rate)) / double(rate);
        cosw = std::cos(w);
        // The floor on q keeps the divisor above zero; alpha is then at most ten times sin(w).
        alpha = std::sin(w) / (2 * std::max(double(q), 0.05));
    }
};

}  // namespace

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 makes the output's own coefficient 1, which is why Next has no a0 term.
    _b0 = float(b0 / a0);
    _b1 = float(b1 / a0);
    _b2 = float(b2 / a0);
    _a1 = float(a1 / a0);
    _a2 = float(a2 / a0);
}

void Biquad::SetLowPass(float hz, float q, float rate) {
    Corner c(hz, q, rate);
    Set((1 - c.cosw) / 2, 1 - c.cosw, (1 - c.cosw) / 2, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha);
}

void Biquad::SetBandPass(float hz, float q, float rate) {
    Corner c(hz, q, rate);
    Set(c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha);
}

Biquad Biquad::LowPass(float hz, float q, float rate) {
    Biquad f;
    f.SetLowPass(hz, q, rate);
    return f;
}

Biquad Biquad::HighPass(float hz, float q, float rate) {
    Corner c(hz, q, rate);
    Biquad f;
    f.Set((1 + c.cosw) / 2, -(1 + c.cosw), (1 + c.cosw) / 2, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha);
    return f;
}

Biquad Biquad::BandPass(float hz, float q, float rate) {
    Biquad f;
    f.SetBandPass(hz, q, rate);
    return f;
}

// The published 48 kHz stages, re-derived for any rate from their analogue prototypes.
Biquad Biquad::KShelf(float rate) {
    constexpr double F0 = 1681.974450955533, GAIN_DB = 3.999843853973347, Q = 0.7071752369554196;
    double k = std::tan(PI * F0 / double(rate));
    // At 0 Hz numerator and denominator both sum to 4k², a gain of 1; at Nyquist the ratio is vh,
    // about 1.585.
    double vh = std::pow(10.0, GAIN_DB / 20), vb = std::pow(vh, 0.4996667741545416);
    Biquad f;
    f.Set(vh + vb * k / Q + k * k, 2 * (k * k - vh), vh - vb * k / Q + k * k, 1 + k / Q + k * k,
          2 * (k * k - 1), 1 - k / Q + k * k);
    return f;
}

Biquad Biquad::KHighPass(float rate) {
    constexpr double F0 = 38.13547087602444, Q = 0.5003270373238773;
    double k = std::tan(PI * F0 / double(rate));
    // The numerator is passed multiplied by a0 so that Set's division cancels it.
    double a0 = 1 + k / Q + k * k;
    Biquad f;
    // The standard keeps this stage's numerator at 1, -2, 1; the meter's -0.691 dB assumes it.
    f.Set(a0, -2 * a0, a0, a0, 2 * (k * k - 1), 1 - k / Q + k * k);
    return f;
}

}  // namespace engine
