/*
 * Flies a copy of an object from one window to its place in another while the windows hand over.
 * The setup prepares the copy, hides the end window and builds a paused flight; the caller's three
 * events then start it, show the end window and pop back to that window. The copy lives under this
 * window, so the canvas scaling shifts from the start window's to the end window's on the way.
 */
#include "ui/windows/AnimateBetweenWindowsWindow.h"

#include "core/content/ContentManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

/// In this variant of the main screen the slots show their packs upright, and smaller than their rectangles.
constexpr int compactSlotsVariant = 1;
constexpr float compactSlotShrink = 0.8f;

// The object must have an animator; this is not checked.
void Trigger(const SceneObject& object, AnimatorId trigger) {
    object.GetComponent<Animator>()->SetTrigger(trigger);
}

float MatchOf(const Window& window) {
    const auto scaler = window.GetComponent<CanvasScaler>();
    // A window without a scaler counts as having a default scaler's value.
    return scaler ? scaler->MatchWidthOrHeight() : CanvasScaler().MatchWidthOrHeight();
}

}  // namespace

void AnimateBetweenWindowsWindow::AnimateObjectWithJump(Ref<Window> startWindow, Ref<Window> endWindow,
                                                        Ref<SceneObject> objectToAnimate, Ref<SceneObject> destination,
                                                        float objectTravelTime, Event<>& startObjectMovement,
                                                        Event<>& onEndStartWindowHiding,
                                                        Event<>& onEndElementArrivalAnimation) {
    SetActive(startWindow, true);
    SetActive(endWindow, true);
    const bool needsLocation =
        startWindow->ShowLocation() == LocationVisibility::ON || endWindow->ShowLocation() == LocationVisibility::ON;
    // Has to be set before the manager works out the visibility, since `ShowLocation` returns it.
    showLocation = needsLocation ? LocationVisibility::ON : LocationVisibility::INHERIT;
    Manager::m.windowManager->SetupLocationVisibility();
    // Begins with the start window's scaling, so that the copy matches the original in size.
    canvasScaler->SetMatchWidthOrHeight(MatchOf(*startWindow));

    const Ref<SceneObject> copy = objectToAnimate->Clone(&Host(), Keep::World);
    copy->SetActive(false);
    // The copy must not catch taps meant for what lies beneath it.
    copy->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // Anchors that stretch would make it as large as this window.
    const auto rectangle = copy->GetComponent<RectTransform>();
    rectangle->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // With both anchors at one point, the size delta is the size itself.
    rectangle->SetSizeDelta(objectToAnimate->GetComponent<RectTransform>()->Size());
    copy->SetPosition(objectToAnimate->Position());
    // The copy stays hidden for one frame, then takes the original's scale and position afresh, as
    // the scaling was changed just now.
    StartRoutine(ShowCopyNextFrame(copy, objectToAnimate));

    Trigger(*destination, "HideImmediately");
    Trigger(endWindow->Host(), "HideImmediately");
    Trigger(startWindow->Host(), "Hide");

    // The path is fixed here from the present positions; later moves of the destination do not
    // bend it.
    const Tween flight = BuildFlight(copy, destination, objectTravelTime, MatchOf(*endWindow)).Pause();
    flight.OnComplete({this, [copy, destination] {
                           copy->SetActive(false);
                           Trigger(*destination, "OnArrival");
                       }});
    startObjectMovement.Add(this, [objectToAnimate, flight] {
        // Until now the copy lay over the original; hiding the original here makes it seem to take
        // off itself.
        objectToAnimate->SetActive(false);
        flight.Play();
    });
    onEndStartWindowHiding.Add(this, [endWindow] { Trigger(endWindow->Host(), "Show"); });
    onEndElementArrivalAnimation.Add(this, [endWindow] { Manager::m.windowManager->PopUntil(endWindow); });
}

Routine AnimateBetweenWindowsWindow::ShowCopyNextFrame(Ref<SceneObject> copy, Ref<SceneObject> original) {
    co_await NextFrame{};
    copy->SetLocalScale(original->LocalScale());
    copy->SetPosition(original->Position());
    copy->SetActive(true);
}

Tween AnimateBetweenWindowsWindow::BuildFlight(Ref<SceneObject> copy, Ref<SceneObject> destination, float seconds,
                                               float endMatch) const {
    const bool compact = Manager::m.contentManager->Content().settings.mainWindowABTest == compactSlotsVariant;
    const float shrink = compact ? compactSlotShrink : 1;
    // Halfway between both ends, raised by the jump: heights 0 and 4 with a jump of 3 put the apex
    // at 5.
    const Vec3 apex = (copy->Position() + destination->Position()) * 0.5f + axis::up * jumpHeight;
    const auto rectangle = copy->GetComponent<RectTransform>();
    const Vec2 endSize = destination->GetComponent<RectTransform>()->Size() * shrink;

    const Tween resize = Tween::To(
        rectangle, [=] { return rectangle->SizeDelta(); }, [=](Vec2 size) { rectangle->SetSizeDelta(size * shrink); },
        endSize, 0.5f * seconds);
    const Tween rescale = Tween::To(
        canvasScaler, [this] { return canvasScaler->MatchWidthOrHeight(); },
        [this](float match) { canvasScaler->SetMatchWidthOrHeight(match); }, endMatch, 0.5f * seconds);

    // For a travel time of 2 seconds, the rise takes 0 to 1.4 and the descent 1.4 to 2. The
    // rescaling runs from 0.5 to 1.5 and the resizing from 1.4 to 2.4, so the sequence completes
    // 0.4 seconds after landing.
    const Tween flight = Tween::Sequence().Insert(0, Tween::Move(copy, apex, 0.7f * seconds));
    if (compact) flight.Insert(0, Tween::Rotate(copy, Vec3(0), 0.7f * seconds));
    return flight.Insert(0.7f * seconds, Tween::Move(copy, destination->Position(), 0.3f * seconds))
        .Insert(0.7f * seconds, resize)
        .Insert(0.25f * seconds, rescale);
}

}  // namespace vantel
