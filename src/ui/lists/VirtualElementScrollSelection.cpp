/*
 * Brings taps, calls from code and snaps of the scroll together in `DoChangeSelection`, which
 * swaps the selected item, raises the events and scrolls. Taps and calls first pass through
 * `WhenAnchorsAreKnown`, which may defer them; a snap goes straight in and asks for no move, as
 * the scroll is already under way. An item may have no object when it is selected, so
 * `waitToNotifyElementSelected` carries the owed `OnElementSelected` over to the group's setup
 * event. `Listen` makes these connections once, however often it is called.
 */
#include "ui/lists/VirtualElementScrollSelection.h"

#include "engine/canvas/controls/Button.h"

namespace vantel {
namespace {

bool IsSelectable(const VirtualElement& element) {
    return (element.data || element.useOriginalObject) && !element.HasTag(VirtualElementScrollSelection::ignoreTag);
}

}  // namespace

void VirtualElementScrollSelection::Listen() {
    if (std::exchange(isListening, true)) return;
    scroll = GetComponent<AnchoringScrollRect>();
    constraint = GetComponent<VirtualElementAnchorConstraint>();

    using Group = Ref<VirtualElementGroup>;
    virtualGroup->OnElementCreated.Add(this, [this](Group, Ref<VirtualElement>, Ref<SceneObject> object) {
        if (const auto button = object->GetComponentInChildren<Button>()) {
            button->onClick.Add(this, [this, object] { NotifyClicked(object); });
        }
    });
    // Pays the `OnElementSelected` that `DoChangeSelection` left owing. A setup during measuring
    // doesn't count, and the flag falls before the event, so a listener that selects another item
    // can raise it again.
    virtualGroup->OnElementSetup.Add(this, [this](Group, Ref<VirtualElement> element, Ref<SceneObject> object) {
        const bool isOwed = waitToNotifyElementSelected && element == selected.get() && !element->IsDuringMeasure();
        if (!isOwed) return;
        waitToNotifyElementSelected = false;
        OnElementSelected.Invoke(this, element, object);
    });

    if (!scroll || !constraint) return;
    scroll->onAnchorStarted.Add(
        this, [this](Vec2 target) { DoChangeSelection(constraint->GetNearestElement(target), false, false); });
    scroll->onValueChanged.Add(this, &VirtualElementScrollSelection::CheckNearestElement);
}

void VirtualElementScrollSelection::Commit(const std::function<void()>& beforeCommitChanges) {
    const ItemData first = virtualGroup->Elements().empty() ? ItemData() : virtualGroup->Elements().front()->data;
    if (beforeCommitChanges) beforeCommitChanges();
    virtualGroup->NotifyElementListChanged();
    if (setInitialSelection && first) SelectData(first, false);
}

void VirtualElementScrollSelection::SetSelection(Ref<VirtualElement> element, bool animate) {
    WhenAnchorsAreKnown({this, [this, element, animate] { DoChangeSelection(element, animate, true); }});
}

// The search belongs to the deferred action, so it goes through the list as it stands once the
// anchors are known.
void VirtualElementScrollSelection::SelectData(const ItemData& data, bool animate) {
    WhenAnchorsAreKnown({this, [this, data, animate] {
                             DoChangeSelection(FindSelectable([&](const ItemData& held) { return held == data; }),
                                               animate, true);
                         }});
}

void VirtualElementScrollSelection::WhenAnchorsAreKnown(Callback<> action) const {
    if (const auto anchors = GetComponent<VirtualElementAnchorConstraint>()) {
        anchors->AfterInitialize(std::move(action));
    } else {
        action();
    }
}

void VirtualElementScrollSelection::NotifyClicked(Ref<SceneObject> object) {
    const Ref<VirtualElement> element = virtualGroup->GetVirtualElement(object);
    if (element && IsSelectable(*element)) SetSelection(element, true);
}

// With items 0 to 4, item 2 selected and item 3 tagged with `ignoreTag`, +1 passes over 3 and
// selects 4. Past either end the selection stays as it is, without wrapping round.
void VirtualElementScrollSelection::Step(int direction) {
    const auto& elements = virtualGroup->Elements();
    const auto at = std::ranges::find(elements, selected);
    if (at == elements.end()) return;
    for (auto index = at - elements.begin() + direction; index >= 0 && index < std::ssize(elements);
         index += direction) {
        if (IsSelectable(*elements[index])) {
            SetSelection(elements[index].get(), true);
            return;
        }
    }
}

void VirtualElementScrollSelection::ClearSelection() {
    waitToNotifyElementSelected = false;
    const auto previous = selected;
    if (previous && previous->Object()) OnElementDeselected.Invoke(this, previous.get(), previous->Object());
    selected = nullptr;
}

void VirtualElementScrollSelection::DoChangeSelection(Ref<VirtualElement> element, bool animate, bool allowMove) {
    if (!element || element == selected.get()) return;
    // Held, because a listener may fill the list anew.
    const auto chosen = element->shared_from_this();
    ClearSelection();
    selected = chosen;

    const bool moves = allowMove && scroll && constraint;
    // Jumps first and updates the group, so that the item can have its object before the events
    // below. `ClearSelection` has lowered the flag, so a setup in here doesn't announce the item
    // early.
    if (moves && !chosen->Object()) {
        scroll->MoveToAnchor(element, true);
        if (virtualGroup->RevalidateOnUpdate()) virtualGroup->UpdateVirtualElements();
        animate = false;
    }
    CheckNearestElement();
    OnSelectionChanged.Invoke(this, chosen->data);
    OnSelectionDataChanged.Invoke(chosen->data);
    // A listener may have selected another item by now; going on would overwrite that selection's
    // flag and scroll back to this one.
    if (selected != chosen) return;

    waitToNotifyElementSelected = !chosen->Object();
    if (chosen->Object()) OnElementSelected.Invoke(this, element, chosen->Object());
    if (moves) scroll->MoveToAnchor(element, !animate);
}

void VirtualElementScrollSelection::CheckNearestElement() {
    if (!scroll || !constraint) return;
    const Ref<VirtualElement> nearest = constraint->GetNearestElement(scroll->Position());
    // Stores the new item and compares the old one in a single step, so scrolling around the same
    // item raises nothing. A null result keeps the former one.
    if (nearest && std::exchange(nearestElement, nearest) != nearest)
        OnNearestElementChanged.Invoke(this, nearest->data);
}

Ref<VirtualElement> VirtualElementScrollSelection::FindSelectable(
    const std::function<bool(const ItemData&)>& predicate) const {
    // `IsSelectable` also accepts items without data that use their original object; the first
    // test keeps those from the predicate.
    return virtualGroup->FindVirtualElement([&](const VirtualElement& element) {
        return element.data && IsSelectable(element) && predicate(element.data);
    });
}

Ref<SceneObject> VirtualElementScrollSelection::ObjectOf(const ItemData& data) const {
    for (const auto& element : virtualGroup->CreatedElements()) {
        if (element->data == data) return element->Object();
    }
    return {};
}

}  // namespace vantel
