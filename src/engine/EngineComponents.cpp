/*
 * Has the rendering, animation, audio, canvas, control and physics code register its component
 * types, one call for each. The Engine constructor runs it once, before a frame can step.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/controls/ControlComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"

namespace engine {

void RegisterEngineComponents() {
    // One line a subsystem.
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterCanvasComponents();
    RegisterControlComponents();
    RegisterPhysicsComponents();
}

}  // namespace engine
