/*
 * Matches each touch that began, moved or ended to a lasting record of its finger, aims it at what
 * lies under it now, then presses, drags or releases as its phase and movement ask. Press notes
 * which object took the down and which may be dragged, and the later steps start from those,
 * whatever the finger is over by then. Aiming comes first because the other steps read the
 * position or the hit that it stores. The mouse shares these records, but outside the touches it
 * only hovers and turns its wheel.
 */
#include "engine/canvas/controls/PointerRouter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/canvas/Canvases.h"
#include "engine/system/Screen.h"

namespace engine {
namespace {

/// How far a finger may slip before it drags, as a share of the screen's height.
constexpr float dragThreshold = 0.014f;

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object from `start` upwards that takes one of these kinds of event.
template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> start) {
    for (Ref<SceneObject> object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if ((... || (AsHandler<Handlers>(*component) != nullptr))) return object;
        }
    }
    return {};
}

template <class Handler, class Action>
void ForEachHandler(Ref<SceneObject> object, const Action& action, bool ending = false) {
    if (!object || object->IsAwaitingDestruction()) return;
    // The null test matters because a handler called earlier in this loop can destroy a component
    // that comes later.
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        Handler* handler = !component ? nullptr
                           : ending   ? dynamic_cast<Handler*>(component.Get())
                                      : AsHandler<Handler>(*component);
        if (handler != nullptr) Guarded("pointer event on " + component->Host().Path(), [&] { action(*handler); });
    }
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

/// The up and the end of a drag go to whoever heard the down and the beginning, even if it was hidden since: a stick
/// that went with its display while the finger held it would otherwise stay held when it comes back.
template <class Handler>
void SendEnd(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(
        object, [&](Handler& handler) { (handler.*method)(event); }, true);
}

}  // namespace

PointerRouter::PointerRouter() {
    Services::Get<Input>();
    Engine::On(FramePhase::Pointer).Add(this, &PointerRouter::Route);
}

Ref<SceneObject> PointerRouter::ObjectAt(Vec2 screenPoint) {
    if (IsBlocked() || !Rect{{}, Screen::Size()}.Contains(screenPoint)) return {};
    const auto hits = Canvases::Raycast(screenPoint);
    return hits.empty() ? nullptr : Ref(&hits.front()->Host());
}

Ref<SceneObject> PointerRouter::PressTarget(Ref<SceneObject> hit) {
    return NearestWith<PressHandler, ClickHandler>(hit);
}

bool PointerRouter::HandHeldFingerTo(Ref<SceneObject> target) {
    PointerRouter& router = Services::Get<PointerRouter>();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Held) continue;
        Pointer& pointer = router.PointerFor(touch.fingerId);
        if (pointer.pressed || pointer.dragged) continue;
        // Route skips a finger that rests, so its stored hit can be older than `target`; aiming
        // again looks up what is there now.
        Aim(pointer, touch.position, Vec2(0));
        if (PressTarget(pointer.event.hit) != target) continue;
        Press(pointer);
        return true;
    }
    return false;
}

// Records are never removed: a finger id that returns finds its old one, so Release has to leave
// it clear. The reference holds only until an unseen id is added, since that can move the vector's
// elements.
PointerRouter::Pointer& PointerRouter::PointerFor(int id) {
    const auto known = std::ranges::find(pointers, id, [](const Pointer& pointer) { return pointer.event.pointerId; });
    return known != pointers.end() ? *known : pointers.emplace_back(Pointer{.event = {.pointerId = id}});
}

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Held && touch.delta == Vec2(0)) continue;
        Pointer& pointer = PointerFor(touch.fingerId);
        Aim(pointer, touch.position, touch.delta);
        if (touch.phase == Touch::Phase::Began) Press(pointer);
        // A touch that ends with a movement is dragged before it is released, so the drag hears
        // the last position before its end.
        if (touch.delta != Vec2(0)) Drag(pointer);
        if (touch.phase == Touch::Phase::Ended) Release(pointer);
    }
    RouteMouse();
}

void PointerRouter::RouteMouse() {
    Pointer& mouse = PointerFor(RawPointer::mouseId);
    const Vec2 position = Input::MousePosition();
    const bool turned = Input::Wheel() != Vec2(0);
    // A turn of the wheel aims again even if the mouse rests, since what lies below it may have
    // moved meanwhile.
    if (position != mouse.event.position || turned) Aim(mouse, position, position - mouse.event.position);
    if (!turned || mouse.event.dragging) return;

    // A copy, so that the wheel's turn does not stay in the record and show up in later events.
    PointerEvent event = mouse.event;
    event.wheel = Input::Wheel();
    Send(NearestWith<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

void PointerRouter::Aim(Pointer& pointer, Vec2 position, Vec2 delta) {
    pointer.event.position = position;
    pointer.event.delta = delta;
    pointer.event.hit = ObjectAt(position);
    Hover(pointer, pointer.event.hit);
}

// Compares the chain of objects from the hit up to the root with the one before, and tells only
// those that are in one of them. From a button to its neighbour in the same panel, the first hears
// the exit, the second the enter, and the panel nothing.
void PointerRouter::Hover(Pointer& pointer, Ref<SceneObject> hit) {
    std::vector<Ref<SceneObject>> under;
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) under.push_back(object);
    const auto before = std::exchange(pointer.hovered, under);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(under, object) == 0) Send(object, &HoverHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<SceneObject>& object : under) {
        if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    pointer.pressed = PressTarget(event.hit);
    pointer.dragged = NearestWith<DragHandler>(event.hit);
    pointer.dragsAtOnce = false;
    Send(pointer.pressed, &PressHandler::OnPointerDown, event);
    // One handler that answers true is enough; a false from another must not undo it.
    ForEachHandler<DragHandler>(pointer.dragged, [&](DragHandler& handler) {
        if (handler.OnPrepareDrag(event)) pointer.dragsAtOnce = true;
    });
}

void PointerRouter::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.dragged || IsBlocked()) return;
    if (!event.dragging) {
        // Measured from the press, not summed over the moves: on a screen 1000 pixels high, a drag
        // starts at about 14 pixels.
        const float slip = glm::distance(event.position, event.pressPosition) / Screen::Size().y;
        if (slip < dragThreshold && !pointer.dragsAtOnce) return;
        event.dragging = true;
        // A drag of another object takes the press away: a button in a scroll view hears its up
        // now and, with `pressed` empty, Release sends it no click. An object that is both pressed
        // and dragged keeps its press until the finger lifts.
        if (pointer.pressed != pointer.dragged)
            SendEnd(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
        Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, {});
    SendEnd(pressed, &PressHandler::OnPointerUp, event);
    if (pressed && event.hit && event.hit->IsWithin(*pressed)) {
        Send(NearestWith<ClickHandler>(pressed), &ClickHandler::OnPointerClick, event);
    }
    if (event.dragging) SendEnd(pointer.dragged, &DragHandler::OnEndDrag, event);
    event.dragging = false;
    pointer.dragged = {};
    // A lifted finger is over nothing, whereas the mouse still points somewhere.
    if (event.pointerId != RawPointer::mouseId) Hover(pointer, {});
}

}  // namespace engine
