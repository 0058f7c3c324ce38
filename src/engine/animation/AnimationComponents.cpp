/*
 * Makes the animator and the timeline director known to `ComponentTypes`, which can then create
 * them by type.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentTypes::Add<Animator, TimelineDirector>();
}

}  // namespace engine
