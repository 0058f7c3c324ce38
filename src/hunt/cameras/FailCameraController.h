#pragma once

#include <optional>
#include <vector>

#include "core/Vantel.h"

namespace vantel {

class Animal;

/// Shows a shot going astray. Its animation kicks the camera and the scope, and calls the methods that make the rest
/// happen.
class FailCameraController : public Component {
public:
    void StartFailAnimation(std::vector<Ref<Animal>> startled);

    Event<> onAnimationEnd;

private:
    /// After the rig and its shakers, whose work it undoes.
    int ExecutionOrder() const override { return 200; }
    void OnFrame() override;
    void OnLateFrame() override;

    void FreezeAnimal();
    void StartRunAnimation();
    void Shoot();
    void ShowDirt();
    void OnAnimationEnd();
    /// Zero when the shot meets no ground.
    Vec3 TryCalculateMissPosition();

    /// Animated: the camera's local angles, and the scope's way from where it was.
    Vec3 rotation{0};
    Vec3 scopeOffset{0};
    float followAnimalFactor = 0;

    std::vector<Ref<Animal>> animals;
    float cameraFov = 0;
    Vec3 initialScopeOffset{0};
    Quat previousCameraRotation;
    std::optional<Vec3> missPosition;

    VANTEL_FIELDS(FailCameraController, Component, rotation, scopeOffset, followAnimalFactor);
    VANTEL_METHODS(FailCameraController, FreezeAnimal, StartRunAnimation, Shoot, ShowDirt, OnAnimationEnd);
};

}  // namespace vantel
