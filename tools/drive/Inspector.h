#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"

namespace vantel::drive {

/// What a player can see of the interface.
class Inspector {
public:
    /// The class of the window on top; empty without one.
    static std::string TopWindowName();
    /// Whether the top window is of that class, or of one derived from it.
    static bool IsOnTop(std::string_view windowClass);

    /// The interface objects that something visible lies on or below, in the order of drawing. `path` is an object's
    /// name, or the names of some of its ancestors and its own with "/" between them; "(Clone)" is left out.
    static std::vector<Ref<SceneObject>> FindVisible(std::string_view path);
    /// The visible objects whose text contains `text`.
    static std::vector<Ref<SceneObject>> FindText(std::string_view text);

    /// A point at which a finger would operate the object: on it, not covered, and on a control that can be used.
    static std::optional<Vec2> TapPoint(const SceneObject& object);
    /// Why there is no such point.
    static std::string Obstacle(const SceneObject& object);
    /// Such a point on a control chosen at random.
    static std::optional<Vec2> AnyTapPoint(Random& random);

    /// The window stack, then the visible texts and controls with their names and rectangles.
    static std::string Dump();
};

}  // namespace vantel::drive
