/*
 * Finds the size and pivot of list items, either from the template or from a real object set up
 * for the item. Instance readings go through Peek, which gets that object from the element's
 * group. The caching variants wrap another algorithm in Cached and keep their results in maps on
 * the group, so items of one group share them.
 */
#include "ui/lists/VirtualMeasures.h"

#include "ui/lists/VirtualElementGroup.h"

namespace vantel {
namespace {

using Measure = VirtualElement::Measure;

// The callback writes to a local by reference, so it has to run before PeekElementSceneObject
// returns. If it does not run, the answer is zero.
Vec2 Peek(VirtualElement& element, const std::function<Vec2(SceneObject&)>& read) {
    Vec2 result(0);
    element.Group()->PeekElementSceneObject(element, [&](SceneObject& object) { result = read(object); });
    return result;
}

Vec2 Cached(auto& cache, const auto& key, VirtualElement& element, const Measure& algorithm) {
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const Vec2 size = algorithm(element);
    // The key is looked up afresh, so no iterator is held while the algorithm runs and possibly
    // fills the same cache.
    return cache[key] = size;
}

}  // namespace

// If items of 40, 60 and 80 in height share a template and are measured in that order, all three
// get 40. The entry does not tell which algorithm made it, so the first one asked decides for that
// template.
Vec2 VirtualMeasures::OncePerTemplate(VirtualElement& element, const Measure& algorithm) {
    return Cached(element.Group()->cachedTemplateSize, element.Template(), element, algorithm);
}

Measure VirtualMeasures::GetSizeFromTemplate() {
    return [](VirtualElement& element) { return OncePerTemplate(element, GetSizeFromInstance); };
}

Measure VirtualMeasures::GetSizeFromTemplate(Measure algorithm) {
    return [algorithm = std::move(algorithm)](VirtualElement& element) { return OncePerTemplate(element, algorithm); };
}

// The key is the id alone, so an item whose content changes keeps its stored size.
Measure VirtualMeasures::GetCachedSize(Measure algorithm) {
    return [algorithm = std::move(algorithm)](VirtualElement& element) {
        return Cached(element.Group()->cachedSize, element.Id(), element, algorithm);
    };
}

Vec2 VirtualMeasures::GetSizeFromInstance(VirtualElement& element) {
    return Peek(element, [](SceneObject& object) { return object.GetComponent<RectTransform>()->Size(); });
}

Measure VirtualMeasures::GetSizeFromObject(std::function<Vec2(SceneObject&)> converter) {
    return [converter = std::move(converter)](VirtualElement& element) { return Peek(element, converter); };
}

Vec2 VirtualMeasures::GetSizeFromInstanceWidthFromParent(VirtualElement& element) {
    return {element.Group()->ElementParent()->Width(), GetSizeFromInstance(element).y};
}

Vec2 VirtualMeasures::GetSizeFromInstanceHeightFromParent(VirtualElement& element) {
    return {GetSizeFromInstance(element).x, element.Group()->ElementParent()->Height()};
}

// With a multiplier of 1.5, an instance of 100 by 40 gives 150 by 40.
Measure VirtualMeasures::GetSizeFromInstanceMultipliedWidth(float multiplier) {
    return [multiplier](VirtualElement& element) { return GetSizeFromInstance(element) * Vec2(multiplier, 1); };
}

Measure VirtualMeasures::GetSizeFromInstanceMultipliedHeight(float multiplier) {
    return [multiplier](VirtualElement& element) { return GetSizeFromInstance(element) * Vec2(1, multiplier); };
}

Vec2 VirtualMeasures::GetPivotFromTemplate(VirtualElement& element) {
    return element.Template()->GetComponent<RectTransform>()->Pivot();
}

Vec2 VirtualMeasures::GetPivotFromInstance(VirtualElement& element) {
    return Peek(element, [](SceneObject& object) { return object.GetComponent<RectTransform>()->Pivot(); });
}

}  // namespace vantel
