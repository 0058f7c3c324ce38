/*
 * Places rectangles relative to their parent's rectangle. Anchors, pivot, anchored position and
 * size delta are the inputs, and Refresh turns them into a local position and a rectangle whose
 * origin is the pivot. A changed rectangle refreshes its children, tells the canvas elements on
 * the object and marks the layout dirty. Template attributes are first gathered in `written` and
 * then converted as a whole, while a move of the object from outside is turned back into an
 * anchored position.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Values.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/layout/LayoutFitters.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

namespace {

Rect ParseAnchors(std::string_view text) {
    if (text == "stretch") return {Vec2(0), Vec2(1)};
    if (text == "stretch-top") return {Vec2(0, 1), Vec2(1)};
    if (text == "stretch-bottom") return {Vec2(0), Vec2(1, 0)};
    if (text == "stretch-left") return {Vec2(0), Vec2(0, 1)};
    if (text == "stretch-right") return {Vec2(1, 0), Vec2(1)};
    // Four numbers are min x, min y, max x and max y: "0 0 0.5 1" spans the left half of the
    // parent. Other text names one point for both anchors.
    if (const auto words = Words(text); words.size() == 4) {
        return {{ParseFloat(words[0]), ParseFloat(words[1])}, {ParseFloat(words[2]), ParseFloat(words[3])}};
    }
    const Vec2 point = ParseRectPoint(text);
    return {point, point};
}

std::optional<float> ParseLength(std::string_view text) {
    if (text == "auto") return {};
    return ParseFloat(text);
}

// Keeps the first match, but also reports later ones, so that a second component of a kind is not
// tried as some other kind.
template <class T>
bool Pick(T*& part, Component* component) {
    T* match = dynamic_cast<T*>(component);
    if (match && !part) part = match;
    return match != nullptr;
}

template <class T>
void Pick(std::vector<T*>& list, Component* component) {
    if (T* match = dynamic_cast<T*>(component)) list.push_back(match);
}

RectTransform* ParentOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    return parent ? RectTransform::Of(*parent) : nullptr;
}

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        // Only the exact type matches, which lets the static cast below do without a check.
        if (const Component& any = *component; typeid(any) == typeid(RectTransform)) {
            return static_cast<RectTransform*>(component.get());
        }
    }
    return nullptr;
}

Ref<RectTransform> RectTransform::ParentRect() const {
    return ParentOf(Host());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [&](float x, float y) { return Host().TransformPoint({x, y, 0}); };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Rect RectTransform::BoundsIn(const SceneObject& space) const {
    // The corners may be turned in the other space, so the result is the upright box around all
    // four.
    Bounds bounds;
    for (const Vec3& corner : WorldCorners()) bounds.Encapsulate(space.InverseTransformPoint(corner));
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    ownSize = {true, true};
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetSize(RectAxis axis, float size) {
    // This flag is all that sets it apart from DriveSize, which changes the size without claiming
    // it as the object's own.
    ownSize[axis] = true;
    DriveSize(axis, size);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Insets of 10 on every side are the offsets 10 and -10. They give a size delta of -20 and,
    // with a centred pivot, a position of 10 - 20 * 0.5 = 0.
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    ownSize = {};
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const RectAxis axis = edge == RectEdge::Left || edge == RectEdge::Right ? Horizontal : Vertical;
    const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    anchorMin[axis] = anchorMax[axis] = fromEnd ? 1 : 0;
    sizeDelta[axis] = size;
    // Measured from the edge to the pivot. An inset of 10 from the right, a size of 40 and a pivot
    // of 0.25 give -10 - 30 = -40, so the rectangle runs from -50 to -10.
    anchoredPosition[axis] = fromEnd ? -inset - size * (1 - pivot[axis]) : inset + size * pivot[axis];
    Refresh();
}

void RectTransform::DriveSize(RectAxis axis, float size) {
    // The delta is what the anchors do not already supply: a size of 200 between anchors 300 apart
    // needs -100.
    sizeDelta[axis] = size - AnchorSpan().Size()[axis];
    Refresh();
}

void RectTransform::DrivePlace(RectAxis axis, float offset, float size) {
    // Vertical offsets count down from the parent's top.
    SetInsetAndSizeFromParentEdge(axis == Horizontal ? RectEdge::Left : RectEdge::Top, offset, size);
}

const RectTransform::Parts& RectTransform::GetParts() const {
    // Components are only ever appended or removed, so the count and the last one tell whether any has changed.
    const auto& components = Host().Components();
    // Removing one component and appending another keeps the count, but not the last one's
    // lifetime.
    const Lifetime last = components.empty() ? Lifetime() : components.back()->Life();
    if (components.size() == scannedCount && last == scannedLast) return parts;
    scannedCount = components.size();
    scannedLast = last;
    parts = {};
    for (const auto& owned : components) {
        Component* component = owned.get();
        if (component == this) continue;
        // Gathered apart from the chain below, because a component can be an element and a graphic
        // at once, and Refresh must reach it as an element.
        Pick(parts.elements, component);
        // The chain stops at the first kind that matches, so a component fills one of these roles
        // at most, and only what matches none is tried as a fitter.
        const bool known = Pick(parts.graphic, component) || Pick(parts.canvas, component) ||
                           Pick(parts.group, component) || Pick(parts.raycaster, component) ||
                           Pick(parts.mask, component) || Pick(parts.rectMask, component) ||
                           Pick(parts.layoutGroup, component) || Pick(parts.layoutElement, component);
        if (!known) Pick(parts.fitters, component);
    }
    return parts;
}

void RectTransform::OnEnable() {
    Refresh();
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = ParentOf(Host())) Layout::MarkDirty(*parent);
}

void RectTransform::OnTransformChanged() {
    const Vec2 position(Host().LocalPosition());
    // Refresh notes the place before it moves the object, so its own moves end here. Other moves
    // become the anchored position, which keeps the next Refresh from undoing them.
    if (position == placedAt && placedIn == Host().Parent()) return;
    anchoredPosition = position - AnchorPoint();
    placedAt = position;
    placedIn = Host().Parent();
}

void RectTransform::OnParentChanged() {
    Refresh();
}

bool RectTransform::ReadAttribute(std::string_view name, const ValueSource& value) {
    if (name == "anchor") {
        written.anchors = ParseAnchors(value.Text());
    } else if (name == "size") {
        const auto words = Words(value.Text());
        if (words.empty() || words.size() > 2) throw std::invalid_argument("a size is one or two numbers");
        // A single word is both front and back, and so serves both axes. With "auto" the axis has
        // no size of its own.
        written.size = {ParseLength(words.front()), ParseLength(words.back())};
    } else if (name == "width" || name == "height") {
        written.size[name == "width" ? Horizontal : Vertical] = ParseLength(value.Text());
    } else if (name == "pivot") {
        written.pivot = ParseRectPoint(value.Text());
    } else if (name == "offset") {
        written.offset = value.As<Vec2>();
    } else if (name == "margin") {
        written.margin = value.As<Padding>();
    } else {
        return false;
    }
    // Everything is worked out again from all that was written so far, so an anchor may come
    // before or after the size or margin that depends on it.
    ApplyWritten();
    return true;
}

void RectTransform::OnCloned(const Component& original, const CloneMap& /*map*/) {
    const auto& source = static_cast<const RectTransform&>(original);
    // Without this, an attribute read on the clone would be applied over defaults instead of the
    // original's values.
    written = source.written;
    ownSize = source.ownSize;
}

void RectTransform::ApplyWritten() {
    for (const RectAxis axis : {Horizontal, Vertical}) {
        const float low = written.anchors.min[axis];
        const float high = written.anchors.max[axis];
        const bool isPoint = low == high;
        // A written size counts only where both anchors meet; between separate anchors the parent
        // and the margins decide.
        ownSize[axis] = isPoint && written.size[axis].has_value();
        // Without a written pivot, a point anchor at an edge puts the pivot on that edge, and
        // anything else centres it.
        pivot[axis] = written.pivot ? (*written.pivot)[axis] : isPoint && (low == 0 || low == 1) ? low : 0.5f;

        // A point anchor without a size spans the whole parent on this axis, though the pivot
        // above still follows the point.
        const bool fillsParent = isPoint && !ownSize[axis];
        anchorMin[axis] = fillsParent ? 0 : low;
        anchorMax[axis] = fillsParent ? 1 : high;
        sizeDelta[axis] = ownSize[axis] ? *written.size[axis] : -written.margin.Total()[axis];
        const float share = ownSize[axis] ? low : pivot[axis];
        // Margins of 10 on the left and 30 on the right of a stretched axis give a size delta of
        // -40 and a position of 5 - 15 = -10. In a parent 200 wide the rectangle then runs from 10
        // to 170. For a sized one anchored at the right, only the right margin moves it.
        anchoredPosition[axis] = written.offset[axis] + written.margin.BottomLeft()[axis] * (1 - share) -
                                 written.margin.TopRight()[axis] * share;
    }
    Refresh();
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = ParentOf(Host());
    // Without a parent rectangle the span is a point at the origin, so the anchored position is
    // the local position and the size delta is the size.
    if (!parent) return {Vec2(0), Vec2(0)};
    return {parent->rect.min + parent->Size() * anchorMin, parent->rect.min + parent->Size() * anchorMax};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.min + span.Size() * pivot;
}

void RectTransform::Refresh() {
    const Rect span = AnchorSpan();
    const Vec2 position = span.min + span.Size() * pivot + anchoredPosition;
    // Must be set before the object is moved, or OnTransformChanged would take the move for one
    // from outside.
    placedAt = position;
    placedIn = Host().Parent();
    const Vec3 local = Host().LocalPosition();
    if (Vec2(local) != position) Host().SetLocalPosition({position, local.z});

    const Vec2 size = span.Size() + sizeDelta;
    const Rect next = Rect::FromSize(-pivot * size, size);
    // Children depend on this rectangle and not on where it is placed, so a mere move stops here.
    if (next == rect) return;
    // Stored before the children are refreshed, because their anchor spans read it.
    rect = next;
    for (const auto& child : Host().Children()) {
        if (RectTransform* below = Of(*child)) below->Refresh();
    }
    for (CanvasElement* element : GetParts().elements) element->OnRectChanged();
    Layout::MarkDirty(*this);
}

RectTransform& CanvasElement::Rectangle() const {
    // Looked up or added on first use and then kept, so an element always has a rectangle to work
    // with.
    if (!rectangle) rectangle = Host().GetOrAddComponent<RectTransform>();
    return *rectangle;
}

}  // namespace engine
