#pragma once

#include <optional>
#include <ranges>
#include <unordered_map>

#include "core/assets/TemplateManager.h"
#include "ui/lists/Pool.h"
#include "ui/lists/VirtualElementLayout.h"
#include "ui/lists/VirtualMeasures.h"

namespace vantel {

using GroupDelegate = OrderedDelegate<Ref<VirtualElementGroup>>;

/// Prepares an item before it joins the list: its scale, tags, measures and listeners.
template <class Data>
using ElementInitializer = std::type_identity_t<std::function<void(const Data&, VirtualElement&)>>;

/// How a debugging aid names the items of a list.
struct VirtualElementGroupDebugOptions {
    static std::string GetDefaultElementName(const VirtualElement& /*element*/, int index) {
        return "Element " + std::to_string(index);
    }

    std::function<std::string(const VirtualElement&, int)> GetElementName = GetDefaultElementName;
};

/// A recycled list: only the items that can be seen hold scene objects. It stands on a scroll view's content, beside a
/// layout. Fill it with `Clear`, the `Add...` functions, and then `NotifyElementListChanged`.
class VirtualElementGroup : public CanvasElement {
public:
    using ElementList = std::vector<std::shared_ptr<VirtualElement>>;
    using ObjectInitializer = std::function<void(SceneObject&, VirtualElement&, int index)>;

    // Filling. None of these lays anything out.

    template <class Data>
    Ref<VirtualElement> AddSingleWithData(Ref<SceneObject> objectTemplate, const Data& data,
                                          const ElementInitializer<Data>& initializeElement = {}) {
        const auto element = std::make_shared<VirtualElement>(*this, objectTemplate);
        element->data = ItemData(data);
        if (initializeElement) initializeElement(data, *element);
        elements.push_back(element);
        return element.get();
    }

    template <std::ranges::range Range, class Data = std::ranges::range_value_t<Range>>
    void AddWithData(Ref<SceneObject> objectTemplate, Range&& all,
                     const ElementInitializer<Data>& initializeElement = {}) {
        for (const Data& data : all) AddSingleWithData(objectTemplate, data, initializeElement);
    }

    /// An item whose objects get `Element::Setup(data)` at each set-up.
    template <class Element, class Data>
    Ref<VirtualElement> AddSingleWithSetupable(const Ref<Element>& elementTemplate, const Data& data,
                                               const ElementInitializer<Data>& initializeElement = {}) {
        const Ref<VirtualElement> added = AddSingleWithData(&elementTemplate->Host(), data, initializeElement);
        added->OnSetup.Add(added, [](Ref<VirtualElementGroup>, Ref<VirtualElement> element, Ref<SceneObject> object) {
            object->GetComponent<Element>()->Setup(element->data.As<Data>());
        });
        return added;
    }

    template <class Element, std::ranges::range Range, class Data = std::ranges::range_value_t<Range>>
    void AddWithSetupable(const Ref<Element>& elementTemplate, Range&& all,
                          const ElementInitializer<Data>& initializeElement = {}) {
        for (const Data& data : all) AddSingleWithSetupable(elementTemplate, data, initializeElement);
    }

    /// With the template of the class `Element`.
    template <Spawnable Element, std::ranges::range Range, class Data = std::ranges::range_value_t<Range>>
    void AddWithSetupable(Range&& all, const ElementInitializer<Data>& initializeElement = {}) {
        AddWithSetupable(TemplateManager::GetTemplate<Element>(), all, initializeElement);
    }

    /// Items that are shown by these very objects.
    void AddOriginalObjects(const std::vector<Ref<SceneObject>>& objects,
                            const ObjectInitializer& initializeElement = {});
    void AddOriginalObject(Ref<SceneObject> object, const ObjectInitializer& initializeElement = {}) {
        AddOriginalObjects({object}, initializeElement);
    }

    /// `Revalidate(false)` then closes the gap.
    void RemoveVirtualElement(Ref<VirtualElement> element);
    void Clear();

    // Recycling

    /// Lays the list out and sets every visible item up anew. A call from one of its own listeners is ignored.
    void NotifyElementListChanged(bool goToInitialPosition = true);
    /// Lays the list out and moves the objects.
    void Revalidate(bool resetup);
    /// Takes objects from the items that have left the window, and gives them to those that have come in.
    void UpdateVirtualElements(bool notifyOnUpdate = true, bool setupAllElements = false);
    /// Lends the item an object, set up with its data, for the length of the call.
    void PeekElementSceneObject(VirtualElement& element, const std::function<void(SceneObject&)>& onPeek);

    // Finding

    const ElementList& Elements() const { return elements; }
    /// Those that have an object, in the order they got it.
    const ElementList& CreatedElements() const { return createdElements; }
    Ref<VirtualElement> FindVirtualElement(const std::function<bool(const VirtualElement&)>& predicate) const;
    /// The item that holds the object.
    Ref<VirtualElement> GetVirtualElement(Ref<SceneObject> object) const;
    /// Also finds the item that is being measured with it.
    Ref<VirtualElement> FindVirtualElementForSceneObject(Ref<SceneObject> object) const;
    Ref<SceneObject> GetSceneObject(const VirtualElement& element) const { return element.registeredObject; }

    /// Visits the `T` of every object that an item holds.
    template <class T>
    void Foreach(const std::function<void(VirtualElement&, T&)>& action) const {
        for (const auto& element : ElementList(createdElements)) {
            const Ref<SceneObject> object = element->registeredObject;
            if (const Ref<T> component = object ? object->GetComponent<T>() : nullptr) action(*element, *component);
        }
    }

    /// An empty predicate accepts any.
    template <class T>
    void DoForFirst(const std::function<bool(T&)>& predicate, const std::function<void(T&)>& action) const {
        Ref<T> first;
        Foreach<T>([&](VirtualElement&, T& component) {
            if (!first && (!predicate || predicate(component))) first = &component;
        });
        if (first) action(*first);
    }

    /// Null before the first layout.
    const VirtualElementLayout::Data* Layout() const { return layoutData ? &*layoutData : nullptr; }
    Ref<RectTransform> ElementParent() const { return elementParent ? elementParent : &Rectangle(); }
    Ref<RectTransform> Content() const { return content ? content : ElementParent(); }
    bool RevalidateOnUpdate() const { return revalidateOnUpdate; }
    int64_t ReserveElementId() { return nextVirtualElementId++; }

    /// The pool had to make a new object; it is not yet set up.
    ElementDelegate OnElementCreated;
    /// These two come after the item's own listeners.
    ElementDelegate OnElementSetup;
    ElementDelegate OnElementReleased;
    /// A pass gave out or took back at least one object.
    GroupDelegate OnElementsManaged;
    /// Every revalidation ends with these three; `OnUpdate` also follows each frame's pass.
    GroupDelegate OnLayoutChanged;
    GroupDelegate OnUpdate;
    GroupDelegate OnRevalidate;
    GroupDelegate OnElementListChanged;

private:
    friend class VirtualMeasures;

    void OnLateFrame() override;
    Pool& Objects() { return pool ? *pool : pool.emplace(&Host()); }
    /// The items that a pass has to look at, in the order of the list: those near the window or holding an object.
    ElementList Candidates(const Rect& view) const;
    Ref<SceneObject> InitializeVirtualElement(VirtualElement& element, bool registers);
    void ReleaseVirtualElement(VirtualElement& element);
    void AnnounceRelease(VirtualElement& element, Ref<SceneObject> object);
    void RevalidateElement(const VirtualElement& element) const;

    /// Every item keeps an object, seen or not.
    bool createAllElements = false;
    /// Whether it looks for items that came into view in every frame.
    bool revalidateOnUpdate = true;
    /// Unless a template names others: the layout and the rectangle of this object, and the parent's as the window.
    Ref<VirtualElementLayout> layout;
    Ref<RectTransform> content;
    Ref<RectTransform> window;
    Ref<RectTransform> elementParent;

    ElementList elements;
    ElementList createdElements;
    std::optional<VirtualElementLayout::Data> layoutData;
    std::optional<Pool> pool;
    std::unordered_map<Ref<SceneObject>, Vec2> cachedTemplateSize;
    std::unordered_map<int64_t, Vec2> cachedSize;
    int64_t nextVirtualElementId = 0;
    /// No item has left the list since its layout.
    bool isLaidOutAsListed = false;
    bool isDuringChangingElement = false;

    VANTEL_FIELDS(VirtualElementGroup, Component, createAllElements, revalidateOnUpdate, layout, content, window,
                  elementParent);
};

}  // namespace vantel
