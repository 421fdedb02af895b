#pragma once

#include <cstdint>

namespace engine {

/// Frame timing. Seconds everywhere. Real time is the sum of unscaled frame deltas, so headless
/// runs with a fixed step are repeatable.
class Time {
  public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    /// Scaled seconds since start.
    static double TimeSinceStart() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static double RealtimeSinceStartup() { return _unscaledTime; }
    static uint64_t FrameCount() { return _frameCount; }
    /// The physics step's default length; Engine::Reset restores it.
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    /// Seconds per physics step from the next step on; a length that is not positive and finite
    /// is ignored.
    static void SetFixedDeltaTime(float seconds);

  private:
    friend class Engine;
    static void Advance(float unscaledDt);
    static void Reset();

    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline uint64_t _frameCount = 0;
    static inline float _fixedDeltaTime = FIXED_DELTA_TIME;
};

/// Process-wide application settings.
class Application {
  public:
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    /// -1 means as fast as the platform allows.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static void ResetQuit() { _quitRequested = false; }
    static bool IsHeadless() { return _headless; }
    static void SetHeadless(bool h) { _headless = h; }
    /// How often play has come back after the window stopped it (focus lost, minimised, a hidden tab).
    static int Interruptions() { return _interruptions; }
    static void NoteInterruption() { ++_interruptions; }

  private:
    static inline int _targetFrameRate = -1;
    static inline bool _quitRequested = false;
    static inline bool _headless = true;
    static inline int _interruptions = 0;
};

}  // namespace engine
