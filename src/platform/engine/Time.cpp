/*
 * Answers static calls from the frame clock of the current engine, so one has to be current before
 * any call; the double times are narrowed to float.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {

float Time::time() {
  return static_cast<float>(Engine::Current()->time().time);
}
float Time::deltaTime() {
  return Engine::Current()->time().deltaTime;
}
float Time::unscaledTime() {
  return static_cast<float>(Engine::Current()->time().unscaledTime);
}
float Time::unscaledDeltaTime() {
  return Engine::Current()->time().unscaledDeltaTime;
}
float Time::timeScale() {
  return Engine::Current()->time().timeScale;
}
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) {
  Engine::Current()->time().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() {
  return Engine::Current()->time().frameCount;
}

}  // namespace engine
