#pragma once

#include "ui/lists/AnchoringScrollRect.h"

namespace vantel {

/// Keeps the selected item of a list: the one tapped, named by code, or snapped to. With an `AnchoringScrollRect` and
/// a `VirtualElementAnchorConstraint` on its object it also scrolls there.
class VirtualElementScrollSelection : public Component {
public:
    using Selection = Ref<VirtualElementScrollSelection>;

    /// The tag of an item that is neither tapped nor found by its data.
    static constexpr std::string_view ignoreTag = "selectionIgnore";

    /// Fills the list anew and, with `setInitialSelection`, selects the first of these items.
    template <class Element, std::ranges::range Range, class Data = std::ranges::range_value_t<Range>>
    void Setup(const Ref<Element>& elementTemplate, Range&& all, const ElementInitializer<Data>& initializeElement = {},
               const std::function<void()>& beforeCommitChanges = {}) {
        Clear();
        Add(elementTemplate, all, initializeElement);
        Commit(beforeCommitChanges);
    }
    template <Spawnable Element, std::ranges::range Range, class Data = std::ranges::range_value_t<Range>>
    void Setup(Range&& all, const ElementInitializer<Data>& initializeElement = {},
               const std::function<void()>& beforeCommitChanges = {}) {
        Setup(TemplateManager::GetTemplate<Element>(), all, initializeElement, beforeCommitChanges);
    }

    template <class Element, std::ranges::range Range, class Data = std::ranges::range_value_t<Range>>
    void Add(const Ref<Element>& elementTemplate, Range&& all, const ElementInitializer<Data>& initializeElement = {}) {
        Listen();
        virtualGroup->AddWithSetupable(elementTemplate, all, initializeElement);
    }
    /// Empties the list; the selected data stays.
    void Clear() { virtualGroup->Clear(); }

    /// With a constraint, a selection waits until that knows its anchors. Data that no item has is ignored.
    void SetSelection(Ref<VirtualElement> element, bool animate);
    void SetSelection(const std::shared_ptr<VirtualElement>& element, bool animate) {
        SetSelection(Ref<VirtualElement>(element.get()), animate);
    }
    template <class Data>
        requires(!std::convertible_to<Data, Ref<VirtualElement>>)
    void SetSelection(const Data& data, bool animate) {
        SelectData(ItemData(data), animate);
    }
    /// The first item whose data is such a `Data`.
    template <class Data>
    void SetSelectionWhere(const std::function<bool(const Data&)>& predicate, bool animate) {
        const Ref<VirtualElement> found = FindSelectable(
            [&](const ItemData& data) { return data.TryAs<Data>() != nullptr && predicate(data.As<Data>()); });
        if (found) SetSelection(found, animate);
    }
    void ClearSelection();
    /// Selects the nearest selectable item before (-1) or after (+1) the selected one, if there is one.
    void Step(int direction);
    /// As if the object's button had been tapped.
    void NotifyClicked(Ref<SceneObject> object);

    /// Empty while that data's item has no object.
    template <class Element, class Data>
    Ref<Element> GetCreatedElement(const Data& data) const {
        const Ref<SceneObject> object = ObjectOf(ItemData(data));
        return object ? object->GetComponent<Element>() : nullptr;
    }

    Ref<VirtualElementGroup> VirtualGroup() const { return virtualGroup; }
    ItemData Selected() const { return selected ? selected->data : ItemData(); }
    Ref<VirtualElement> NearestElement() const { return nearestElement; }
    void SetNearestElement(Ref<VirtualElement> element) { nearestElement = element; }

    OrderedDelegate<Selection, ItemData> OnSelectionChanged;
    OrderedDelegate<ItemData> OnSelectionDataChanged;
    OrderedDelegate<Selection, ItemData> OnNearestElementChanged;
    /// For an item without an object it comes when the item gets one.
    OrderedDelegate<Selection, Ref<VirtualElement>, Ref<SceneObject>> OnElementSelected;
    OrderedDelegate<Selection, Ref<VirtualElement>, Ref<SceneObject>> OnElementDeselected;

    bool setInitialSelection = true;

private:
    void OnCreate() override { Listen(); }
    /// Also called by `Add`, because a list may be filled before its object is first active.
    void Listen();
    void Commit(const std::function<void()>& beforeCommitChanges);
    void SelectData(const ItemData& data, bool animate);
    void WhenAnchorsAreKnown(Callback<> action) const;
    void DoChangeSelection(Ref<VirtualElement> element, bool animate, bool allowMove);
    void CheckNearestElement();
    Ref<VirtualElement> FindSelectable(const std::function<bool(const ItemData&)>& predicate) const;
    Ref<SceneObject> ObjectOf(const ItemData& data) const;

    Ref<VirtualElementGroup> virtualGroup;

    Ref<AnchoringScrollRect> scroll;
    Ref<VirtualElementAnchorConstraint> constraint;
    std::shared_ptr<VirtualElement> selected;
    Ref<VirtualElement> nearestElement;
    bool waitToNotifyElementSelected = false;
    bool isListening = false;

    VANTEL_FIELDS(VirtualElementScrollSelection, Component, virtualGroup, setInitialSelection);
};

}  // namespace vantel
