/*
 * Stateless helpers that adjust canvas objects and measure them in world space.
 */
#include "core/util/CanvasExtensions.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"

namespace vantel {

void SetListeners(Button& button, std::initializer_list<Callback<>> actions) {
    // Without this, setting up a button twice would run its actions twice per click.
    button.onClick.Clear();
    for (const Callback<>& action : actions) button.onClick.Add(action);
}

void SetSortLayer(SceneObject& object, int order) {
    object.GetComponent<Canvas>()->SetSortingOrder(order);
}

Bounds GetWorldBounds(const RectTransform& rectangle) {
    // Width comes from the bottom edge and height from the left one, which suits an unrotated
    // rectangle: corners from (1, 2) to (5, 4) give a size of 4 by 2 around (3, 3).
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectangle.WorldCorners();
    const Vec3 size(std::abs(bottomLeft.x - bottomRight.x), std::abs(bottomLeft.y - topLeft.y), 0);
    return Bounds::FromCenter((bottomLeft + topRight) * 0.5f, size);
}

void ResetPosition(ScrollView& scroll) {
    scroll.Host().SetLocalPosition(Vec3(0));
    scroll.StopMovement();
}

void SetInteractableGraphics(const SceneObject& object, bool active) {
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        if (graphic->Host().Tag() != keepsColorTag) graphic->SetTint(active ? Color::White() : interactableColor);
    }
}

}  // namespace vantel
