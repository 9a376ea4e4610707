#pragma once

namespace engine {

// The frame clock. Game time advances by the frame time times the time
// scale; real time by the unscaled frame time.
struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
};

// Reads the current runtime's clock.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double Now();
    static double UnscaledNow();
    static int FrameCount();
};

} // namespace engine
