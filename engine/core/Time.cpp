/*
 * Forwards the static clock calls to the TimeState of the current engine. Inside a physics step
 * both frame deltas and the game time switch to their fixed-step values.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Current().time; }
}  // namespace

float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().unscaledDeltaTime;
}
float Time::GameTime() {
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::RealTime() { return static_cast<float>(State().realTime); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
// A step of zero would keep the loop in TimeState::BeginFrame from ending, so zero, negative and
// NaN values fall back to 0.02.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds > 0.0f ? seconds : 0.02f; }
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = seconds; }
std::int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

}  // namespace engine
