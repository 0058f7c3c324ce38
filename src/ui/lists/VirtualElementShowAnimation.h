#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/math/Curve.h"
#include "ui/events/Semaphore.h"
#include "ui/lists/VirtualElementGroup.h"

namespace vantel {

class InputManager;

/// Base of the entrance animations: beside a group, it runs once after each change of the list. A new change, or
/// disabling it, ends the run that is under way without its finish event.
class VirtualElementShowAnimation : public Component {
public:
    /// What takes no touches from the list change until the run's end.
    struct BlockInputData {
        /// The whole interface.
        bool blockInput = false;
        std::vector<Ref<Graphic>> elementsToBlock;

        VANTEL_RECORD(BlockInputData, blockInput, elementsToBlock);
    };

    /// Starts the prepared run, or else a new one, whatever `waitForRelease` says.
    void StartAnimation();
    /// Starts a run that waits for its release.
    void ReleaseAnimation();

    OrderedDelegate<Ref<VirtualElementShowAnimation>> OnAnimationStarted;
    OrderedDelegate<Ref<VirtualElementShowAnimation>> OnAnimationFinished;

protected:
    virtual void BeforeAnimation() {}
    virtual void Animate(Callback<> onFinish) = 0;
    virtual void AfterAnimation() {}
    /// The run was cut short by disabling: the items must not stay on their way.
    virtual void SkipToEnd() {}

    void OnCreate() override;
    void OnDisable() override;

    Ref<VirtualElementGroup> virtualGroup;

private:
    enum class Stage { Idle, Prepared, Running };

    void OnElementListChanged();
    void Prepare();
    Routine Run();
    void Finish();
    void EndRun();
    void SetBlocking(bool blocking);

    BlockInputData blockInput;
    /// In scaled seconds.
    float timeToWaitBeforeAnimation = 0;
    bool waitForRelease = false;

    Stage stage = Stage::Idle;
    /// The manager that holds this animation's block.
    Ref<InputManager> blockedInput;

    VANTEL_FIELDS(VirtualElementShowAnimation, Component, blockInput, timeToWaitBeforeAnimation, waitForRelease);
    VANTEL_METHODS(VirtualElementShowAnimation, StartAnimation, ReleaseAnimation);
};

/// An item and the object that it had when a run was prepared.
struct VirtualElementCreatedElement {
    bool HoldsItsObject() const { return element && sceneObject && element->Object() == sceneObject; }

    Ref<VirtualElementGroup> group;
    Ref<VirtualElement> element;
    Ref<SceneObject> sceneObject;
};

/// Base of the entrance animations that bring the visible items in one by one.
class VirtualElementOrderedShowAnimation : public VirtualElementShowAnimation {
public:
    enum class OrderType { PositionX, PositionY, Index, Custom };
    VANTEL_NESTED_ENUM(OrderType, PositionX, PositionY, Index, Custom);

    /// Item i starts after `GetTime(i)` times i seconds.
    struct TimeDelayBetweenElements {
        float GetTime(int index) const;

        float Time = 0.2f;
        /// Moves the gap from `Time` to `TargetTime` between the two indices.
        bool ChangeTimeOnIndex = false;
        int MinimalIndexToChangeTime = -1;
        int MaximalIndexToChangeTime = -1;
        float TargetTime = 0.03f;

        VANTEL_RECORD(TimeDelayBetweenElements, Time, ChangeTimeOnIndex, MinimalIndexToChangeTime,
                      MaximalIndexToChangeTime, TargetTime);
    };

    /// For `OrderType::Custom`: whether the first comes before the second.
    std::function<bool(const VirtualElementCreatedElement&, const VirtualElementCreatedElement&)> customComparison;

protected:
    virtual void BeforeElement(const VirtualElementCreatedElement& /*record*/) {}
    /// The item counts as finished when the routine ends.
    virtual Routine AnimateElement(VirtualElementCreatedElement record) = 0;
    /// At the end of a run, also of one that was cut short by disabling.
    virtual void AfterElement(const VirtualElementCreatedElement& /*record*/) {}

    void BeforeAnimation() override;

private:
    void Animate(Callback<> onFinish) override;
    void AfterAnimation() override;
    void SkipToEnd() override { AfterAnimation(); }
    bool ComesBefore(const VirtualElementCreatedElement& first, const VirtualElementCreatedElement& second) const;
    Routine AnimateInTurn();
    Routine AnimateAfter(float delay, VirtualElementCreatedElement record);

    OrderType order = OrderType::PositionY;
    bool flipOrder = false;
    TimeDelayBetweenElements timeBetweenElements;
    /// Each item starts when the one before has ended, in place of the delays.
    bool waitForPreviousElement = false;

    std::vector<VirtualElementCreatedElement> elementsToAnimate;
    Semaphore sem;

    VANTEL_FIELDS(VirtualElementOrderedShowAnimation, VirtualElementShowAnimation, order, flipOrder,
                  timeBetweenElements, waitForPreviousElement);
};

/// Slides each item to its place from the point of the world that its local position plus `delta` names.
class VirtualElementOrderedMoveInShowAnimation : public VirtualElementOrderedShowAnimation {
public:
    /// An item's tag whose `Vec3` replaces `delta`.
    static constexpr std::string_view deltaReplaceParameter =
        "VirtualElementOrderedMoveInShowAnimation_DeltaReplacement";

    Vec3 Delta() const { return delta; }

private:
    void OnCreate() override;
    void BeforeAnimation() override;
    void BeforeElement(const VirtualElementCreatedElement& record) override;
    Routine AnimateElement(VirtualElementCreatedElement record) override;
    void AfterElement(const VirtualElementCreatedElement& record) override;

    Vec3 delta{0};
    /// In scaled seconds.
    float moveInTime = 0.2f;
    Curve moveInDynamic = Curve::Parse("0:0 1:1");

    /// The targets of the items that are still to arrive.
    std::unordered_map<Ref<VirtualElement>, Vec3> positions;

    VANTEL_FIELDS(VirtualElementOrderedMoveInShowAnimation, VirtualElementOrderedShowAnimation, delta, moveInTime,
                  moveInDynamic);
};

}  // namespace vantel
