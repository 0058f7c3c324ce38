#pragma once

#include <vector>

#include "core/Vantel.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace vantel {

/// Sets its animator's trigger "Animate" now and then.
class PropAnimator : public Component {
    void OnEnable() override { animating = StartRoutine(Animate()); }
    void OnDisable() override { animating.Stop(); }
    Routine Animate();

    // In seconds.
    float minAnimationDelay = 0;
    float maxAnimationDelay = 0;
    float maxAnimationTime = 0;

    RoutineHandle animating;

    VANTEL_FIELDS(PropAnimator, Component, minAnimationDelay, maxAnimationDelay, maxAnimationTime);
};

/// Each time its state is entered, picks the next idle variant as the float "StateId": all once before any twice.
class PropStateSwitcher : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    int idleStateCount = 1;
    std::vector<int> availableStates;

    VANTEL_RECORD(PropStateSwitcher, idleStateCount);
};

/// Marks an object that the debug menu of a location's test harness can switch off.
class LocationDebugObject : public Component {
    VANTEL_FIELDS(LocationDebugObject, Component);
};

/// Four radii in metres, by the colours in which a scene editor shows them. The game draws nothing.
class DrawSphere : public Component {
    int green = 0;
    int yellow = 0;
    int blue = 0;
    int red = 0;

    VANTEL_FIELDS(DrawSphere, Component, green, yellow, blue, red);
};

/// The same, by number.
class RadiusGizmo : public Component {
    int r1 = 0;
    int r2 = 0;
    int r3 = 0;
    int r4 = 0;

    VANTEL_FIELDS(RadiusGizmo, Component, r1, r2, r3, r4);
};

/// Marks a terrain whose texture weights a scene editor is to show.
class DrawSplatmapWeights : public Component {
    VANTEL_FIELDS(DrawSplatmapWeights, Component);
};

/// Takes the materials that a scene editor's own camera needs. The game has no such camera.
class SceneViewFixer : public Component {
public:
    void AddMaterial(const Camera& /*camera*/, const Material& /*material*/) {}

    VANTEL_FIELDS(SceneViewFixer, Component);
};

}  // namespace vantel
