#pragma once

#include <initializer_list>

#include "core/Vantel.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine

// Small helpers for the canvas. A button's only listener is set with `Button::SetOnClick`, and a toggle is set without
// its event by `Toggle::SetIsOnWithoutNotify`.
namespace vantel {

constexpr Color interactableColor{0.785f, 0.785f, 0.785f, 0.5f};
/// The tag of an object whose graphic keeps its colour when everything around it is greyed.
constexpr std::string_view keepsColorTag = "Dont Affect Interactable Color";

/// Makes these the button's only listeners; the template's call stays.
void SetListeners(Button& button, std::initializer_list<Callback<>> actions);
/// Sets the drawing order of the object's canvas.
void SetSortLayer(SceneObject& object, int order);
/// The flat box that the rectangle takes in the world.
Bounds GetWorldBounds(const RectTransform& rectangle);
/// Puts the scroll view's own object at its parent's origin, and ends a fling.
void ResetPosition(ScrollView& scroll);
/// Greys the graphics on the object and its active descendants, or gives them their colours back.
void SetInteractableGraphics(const SceneObject& object, bool active);

}  // namespace vantel
