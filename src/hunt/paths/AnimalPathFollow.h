#pragma once

#include "hunt/paths/Path.h"

namespace vantel {

class Animal;

/// Moves an animal along its path by as much as its animation walks, and asks for a new gait at every anchor.
class AnimalPathFollow : public Component {
public:
    /// The animal heads for the farther end of the point's path.
    void Setup(const PathPoint& spawnPoint);
    /// Follows a path from its start, without waiting for a minigame.
    void SetupDebug(Ref<Path> followed);
    void ForceStop();

    Ref<Path> CurrentPath() const { return currentPoint.path; }
    bool IsInverted() const { return pathInverted; }
    /// To the next anchor.
    float RemainingDistance() const;
    /// The latest frame's travel.
    Vec3 LastVelocity() const { return lastVelocity; }

    /// The animal has come to where it stops for good.
    Event<> complete;

private:
    void OnCreate() override;
    void OnMinigameStarted();
    void OnRootMotion();

    void Begin(const PathPoint& point, bool inverted, bool started);
    /// False when the path ends before `distance` is used up.
    bool Travel(float distance);
    void SetNextPoint(int anchor, int direction);
    void Place(float travelled);

    int Direction() const { return pathInverted ? -1 : 1; }
    /// The curve that leads on from an anchor, if there is one.
    std::optional<int> CurveAfter(int anchor) const;
    Vec3 PositionAt(float progressOnCurve) const;

    /// Above the ground.
    float offset = 0;

    Ref<Animal> animal;
    /// The anchor passed last, and the distance from it in the direction of travel.
    PathPoint currentPoint;
    float progress = 0;
    Vec3 lastVelocity{0};
    bool pathInverted = false;
    bool waitingForPlayer = false;
    bool minigameStarted = false;

    VANTEL_FIELDS(AnimalPathFollow, Component, offset);
};

/// Sends its animal along a path from the start, for trying paths out.
class AnimalPathSelector : public Component {
    int ExecutionOrder() const override { return 1; }
    void OnCreate() override { Host().GetOrAddComponent<AnimalPathFollow>()->SetupDebug(path); }

    Ref<Path> path;

    VANTEL_FIELDS(AnimalPathSelector, Component, path);
};

}  // namespace vantel
