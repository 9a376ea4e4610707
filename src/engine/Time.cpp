/*
 * Forwards each call to the clock of the current runtime, so nothing is cached here and a runtime
 * must be current. The two detail functions offer game and real time as free functions.
 */
#include "engine/Time.h"

#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

float Time::DeltaTime() { return Runtime::Current().GetClock().deltaTime; }
float Time::UnscaledDeltaTime() { return Runtime::Current().GetClock().unscaledDeltaTime; }
float Time::TimeScale() { return Runtime::Current().GetClock().timeScale; }
// Negative scales are stored as 0, so time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Runtime::Current().GetClock().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::Now() { return Runtime::Current().GetClock().time; }
double Time::UnscaledNow() { return Runtime::Current().GetClock().unscaledTime; }
int Time::FrameCount() { return Runtime::Current().GetClock().frameCount; }

namespace detail {
double GameTimeNow() { return Time::Now(); }
double RealTimeNow() { return Time::UnscaledNow(); }
} // namespace detail

} // namespace engine
