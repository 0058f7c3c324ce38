#pragma once

#include <any>
#include <functional>

#include "engine/base/OrderedMap.h"
#include "engine/canvas/RectTransform.h"
#include "ui/events/OrderedDelegate.h"
#include "ui/lists/ItemData.h"

namespace vantel {

using VirtualPadding = Padding;
using ElementDelegate = OrderedDelegate<Ref<VirtualElementGroup>, Ref<VirtualElement>, Ref<SceneObject>>;

/// One item of a recycled list. It exists for every row, and holds a scene object only while it can be seen; that may
/// be another one each time, so whatever the object shows is written in `OnSetup`.
class VirtualElement : public Owner, public std::enable_shared_from_this<VirtualElement> {
public:
    /// Gives an item's size or pivot.
    using Measure = std::function<Vec2(VirtualElement&)>;

    VirtualElement(VirtualElementGroup& owner, Ref<SceneObject> shownWith);

    /// Empty once the item has been removed.
    Ref<VirtualElementGroup> Group() const { return group; }
    /// With `useOriginalObject`, the object itself.
    Ref<SceneObject> Template() const { return objectTemplate; }
    /// Never used twice in a group.
    int64_t Id() const { return id; }
    /// Its place in the list at the last list change.
    int Index() const { return index; }

    /// Empty while it holds no object.
    Ref<SceneObject> Object() const { return sceneObject; }
    Ref<RectTransform> Rectangle() const { return sceneObject ? RectTransform::Of(*sceneObject) : nullptr; }

    /// With `scale` applied.
    Vec2 GetSize() { return Run(getSizeAlgorithm) * scale; }
    Vec2 GetPivot() { return Run(getPivotAlgorithm); }
    /// Tells a set-up listener that the object is only being measured.
    bool IsDuringMeasure() const { return isDuringMeasure; }

    void AddTag(std::string_view key, std::any value = {}) { customData[std::string(key)] = std::move(value); }
    bool HasTag(std::string_view key) const { return customData.contains(key); }

    ItemData data;
    OrderedMap<std::string, std::any> customData;
    Measure getSizeAlgorithm;
    Measure getPivotAlgorithm;
    VirtualPadding padding;
    float z = 0;
    float scale = 1;
    /// It is shown by its template object itself, and always.
    bool useOriginalObject = false;

    ElementDelegate OnSetup;
    /// After `OnSetup`, when the object is a new one.
    ElementDelegate OnCreated;
    ElementDelegate OnReleased;

private:
    friend class VirtualElementGroup;
    friend class VirtualElementLayout;

    Vec2 Run(const Measure& algorithm);
    void NotifySetup(Ref<SceneObject> object, bool wasCreated);
    void NotifyReleased(Ref<SceneObject> object);

    Ref<VirtualElementGroup> group;
    Ref<SceneObject> objectTemplate;
    Ref<SceneObject> sceneObject;
    /// Differs from `sceneObject` only while the item is being measured.
    Ref<SceneObject> registeredObject;
    int64_t id;
    int index = 0;
    /// Where the latest layout keeps this item's entry.
    size_t layoutSlot = 0;
    bool isRegistered = false;
    bool isDuringMeasure = false;
};

}  // namespace vantel
