/*
 * Walks the tree of a root canvas, parents before children, and notes each enabled graphic with
 * the screen transform, clip, mask and alpha that its ancestors give it. The inherited state is
 * passed by value, so what `Apply` changes for one object reaches its descendants but not its
 * siblings. A nested canvas with its own order opens a new layer. `PlaneTransform` then carries
 * points and boxes to pixels, and points back.
 */
#include "engine/canvas/drawing/CanvasWalk.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"

namespace engine {

namespace {

/// What an object hands down to its children.
struct Inherited {
    Mat4 matrix{1};
    CanvasItem item;
    std::size_t layer = 0;
    bool groupsBlock = true;
    bool raycastersOn = true;
};

template <class T>
T* IfEnabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

// Puts the canvas's origin in the middle of the screen. At 1920 by 1080 and a scale factor of 2,
// the point (10, 0) lands on (980, 540).
Mat4 RootMatrix(const Canvas& root) {
    return Compose({root.PixelSize() * 0.5f, 0}, Quat(1, 0, 0, 0), Vec3(root.ScaleFactor()));
}

Mat4 LocalMatrix(const SceneObject& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

void Apply(const RectTransform& rectangle, Inherited& state, std::vector<CanvasLayer>& layers) {
    const RectTransform::Parts& parts = rectangle.GetParts();
    CanvasItem& item = state.item;
    if (const CanvasGroup* group = IfEnabled(parts.group)) {
        // Nested groups multiply: 0.5 within 0.5 gives 0.25, or 0.5 if the inner one ignores its
        // parents.
        item.alpha = Clamp01(group->Alpha()) * (group->IgnoresParentGroups() ? 1 : item.alpha);
        state.groupsBlock = group->BlocksRaycasts() && (group->IgnoresParentGroups() || state.groupsBlock);
    }
    if (parts.raycaster && !parts.raycaster->IsEnabled()) state.raycastersOn = false;

    item.toScreen = PlaneTransform::Flattened(state.matrix);
    item.graphic = IfEnabled(parts.graphic);
    if (item.graphic) {
        item.takesInput = state.groupsBlock && state.raycastersOn;
        // The item is stored before the mask below takes effect, so a mask's graphic is not cut by
        // itself. Hiding it changes the stored copy, and the children keep their alpha.
        CanvasItem& added = layers[state.layer].items.emplace_back(item);
        if (const Mask* mask = IfEnabled(parts.mask)) {
            if (!mask->ShowsMaskGraphic()) added.alpha = 0;
            // Replaces a mask from further out, of which just the box in `clip` remains.
            item.mask = item.graphic;
            item.maskToScreen = item.toScreen;
            item.clip = item.clip.Intersection(item.toScreen(rectangle.LocalRect()));
        }
    }
    if (const RectMask* mask = IfEnabled(parts.rectMask))
        item.clip = item.clip.Intersection(item.toScreen(mask->ClipRect()));
}

/// What a walk fills.
struct Collection {
    const Canvas& root;
    std::vector<CanvasLayer>& layers;
    SpareItemLists* spare;
};

void Walk(const SceneObject& object, Inherited state, const Collection& into) {
    std::vector<CanvasLayer>& layers = into.layers;
    // It is still drawn, but it and all below it take no more input.
    if (object.IsAwaitingDestruction()) state.raycastersOn = false;
    if (const RectTransform* rectangle = RectTransform::Of(object)) {
        Canvas* canvas = rectangle->GetParts().canvas;
        if (canvas && !canvas->IsEnabled()) return;
        if (canvas && (canvas == &into.root || canvas->HasOwnOrder())) {
            // An index and not a pointer, because nested canvases make the list of layers grow
            // during the walk.
            state.layer = layers.size();
            CanvasLayer& layer = layers.emplace_back();
            layer.canvas = canvas;
            if (into.spare && !into.spare->empty()) {
                layer.items = std::move(into.spare->back());
                into.spare->pop_back();
                layer.items.clear();
            }
            // What is drawn in its own turn is beyond the reach of the masks around it.
            state.item.clip = {Vec2(0), into.root.PixelSize()};
            // Matrix, alpha and the input flags still come from the ancestors.
            state.item.mask = nullptr;
        }
        Apply(*rectangle, state, layers);
    }
    const Mat4 matrix = state.matrix;
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        state.matrix = matrix * LocalMatrix(*child);
        Walk(*child, state, into);
    }
}

}  // namespace

Rect PlaneTransform::operator()(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    // Half the box's size. A 4 by 2 rectangle turned by 90 degrees has a reach of (1, 2), and so a
    // box 2 wide and 4 high.
    const Vec2 reach = (glm::abs(right) * rect.Width() + glm::abs(up) * rect.Height()) * 0.5f;
    return {center - reach, center + reach};
}

std::optional<Vec2> PlaneTransform::Undo(Vec2 screenPoint) const {
    constexpr float smallestArea = 1e-9f;
    const glm::mat2 axes(right, up);
    // Written as a negation so that an area that is not a number is refused as well.
    if (!(std::abs(glm::determinant(axes)) > smallestArea)) return {};
    return glm::inverse(axes) * (screenPoint - origin);
}

void CollectLayers(Canvas& root, std::vector<CanvasLayer>& layers, SpareItemLists* spare) {
    Walk(root.Host(), {.matrix = RootMatrix(root)}, {root, layers, spare});
}

std::optional<PlaneTransform> ScreenTransformOf(const SceneObject& object) {
    const Ref<Canvas> root = Canvas::RootOf(object);
    if (!root) return {};
    Mat4 matrix(1);
    // Stops below the root's host, whose own placement `RootMatrix` replaces, just as in
    // `CollectLayers`.
    for (const SceneObject* at = &object; at != &root->Host(); at = at->Parent().Get())
        matrix = LocalMatrix(*at) * matrix;
    return PlaneTransform::Flattened(RootMatrix(*root) * matrix);
}

}  // namespace engine
