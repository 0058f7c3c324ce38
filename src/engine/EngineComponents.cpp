#include "engine/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterEngineComponents() {
    // One line a subsystem.
    RegisterAnimationComponents();
    RegisterAudioComponents();
}

}  // namespace engine
