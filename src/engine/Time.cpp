/*
 * Moves both clocks on by one frame and counts it.
 */
#include "engine/Time.h"

namespace Engine {

void Time::Advance(double frameSeconds) {
    deltaTime = frameSeconds;
    time += frameSeconds;
    unscaledTime += frameSeconds;
    ++frameCount;
}

}  // namespace Engine
