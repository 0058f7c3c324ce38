#pragma once

#include <vector>

#include "core/Vantel.h"

namespace vantel {

/// The hip, knee, ankle and foot of one leg.
struct IKStructure {
    Ref<SceneObject> startHandle;
    Ref<SceneObject> midHandle;
    Ref<SceneObject> endHandle;
    Ref<SceneObject> feetHandle;
};

/// Bends an animal's legs so that its feet meet uneven ground as the animation meant them to meet level ground.
class AnimalIK : public Component {
public:
    /// Gives the legs back the pose that the animation gave them.
    void ResetPosition();

    /// Found from the animal's foot bones.
    std::vector<IKStructure> ikStructures;

private:
    void OnCreate() override;
    void OnDisable() override { ResetPosition(); }
    // The fit is undone before the animator runs and made anew after it, so it never builds on itself.
    void OnFrame() override { ResetPosition(); }
    void OnLateFrame() override;

    void Solve(const IKStructure& leg);
    /// Where the ankle belongs; nothing when the animal does not stand on terrain.
    std::optional<Vec3> AdjustIKPos(Vec3 ankle) const;

    std::vector<std::pair<Ref<SceneObject>, Quat>> animatedRotations;

    VANTEL_FIELDS(AnimalIK, Component);
};

}  // namespace vantel
