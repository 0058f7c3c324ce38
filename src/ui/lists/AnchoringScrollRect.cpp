/*
 * Brings a scroll view to rest at a chosen position, either at once or by a routine that runs over
 * several frames. The end of a drag picks a target from the speed, crops it to the range and lets
 * the constraint adapter adjust it; MoveToPosition and MoveToAnchor name the target directly. Each
 * new move first stops the running one, because two routines would both set the position. A move
 * that is stopped does not raise onAnchorFinished.
 */
#include "ui/lists/AnchoringScrollRect.h"

#include "core/util/CanvasExtensions.h"

namespace vantel {
namespace {

/// In world units a second, each second.
constexpr float flingDeceleration = 30;
constexpr float shortestSnapSeconds = 0.1f;
constexpr float moveSeconds = 1;

}  // namespace

void AnchoringScrollRect::MoveToPosition(Vec2 position, bool immediate) {
    StopSnap();
    StopMovement();
    // An inactive object also goes straight to the target. This path raises onAnchorFinished
    // without onAnchorStarted.
    if (immediate || !Host().IsActiveInHierarchy()) {
        MoveContentToPosition(position);
        onAnchorFinished();
    } else {
        StartRoutine(StartMoveTo(position, moveSeconds));
    }
}

void AnchoringScrollRect::MoveToAnchor(Ref<VirtualElement> element, bool immediate) {
    const auto constraint = GetComponent<VirtualElementAnchorConstraint>();
    if (const auto position = constraint ? constraint->GetPositionForElement(element) : std::nullopt) {
        MoveToPosition(*position, immediate);
    }
}

void AnchoringScrollRect::MoveContentToPosition(Vec2 position) {
    SceneObject& moved = Content()->Host();
    Vec3 world = moved.Position();
    // Inverts ScrollPositionOf: with the view at x 10, position 3 puts the content at x 7. An axis
    // that does not scroll keeps its coordinate.
    if (IsHorizontal()) world.x = Host().Position().x - position.x;
    if (IsVertical()) world.y = Host().Position().y + position.y;
    moved.SetPosition(world);
}

void AnchoringScrollRect::MoveContentToPositionNormalized(Vec2 position) {
    if (IsHorizontal()) SetNormalizedPosition(Horizontal, position.x);
    if (IsVertical()) SetNormalizedPosition(Vertical, position.y);
}

void AnchoringScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    StopSnap();
}

void AnchoringScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (!snapToAnchorBounds) return;
    const Vec2 speed = Velocity() * Vec2(Host().WorldScale()) * Vec2(-1, 1);
    // A speed of 15 gives 0.5 seconds and a target 7.5 further on; a speed of 1 would give 0.033
    // seconds and is raised to 0.1.
    const float duration = std::max(glm::length(speed) / flingDeceleration, shortestSnapSeconds);
    StopMovement();

    Vec2 target = CropPosition(Position() + speed * duration, RecalculateBounds());
    // Comes after the crop, so the adapter has the last word on the target.
    if (constraintAdapter) target = constraintAdapter->ConstraintPosition(target);
    StopSnap();
    StartRoutine(StartMoveTo(target, duration));
}

void AnchoringScrollRect::OnDisable() {
    ScrollView::OnDisable();
    StopSnap();
}

Rect AnchoringScrollRect::RecalculateBounds() const {
    const Bounds box = GetWorldBounds(*Content());
    const Rect range = Rect::FromSize(Position() + Vec2(box.min.x, -box.max.y), Vec2(box.Size()));
    return constraintAdapter ? constraintAdapter->ConstraintBounds(range) : range;
}

Vec2 AnchoringScrollRect::CropPosition(Vec2 position, const Rect& range) const {
    // One NaN coordinate sends both to the start of the range.
    if (std::isnan(position.x) || std::isnan(position.y)) position = range.min;
    if (IsHorizontal()) position.x = Clamp(position.x, range.min.x, range.max.x);
    if (IsVertical()) position.y = Clamp(position.y, range.min.y, range.max.y);
    return position;
}

void AnchoringScrollRect::StopSnap() {
    StopAllRoutines();
    isAnchoring = false;
}

Routine AnchoringScrollRect::StartMoveTo(Vec2 target, float duration) {
    isAnchoring = true;
    onAnchorStarted.RaiseGuarded("starting a snap", target);
    // A listener may have ended this snap, for example by an immediate MoveToPosition; going on
    // would move the content away again.
    if (!isAnchoring) co_return;

    const Vec2 start = NormalizedPosition();
    // Moves to the target just to read its normalized position. The first pass of the loop sets
    // the content back before the routine first waits.
    MoveContentToPosition(target);
    const Vec2 end = glm::clamp(NormalizedPosition(), 0.0f, 1.0f);
    // Starting one frame below 0 makes the first pass fall on 0. With frames of 0.04 and a
    // duration of 0.1 the passes are at 0, 0.04, 0.08 and 0.12, so the curve may be asked for a
    // value beyond 1.
    for (float time = -Time::Delta(); time < duration;) {
        time += Time::Delta();
        MoveContentToPositionNormalized(LerpUnclamped(start, end, anchorDynamic.Evaluate(time / duration)));
        // Or the view's own spring would go on pulling once the snap is over.
        StopMovement();
        co_await NextFrame{};
    }
    isAnchoring = false;
    onAnchorFinished();
}

}  // namespace vantel
