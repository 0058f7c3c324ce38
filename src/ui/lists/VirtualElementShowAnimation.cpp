/*
 * Runs entrance animations as a cycle of stages: `Prepare` sets up the items and blocks input,
 * `Run` waits and calls `Animate`, and `Finish` returns to idle. The ordered animation sorts the
 * items that have objects and starts a routine for each, or one for all in turn; a semaphore set
 * to the number of items calls `Finish` when the last is done. The sliding animation keeps its
 * targets in `positions`, where an entry means that the item has yet to arrive. An item that loses
 * its object on the way drops out without holding up the rest.
 */
#include "ui/lists/VirtualElementShowAnimation.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/util/ExtensionMethods.h"

namespace vantel {

using Record = VirtualElementCreatedElement;

void VirtualElementShowAnimation::OnCreate() {
    virtualGroup = GetComponent<VirtualElementGroup>();
    virtualGroup->OnElementListChanged.Add(this, &VirtualElementShowAnimation::OnElementListChanged);
}

void VirtualElementShowAnimation::OnDisable() {
    if (stage == Stage::Idle) return;
    // Stops the routines before `SkipToEnd` puts the items in place, so that none of them moves an
    // item again afterwards.
    EndRun();
    SkipToEnd();
}

void VirtualElementShowAnimation::OnElementListChanged() {
    if (!IsActiveAndEnabled()) return;
    Prepare();
    if (!waitForRelease) StartAnimation();
}

void VirtualElementShowAnimation::Prepare() {
    EndRun();
    stage = Stage::Prepared;
    OnAnimationFinished.ClearValue();
    BeforeAnimation();
    SetBlocking(true);
}

void VirtualElementShowAnimation::StartAnimation() {
    if (!IsActiveAndEnabled() || stage == Stage::Running) return;
    if (stage == Stage::Idle) Prepare();
    stage = Stage::Running;
    StartRoutine(Run());
}

void VirtualElementShowAnimation::ReleaseAnimation() {
    if (waitForRelease && stage == Stage::Prepared) StartAnimation();
}

Routine VirtualElementShowAnimation::Run() {
    co_await Seconds(timeToWaitBeforeAnimation);
    Animate({this, &VirtualElementShowAnimation::Finish});
    OnAnimationStarted.Invoke(this);
}

// The stage is idle and input is free before the event goes out, so a listener can start the next
// run from here.
void VirtualElementShowAnimation::Finish() {
    EndRun();
    AfterAnimation();
    OnAnimationFinished.Invoke(this);
}

void VirtualElementShowAnimation::EndRun() {
    StopAllRoutines();
    if (std::exchange(stage, Stage::Idle) != Stage::Idle) SetBlocking(false);
}

void VirtualElementShowAnimation::SetBlocking(bool blocking) {
    // Gives back the block held so far before taking a new one, so each `BlockInput` is matched by
    // one `UnlockInput` on the same manager.
    if (blockedInput) std::exchange(blockedInput, nullptr)->UnlockInput();
    if (blocking && blockInput.blockInput) {
        blockedInput = Manager::m.inputManager;
        blockedInput->BlockInput();
    }
    for (const Ref<Graphic>& graphic : blockInput.elementsToBlock) {
        if (graphic) graphic->SetRaycastTarget(!blocking);
    }
}

// With `Time` 0.2, `TargetTime` 0.03 and indices 2 to 6, index 4 lies halfway and gives 0.115. The
// two early returns leave just indices strictly between the limits, so `range` can't be zero.
float VirtualElementOrderedShowAnimation::TimeDelayBetweenElements::GetTime(int index) const {
    if (!ChangeTimeOnIndex || index <= MinimalIndexToChangeTime) return Time;
    if (index >= MaximalIndexToChangeTime) return TargetTime;
    const auto range = static_cast<float>(MaximalIndexToChangeTime - MinimalIndexToChangeTime);
    return Lerp(Time, TargetTime, static_cast<float>(index - MinimalIndexToChangeTime) / range);
}

bool VirtualElementOrderedShowAnimation::ComesBefore(const Record& first, const Record& second) const {
    switch (order) {
        case OrderType::PositionX: return first.sceneObject->Position().x < second.sceneObject->Position().x;
        case OrderType::PositionY: return first.sceneObject->Position().y < second.sceneObject->Position().y;
        case OrderType::Index: return first.element->Index() < second.element->Index();
        case OrderType::Custom: break;
    }
    // Without a comparison no item comes before another, and the stable sort keeps the group's
    // order.
    return customComparison && customComparison(first, second);
}

void VirtualElementOrderedShowAnimation::BeforeAnimation() {
    elementsToAnimate.clear();
    for (const auto& element : virtualGroup->CreatedElements()) {
        if (element->Object()) elementsToAnimate.push_back({virtualGroup, element.get(), element->Object()});
    }
    // Sorting has to come before `BeforeElement`, which may move the objects whose positions are
    // compared. Flipping swaps the arguments instead of negating the result, since equal items
    // would otherwise each come before the other.
    std::ranges::stable_sort(elementsToAnimate, [this](const Record& first, const Record& second) {
        return flipOrder ? ComesBefore(second, first) : ComesBefore(first, second);
    });
    sem = Semaphore(static_cast<int>(elementsToAnimate.size()));
    for (const Record& record : elementsToAnimate) BeforeElement(record);
}

void VirtualElementOrderedShowAnimation::Animate(Callback<> onFinish) {
    if (waitForPreviousElement) {
        StartRoutine(AnimateInTurn());
    } else {
        for (int index = 0; index < std::ssize(elementsToAnimate); ++index) {
            StartRoutine(
                AnimateAfter(timeBetweenElements.GetTime(index) * static_cast<float>(index), elementsToAnimate[index]));
        }
    }
    sem.OnRelease(true, std::move(onFinish));
}

Routine VirtualElementOrderedShowAnimation::AnimateInTurn() {
    // Walks a copy, because the member may be emptied or refilled while the routine is suspended.
    for (const Record& record : std::vector(elementsToAnimate)) {
        co_await AnimateElement(record);
        sem.Decreament();
    }
}

Routine VirtualElementOrderedShowAnimation::AnimateAfter(float delay, Record record) {
    co_await Seconds(delay);
    co_await AnimateElement(record);
    sem.Decreament();
}

void VirtualElementOrderedShowAnimation::AfterAnimation() {
    for (const Record& record : std::exchange(elementsToAnimate, {})) AfterElement(record);
}

void VirtualElementOrderedMoveInShowAnimation::OnCreate() {
    VirtualElementShowAnimation::OnCreate();
    // The object may be lent to another item next, or come back to this one already in its place.
    virtualGroup->OnElementReleased.Add(this, [this](Ref<VirtualElementGroup>, Ref<VirtualElement> element,
                                                     Ref<SceneObject>) { positions.erase(element); });
}

void VirtualElementOrderedMoveInShowAnimation::BeforeAnimation() {
    // A run cut short by a new list change skips `AfterAnimation`, so old targets can still be
    // here. They must go before the base call, which fills the map through `BeforeElement`.
    positions.clear();
    VirtualElementOrderedShowAnimation::BeforeAnimation();
}

void VirtualElementOrderedMoveInShowAnimation::BeforeElement(const Record& record) {
    const Vec3 target = positions[record.element] = record.sceneObject->LocalPosition();
    // The cast gives null both for a missing tag and for a value of another type; `delta` then
    // applies.
    const Vec3* replacement = std::any_cast<Vec3>(record.element->customData.Find(deltaReplaceParameter));
    SetUIPosition(*record.sceneObject, target + (replacement != nullptr ? *replacement : delta));
}

// Checks before each step that the item still has its object and its target, as either can go
// between frames. With `moveInTime` 0.2 and frames of 0.1, the curve is read at 0, 0.5 and 1; a
// time of zero reads it at 1 straight away. Erasing the target at the end marks the item as
// arrived.
Routine VirtualElementOrderedMoveInShowAnimation::AnimateElement(Record record) {
    const auto isOnItsWay = [&] { return record.HoldsItsObject() && positions.contains(record.element); };
    if (!isOnItsWay()) co_return;
    const Vec3 start = record.sceneObject->LocalPosition();
    const Vec3 target = positions.at(record.element);
    for (float time = 0; isOnItsWay(); time += Time::Delta()) {
        record.sceneObject->SetLocalPosition(
            Lerp(start, target, moveInDynamic.Evaluate(moveInTime > 0 ? time / moveInTime : 1)));
        co_await NextFrame{};
        if (time >= moveInTime) break;
    }
    positions.erase(record.element);
}

// Items that have arrived have no entry left and aren't touched. The others jump to their target,
// provided that the object is still theirs.
void VirtualElementOrderedMoveInShowAnimation::AfterElement(const Record& record) {
    const auto pending = positions.extract(record.element);
    if (pending && record.HoldsItsObject()) record.sceneObject->SetLocalPosition(pending.mapped());
}

}  // namespace vantel
