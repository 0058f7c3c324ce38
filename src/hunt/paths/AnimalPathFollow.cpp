/*
 * Turns the stride of the animal's animation into progress along its path: the horizontal length
 * of each root motion is added to the distance from the anchor passed last, and the animal is set
 * on the curve at that distance. Passing an anchor switches to the next curve and asks the state
 * switcher for a gait, or for idling. Until a Setup method has given it a path, root motion is
 * applied unchanged.
 */
#include "hunt/paths/AnimalPathFollow.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "hunt/animals/Animal.h"
#include "hunt/paths/Ground.h"

namespace vantel {
namespace {

constexpr float lookAheadMetres = 1.5f;
constexpr float turnRatePerSecond = 6;
/// Nearer than this, the point ahead gives no direction.
constexpr float shortestLookMetres = 0.01f;

}  // namespace

void AnimalPathFollow::OnCreate() {
    animal = GetComponent<Animal>();
    animal->onMinigameStarted.Add(this, &AnimalPathFollow::OnMinigameStarted);
    animal->onAnimalDie.Add(this, &AnimalPathFollow::DestroyComponent);
    animal->onMinigameFailed.Add(this, &AnimalPathFollow::DestroyComponent);
    animal->animator->onRootMotion.Add(this, &AnimalPathFollow::OnRootMotion);
}

// On a path of 5 curves, anchor 4 has 4 curves behind it and 1 ahead, so the animal goes inverted,
// towards anchor 0. Curves are counted here, not metres, and chance decides a tie.
void AnimalPathFollow::Setup(const PathPoint& spawnPoint) {
    const int behind = spawnPoint.PathIndex();
    const int ahead = spawnPoint.path->PointsCount() - behind;
    Begin(spawnPoint, behind == ahead ? Random::Shared().Value() > 0.5f : behind > ahead, false);
}

void AnimalPathFollow::SetupDebug(Ref<Path> followed) {
    animal->animator->Rebind();
    Begin(followed->GetControlPoint(0), false, true);
}

void AnimalPathFollow::Begin(const PathPoint& point, bool inverted, bool started) {
    currentPoint = point;
    progress = 0;
    pathInverted = inverted;
    waitingForPlayer = false;
    minigameStarted = started;
    animal->stateSwitcher->SetInitialState(point);
}

void AnimalPathFollow::ForceStop() {
    animal->stateSwitcher->IdleLoop();
}

void AnimalPathFollow::OnMinigameStarted() {
    minigameStarted = true;
    if (std::exchange(waitingForPlayer, false)) animal->stateSwitcher->FinishIdleLoop();
}

// Curve n joins anchors n and n + 1, so the way on from anchor 2 is curve 2, or curve 1 when
// inverted. The last anchor has none going forward, nor has anchor 0 when inverted.
std::optional<int> AnimalPathFollow::CurveAfter(int anchor) const {
    const int curve = pathInverted ? anchor - 1 : anchor;
    return curve >= 0 && curve < CurrentPath()->PointsCount() ? std::optional(curve) : std::nullopt;
}

float AnimalPathFollow::RemainingDistance() const {
    const std::optional<int> curve = CurveAfter(currentPoint.PathIndex());
    return curve ? CurrentPath()->RelativeDistances()[*curve] - progress : 0;
}

void AnimalPathFollow::OnRootMotion() {
    if (!CurrentPath()) return animal->animator->ApplyRootMotion();
    if (!CurveAfter(currentPoint.PathIndex())) return;

    const Vec3 step = ProjectOnPlane(animal->animator->RootPosition() - Host().Position(), axis::up);
    const float length = glm::length(step);
    if (Travel(glm::dot(Host().Forward(), step) > 0 ? length : -length)) Place(length);
}

bool AnimalPathFollow::Travel(float distance) {
    const std::vector<float>& lengths = CurrentPath()->RelativeDistances();
    const auto currentLength = [&] { return lengths[CurveAfter(currentPoint.PathIndex()).value()]; };
    float reached = progress + distance;
    // With curves of 4 and 5 metres, a step of 1 from progress 3.5 reaches 4.5, which is 0.5 on
    // the second curve; a step of -0.5 from 0.2 there gives -0.3, which is 3.7 on the first.
    // currentLength() follows currentPoint, so the old length is subtracted before the switch and
    // the new one added after it.
    while (reached > currentLength() || reached < 0) {
        const bool onward = reached > 0;
        const int direction = onward ? Direction() : -Direction();
        const int anchor = currentPoint.PathIndex() + direction;
        if (!CurveAfter(anchor)) return false;
        if (onward) reached -= currentLength();
        currentPoint = CurrentPath()->Anchor(anchor);
        if (!onward) reached += currentLength();
        progress = Clamp(reached, 0, currentLength());
        SetNextPoint(anchor, direction);
    }
    progress = reached;
    return true;
}

void AnimalPathFollow::SetNextPoint(int anchor, int direction) {
    const int last = CurrentPath()->PointsCount();
    const int twoAhead = anchor + 2 * direction;
    // Going forward over 4 curves, anchor 3 looks ahead to 5, past the last anchor, so idling is
    // requested there already. Anchor 2 looks ahead to 4 and gets the ending state.
    if (twoAhead < 0 || twoAhead > last) {
        Log::Message("Detected end of the path, idle looping");
        complete();
        animal->stateSwitcher->IdleLoop();
    } else if (minigameStarted || currentPoint.stopSettings == EPathStopSettings::DONT_STOP) {
        const bool isEnding = twoAhead == 0 || twoAhead == last;
        animal->stateSwitcher->SetNextState(currentPoint, CurrentPath()->Anchor(anchor + direction), isEnding);
    } else {
        Log::Message("Waiting for player to start minigame, idle looping");
        animal->stateSwitcher->IdleLoop();
        waitingForPlayer = true;
    }
}

Vec3 AnimalPathFollow::PositionAt(float progressOnCurve) const {
    Path& path = *CurrentPath();
    const int curve = CurveAfter(currentPoint.PathIndex()).value();
    // The curve's table starts at its lower anchor, so when inverted, progress 3 on a curve of 10
    // is found at 7.
    const float distance = pathInverted ? path.RelativeDistances()[curve] - progressOnCurve : progressOnCurve;
    const Vec3 position = path.GetPositionAndDirectionOnCurve(curve, distance).position;
    return path.isGrounded ? Ground::At(position, offset) : position;
}

void AnimalPathFollow::Place(float travelled) {
    const Vec3 position = PositionAt(progress);
    // The point ahead is clamped to the current curve, so it closes in on the animal near an
    // anchor; in the last centimetre the heading is kept.
    const Vec3 ahead = PositionAt(progress + lookAheadMetres) - position;
    if (glm::length(ahead) > shortestLookMetres) {
        Host().SetRotation(Slerp(Host().Rotation(), LookRotation(ahead), Time::Delta() * turnRatePerSecond));
    }
    lastVelocity = Host().Forward() * travelled;
    animal->stateSwitcher->SetSlopeAngle(DeltaAngle(0, Host().Euler().x));
    Host().SetPosition(position);
}

}  // namespace vantel
