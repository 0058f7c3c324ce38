/*
 * Reads the interface as a player would find it, from the graphics now drawn and from what the
 * pointer router would hit. A search starts with the visible graphics, climbs from each to its
 * ancestors, and matches those objects by path or their texts by content. To find a tap point,
 * places within an object's on-screen rectangle are put to the router until one would operate it.
 * Nothing is kept between calls, so an answer holds only until the interface next changes.
 */
#include "tools/drive/Inspector.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/PointerRouter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/system/Screen.h"
#include "ui/windows/WindowManager.h"

namespace vantel::drive {
namespace {

/// Anything fainter is not seen.
constexpr float leastAlpha = 0.05f;

/// Without what cloning and pooling add to a template's name.
std::string PlainName(const SceneObject& object) {
    // Without "-pool" the find gives npos and the whole name stays. "Row(Clone)-pool3" is first
    // cut to "Row(Clone)" and then becomes "Row".
    return ReplaceAll(object.Name().substr(0, object.Name().find("-pool")), "(Clone)", "");
}

/// From the outermost canvas down.
std::string PlainPath(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    // The climb ends at the first object whose parent lies under no canvas, so scene objects that
    // merely hold the canvas stay out of the path.
    const bool isTop = !parent || !parent->GetComponentInParent<Canvas>();
    return isTop ? PlainName(object) : PlainPath(*parent) + "/" + PlainName(object);
}

// The last name must be the object's own; the others are used up from the end while climbing, and
// ancestors in between may be skipped. So "Shop/okButton" matches an okButton in a Panel in Shop.
// `names` must not be empty.
bool Matches(const SceneObject& object, std::span<const std::string_view> names) {
    if (PlainName(object) != names.back()) return false;
    names = names.first(names.size() - 1);
    for (Ref<SceneObject> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        // Taking the nearest match leaves the most ancestors for the names still to come, so there
        // is no need to go back and try another.
        if (PlainName(*above) == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

/// A clear touch area counts, because a finger finds it; clear text does not.
std::vector<Ref<SceneObject>> VisibleObjects() {
    std::vector<Ref<SceneObject>> objects;
    std::unordered_set<Ref<SceneObject>> seen;
    for (const VisibleGraphic& visible : Canvases::Visible()) {
        if (visible.alpha < leastAlpha && !visible.graphic->IsRaycastTarget()) continue;
        // An object already seen had its ancestors added at that time, so the climb can stop
        // there. This keeps each object in the list once, a child ahead of its newly found
        // ancestors.
        for (Ref<SceneObject> object = &visible.graphic->Host(); object && seen.insert(object).second;
             object = object->Parent()) {
            if (RectTransform::Of(*object) != nullptr) objects.push_back(object);
        }
    }
    return objects;
}

std::vector<Ref<Text>> VisibleTexts() {
    std::vector<Ref<Text>> texts;
    for (const VisibleGraphic& visible : Canvases::Visible()) {
        const Ref<Text> text = visible.graphic.As<Text>();
        if (text && visible.alpha >= leastAlpha && !text->GetText().empty()) texts.push_back(text);
    }
    return texts;
}

// Cut to the screen, so that points are chosen only on the part a finger can reach. The object
// must have a RectTransform, as those from VisibleObjects do.
Rect ScreenRect(const SceneObject& object) {
    return Canvases::ScreenRect(*object.GetComponent<RectTransform>()).Intersection({{}, Screen::Size()});
}

/// In the terms of the "press" command: from 0 to 1, from the top left.
std::string Describe(const SceneObject& object) {
    const Rect rect = ScreenRect(object);
    const Vec2 center = rect.Center() / Screen::Size();
    const Vec2 size = rect.Size() / Screen::Size();
    return fmt::format("{} at {:.2f} {:.2f} size {:.2f} {:.2f}", PlainPath(object), center.x, 1 - center.y, size.x,
                       size.y);
}

// If the object itself takes presses, the point must lead to it and not to another control inside
// it. Otherwise it may be a label, where the control around it will do, or a container, where a
// control inside it will do.
bool WouldOperate(const SceneObject& object, Vec2 point) {
    const Ref<SceneObject> target = PointerRouter::PressTarget(PointerRouter::ObjectAt(point));
    if (!target) return false;
    const Ref<SceneObject> own = PointerRouter::PressTarget(const_cast<SceneObject*>(&object));
    const bool isControl = own == &object;
    if (target != own && (isControl || !target->IsWithin(object))) return false;
    const Ref<Control> control = target->GetComponent<Control>();
    return !control || control->CanBeUsed();
}

Ref<Window> TopWindow() {
    return Manager::m.windowManager ? Manager::m.windowManager->GetCurrentWindow() : nullptr;
}

}  // namespace

std::string Inspector::TopWindowName() {
    return std::string(TopWindow() ? TopWindow()->ClassName() : "");
}

bool Inspector::IsOnTop(std::string_view windowClass) {
    const Window* top = TopWindow().Get();
    // typeid of the dereferenced pointer gives the window's actual class rather than Window, and
    // its lineage is what lets a base class name match.
    return top != nullptr && std::ranges::count(ComponentTypes::Of(typeid(*top)).lineage, windowClass) > 0;
}

std::vector<Ref<SceneObject>> Inspector::FindVisible(std::string_view path) {
    const auto names = Split(path, '/');
    auto objects = VisibleObjects();
    // Erasing keeps the order, which numbered targets such as "okButton#2" depend on.
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return !Matches(*object, names); });
    return objects;
}

std::vector<Ref<SceneObject>> Inspector::FindText(std::string_view text) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Text>& candidate : VisibleTexts()) {
        if (candidate->VisibleText().find(text) != std::string::npos) objects.emplace_back(&candidate->Host());
    }
    return objects;
}

std::optional<Vec2> Inspector::TapPoint(const SceneObject& object) {
    const Rect rect = ScreenRect(object);
    if (rect.IsEmpty()) return std::nullopt;
    // The middle comes first and the edges last, 25 points in all, so a partly covered object can
    // still be tapped. For a rectangle at (100, 200) of size 80 by 40, the first tries are (140,
    // 220) and (120, 220).
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (WouldOperate(object, point)) return point;
        }
    }
    return std::nullopt;
}

// For use after TapPoint has failed. It looks only at the centre, so the last answer also serves
// for whatever the earlier checks do not explain.
std::string Inspector::Obstacle(const SceneObject& object) {
    if (PointerRouter::IsBlocked()) return "input is blocked";
    const Ref<Control> control = object.GetComponentInParent<Control>();
    if (control && !control->CanBeUsed()) return "it is disabled";
    const Ref<SceneObject> hit = PointerRouter::ObjectAt(ScreenRect(object).Center());
    if (hit && !hit->IsWithin(object) && !object.IsWithin(*hit)) return "it is covered by " + PlainPath(*hit);
    return "it takes no input";
}

std::optional<Vec2> Inspector::AnyTapPoint(Random& random) {
    auto controls = VisibleObjects();
    std::erase_if(controls, [](const Ref<SceneObject>& object) { return !object->GetComponent<Control>(); });
    // One ray a control: most of those that are drawn lie under a pop-up.
    while (!controls.empty()) {
        // The chosen control goes to the back and is popped if its ray fails, so none is tried
        // twice and the loop must end.
        std::swap(controls[random.Range(0, static_cast<int>(controls.size()))], controls.back());
        const Rect rect = ScreenRect(*controls.back());
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and a seed must give the same point everywhere.
        const float x = random.Value();
        const Vec2 point = rect.min + rect.Size() * Vec2(x, random.Value());
        if (!rect.IsEmpty() && WouldOperate(*controls.back(), point)) return point;
        controls.pop_back();
    }
    return std::nullopt;
}

std::string Inspector::Dump() {
    std::string dump = "windows:";
    if (Manager::m.windowManager) {
        for (const Ref<Window>& window : Manager::m.windowManager->Stack())
            dump += fmt::format(" {}", window->ClassName());
    }
    for (const Ref<Text>& text : VisibleTexts()) {
        dump += fmt::format("\n  text \"{}\" {}", ReplaceAll(text->VisibleText(), "\n", "\\n"), Describe(text->Host()));
    }
    for (const Ref<SceneObject>& object : VisibleObjects()) {
        const Ref<Control> control = object->GetComponent<Control>();
        if (!control) continue;
        const Ref<Button> button = control.As<Button>();
        std::string note = button && !button->HasListeners() ? " (nobody listens)" : "";
        // An obstacle replaces the note about listeners, since the control cannot be reached
        // anyway.
        if (!TapPoint(*object)) note = " (" + Obstacle(*object) + ")";
        dump += fmt::format("\n  {} {}{}", control->ClassName(), Describe(*object), note);
    }
    return dump;
}

}  // namespace vantel::drive
