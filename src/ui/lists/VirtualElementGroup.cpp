/*
 * Moves a small stock of objects along a long list as it scrolls. `Revalidate` has the layout
 * measure and place every item, and `UpdateVirtualElements` then compares the items with the
 * window and gives or takes objects; the late frame repeats only that second step. Measuring
 * borrows an object through the same set-up and release, but without registering it. Listeners run
 * in the middle of most of these steps and may change the list, which is why items are held by
 * shared pointers and flags change before the listeners are called.
 */
#include "ui/lists/VirtualElementGroup.h"

#include <algorithm>

#include "core/util/ScopedFlag.h"
#include "engine/canvas/controls/ScrollView.h"

namespace vantel {

void VirtualElementGroup::AddOriginalObjects(const std::vector<Ref<SceneObject>>& objects,
                                             const ObjectInitializer& initializeElement) {
    int index = 0;
    for (const Ref<SceneObject>& object : objects) {
        const auto element = std::make_shared<VirtualElement>(*this, object);
        element->useOriginalObject = true;
        if (initializeElement) initializeElement(*object, *element, index++);
        elements.push_back(element);
    }
}

void VirtualElementGroup::RemoveVirtualElement(Ref<VirtualElement> element) {
    if (!element) return;
    // The list may own the last reference, and the item is still needed after it is erased.
    const auto held = element->shared_from_this();
    ReleaseVirtualElement(*held);
    // From the back, where `Clear` takes them.
    const auto found = std::find(elements.rbegin(), elements.rend(), held);
    if (found != elements.rend()) elements.erase(std::prev(found.base()));
    // Cleared only after the release, whose listeners are passed the group. A pass that is still
    // running sees the empty group and gives the item no object.
    held->group = nullptr;
    // Layout slots no longer match places in the list, so a pass looks at every item until the
    // next layout.
    isLaidOutAsListed = false;
}

void VirtualElementGroup::Clear() {
    while (!elements.empty()) RemoveVirtualElement(elements.back().get());
    cachedSize.clear();
}

void VirtualElementGroup::NotifyElementListChanged(bool goToInitialPosition) {
    if (isDuringChangingElement) return;
    const ScopedFlag changing(isDuringChangingElement);
    int index = 0;
    for (const auto& element : elements) element->index = index++;
    Revalidate(true);
    // The pass in `Revalidate` still used the old scroll position. With `revalidateOnUpdate`, the
    // next late frame brings in the items that this jump uncovers.
    if (goToInitialPosition) Content()->Host().SetLocalPosition(layoutData->initalParentPosition);
    OnElementListChanged.Invoke(this);
    if (const auto scroll = GetComponentInParent<ScrollView>()) scroll->StopMovement();
}

void VirtualElementGroup::Revalidate(bool resetup) {
    if (!layout) layout = GetComponent<VirtualElementLayout>();
    if (!window) window = Rectangle().ParentRect();
    // Measuring runs listeners, and a pass started by one of them must not use the slots of a
    // layout that is being replaced.
    isLaidOutAsListed = false;
    layoutData = layout->GenerateLayout(*this);
    if (layoutData->contentWidth) ElementParent()->SetSize(Horizontal, *layoutData->contentWidth);
    if (layoutData->contentHeight) ElementParent()->SetSize(Vertical, *layoutData->contentHeight);

    UpdateVirtualElements(false, resetup);
    // Compared after the pass, whose listeners may have added or removed items. `Candidates` uses
    // a slot as a place in the list, which holds only while entry n belongs to item n.
    isLaidOutAsListed = std::ranges::equal(elements, layoutData->elements, [](const auto& element, const auto& entry) {
        return entry.element == element.get();
    });
    // The pass placed only the objects it gave out; those that stayed with their items are moved
    // here. An item in the middle of its release is still listed, but no longer registered.
    for (const auto& element : createdElements) {
        if (element->isRegistered) RevalidateElement(*element);
    }
    OnLayoutChanged.Invoke(this);
    OnUpdate.Invoke(this);
    OnRevalidate.Invoke(this);
}

void VirtualElementGroup::OnLateFrame() {
    if (revalidateOnUpdate) UpdateVirtualElements();
}

void VirtualElementGroup::UpdateVirtualElements(bool notifyOnUpdate, bool setupAllElements) {
    if (!layoutData) return;
    const Vec2 scrolled(Content()->Host().LocalPosition());
    // The window as the content sees it: if it spans -600 to 0 in y and the content has moved up
    // by 200, the view is -800 to -200.
    const Rect view{window->LocalRect().min - scrolled, window->LocalRect().max - scrolled};
    const VirtualElementLayout& placer = *layout;

    // The pass keeps its own lists, because a listener may change the group's, or start another pass.
    ElementList toRemove;
    ElementList toResetup;
    ElementList toCreate;
    for (const auto& element : Candidates(view)) {
        const bool isWanted =
            element->useOriginalObject || createAllElements || placer.IsElementVisible(*element, view, *layoutData);
        if (!element->isRegistered) {
            if (isWanted) toCreate.push_back(element);
        } else if (!isWanted) {
            toRemove.push_back(element);
        } else if (setupAllElements) {
            toResetup.push_back(element);
        }
    }

    // An item to be set up again is in both lists: it is released first and then treated like one
    // that has just come in.
    toRemove.insert(toRemove.end(), toResetup.begin(), toResetup.end());
    toCreate.insert(toCreate.end(), toResetup.begin(), toResetup.end());
    // All releases come before the first set-up, so that a row leaving at one end frees its object
    // for a row of the same template coming in at the other.
    for (const auto& element : toRemove) ReleaseVirtualElement(*element);
    for (const auto& element : toCreate) {
        // A listener earlier in this pass may have removed the item, or given it an object through
        // a pass of its own.
        if (element->group && !element->isRegistered) InitializeVirtualElement(*element, true);
    }
    if (!toRemove.empty() || !toCreate.empty()) OnElementsManaged.Invoke(this);
    if (notifyOnUpdate) OnUpdate.Invoke(this);
}

VirtualElementGroup::ElementList VirtualElementGroup::Candidates(const Rect& view) const {
    // Adding an item leaves the flag up, but then the sizes differ, and the whole list is looked
    // at.
    if (createAllElements || !isLaidOutAsListed || elements.size() != layoutData->elements.size()) return elements;
    std::vector<size_t> slots = layout->SlotsNear(view, *layoutData);
    // Items that hold an object are looked at wherever they are, or those that scrolled away would
    // never give it back.
    for (const auto& element : createdElements) {
        if (element->isRegistered) slots.push_back(element->layoutSlot);
    }
    std::ranges::sort(slots);
    // An item both near the window and holding an object comes twice: slots 4, 5, 6 and 2, 4, 5
    // become 2, 4, 5, 6.
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());

    ElementList candidates;
    for (const size_t slot : slots) candidates.push_back(elements.at(slot));
    return candidates;
}

Ref<SceneObject> VirtualElementGroup::InitializeVirtualElement(VirtualElement& element, bool registers) {
    // Stays false for an original object, which therefore raises no created event.
    bool wasCreated = false;
    const Ref<SceneObject> object =
        element.useOriginalObject ? element.Template() : Objects().Pop(element.Template(), wasCreated);
    object->SetActive(true);
    if (wasCreated) OnElementCreated.Invoke(this, &element, object);

    // Registered before the set-up listeners run, so that they can look the item up by its object,
    // and a pass they start does not give it a second one.
    if (registers) {
        element.registeredObject = object;
        element.isRegistered = true;
        createdElements.push_back(element.shared_from_this());
    }
    element.sceneObject = object;
    const Ref<SceneObject> parent = &ElementParent()->Host();
    if (object->Parent() != parent) object->SetParent(parent, Keep::Local);
    object->SetLocalPlacement(object->LocalPosition(), Quat(1, 0, 0, 0), Vec3(element.scale));

    element.NotifySetup(object, wasCreated);
    OnElementSetup.Invoke(this, &element, object);
    if (registers) RevalidateElement(element);
    return object;
}

void VirtualElementGroup::ReleaseVirtualElement(VirtualElement& element) {
    // Lowered before the listeners run, so a second release that they ask for ends here.
    if (!std::exchange(element.isRegistered, false)) return;
    const auto held = element.shared_from_this();
    const Ref<SceneObject> object = element.registeredObject;
    // The listeners can still look the item up by its object, so it leaves the registry after them.
    const auto unregister = [&] {
        // A listener may have caused the item to get an object again; that newer registration is
        // kept. Its entry stands farther back in the list, so the erasure below takes the older
        // one.
        if (!element.isRegistered) element.registeredObject = nullptr;
        createdElements.erase(std::ranges::find(createdElements, held));
    };
    try {
        if (object) AnnounceRelease(element, object);
    } catch (...) {
        unregister();
        throw;
    }
    unregister();
    // `Push` ignores an original object of which the pool made no copies, so it is hidden here.
    if (object && element.useOriginalObject) object->SetActive(false);
}

void VirtualElementGroup::AnnounceRelease(VirtualElement& element, Ref<SceneObject> object) {
    // Listeners get the object as an argument, since the item no longer holds it. It reaches the
    // pool after them, so no other item can be given it while they run.
    element.sceneObject = nullptr;
    element.NotifyReleased(object);
    OnElementReleased.Invoke(this, &element, object);
    Objects().Push(element.Template(), object);
}

void VirtualElementGroup::PeekElementSceneObject(VirtualElement& element,
                                                 const std::function<void(SceneObject&)>& onPeek) {
    if (!onPeek) return;
    const auto held = element.shared_from_this();
    const Ref<SceneObject> object = InitializeVirtualElement(element, false);
    onPeek(*object);
    AnnounceRelease(element, object);
    // The item may have been on show while it was measured. The borrowed object had replaced its
    // own in `sceneObject`, so that one is put back.
    element.sceneObject = element.registeredObject;
}

void VirtualElementGroup::RevalidateElement(const VirtualElement& element) const {
    const Ref<SceneObject> object = element.registeredObject;
    if (const auto* entry = layoutData->Find(element)) {
        if (object) object->SetLocalPosition(entry->localPosition);
    } else {
        // Reached by an item added since the last layout that is shown without regard to its
        // entry, such as an original object.
        Log::Warning("element not yet added: {}", object ? object->Name() : "null");
    }
}

Ref<VirtualElement> VirtualElementGroup::FindVirtualElement(
    const std::function<bool(const VirtualElement&)>& predicate) const {
    const auto found = std::ranges::find_if(elements, [&](const auto& element) { return predicate(*element); });
    return found != elements.end() ? found->get() : nullptr;
}

Ref<VirtualElement> VirtualElementGroup::GetVirtualElement(Ref<SceneObject> object) const {
    const auto found = std::ranges::find(createdElements, object, &VirtualElement::registeredObject);
    return found != createdElements.end() ? found->get() : nullptr;
}

Ref<VirtualElement> VirtualElementGroup::FindVirtualElementForSceneObject(Ref<SceneObject> object) const {
    // Without the check, a null object would match the first item that holds none.
    return FindVirtualElement([object](const VirtualElement& element) { return object && element.Object() == object; });
}

}  // namespace vantel
