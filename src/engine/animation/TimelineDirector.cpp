/*
 * Plays a cut scene from its beginning with a zero-length update, and ends playback on disable.
 */
#include "engine/animation/TimelineDirector.h"

namespace engine {

void TimelineDirector::Play() {
    Rebind();
    playing = true;
    Update(0);
}

void TimelineDirector::OnDisable() {
    playing = false;
    Animator::OnDisable();
}

}  // namespace engine
