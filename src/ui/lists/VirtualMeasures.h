#pragma once

#include "ui/lists/VirtualElement.h"

namespace vantel {

/// The ways to find an item's size and pivot: for its `getSizeAlgorithm` and `getPivotAlgorithm`. Those "from an
/// instance" set up a real object with the item's data, each time they are asked.
class VirtualMeasures {
public:
    using Measure = VirtualElement::Measure;

    /// The default: measures the first item of each template, for as long as the group lives.
    static Measure GetSizeFromTemplate();
    static Measure GetSizeFromTemplate(Measure algorithm);
    /// Measures each item once, until the group is cleared.
    static Measure GetCachedSize(Measure algorithm);

    static Vec2 GetSizeFromInstance(VirtualElement& element);
    static Measure GetSizeFromObject(std::function<Vec2(SceneObject&)> converter);
    static Vec2 GetSizeFromInstanceWidthFromParent(VirtualElement& element);
    static Vec2 GetSizeFromInstanceHeightFromParent(VirtualElement& element);
    static Measure GetSizeFromInstanceMultipliedWidth(float multiplier);
    static Measure GetSizeFromInstanceMultipliedHeight(float multiplier);

    /// The default; it needs no object.
    static Vec2 GetPivotFromTemplate(VirtualElement& element);
    static Vec2 GetPivotFromInstance(VirtualElement& element);

private:
    static Vec2 OncePerTemplate(VirtualElement& element, const Measure& algorithm);
};

}  // namespace vantel
