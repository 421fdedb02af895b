#pragma once

namespace engine {

/// A second-order IIR filter section (direct form I) with the usual audio designs. Frequencies in Hz.
class Biquad {
  public:
    static Biquad LowPass(float hz, float q, float rate);
    static Biquad HighPass(float hz, float q, float rate);
    /// Unit gain at `hz`.
    static Biquad BandPass(float hz, float q, float rate);
    /// The two stages of loudness measurement's K-weighting: a high shelf of about +4 dB above
    /// 1.5 kHz, then a high-pass at 38 Hz.
    static Biquad KShelf(float rate);
    static Biquad KHighPass(float rate);

    float Next(float x) {
        float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }
    /// Moves a low-pass's corner while it runs (a sweep), keeping its state.
    void SetLowPass(float hz, float q, float rate);
    void SetBandPass(float hz, float q, float rate);

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// K-weighting of one channel, as loudness meters hear it.
class KWeighting {
  public:
    explicit KWeighting(float rate) : _shelf(Biquad::KShelf(rate)), _highPass(Biquad::KHighPass(rate)) {}
    float Next(float x) { return _highPass.Next(_shelf.Next(x)); }

  private:
    Biquad _shelf;
    Biquad _highPass;
};

}  // namespace engine
