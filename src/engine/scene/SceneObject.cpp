/*
 * Keeps the tree of scene objects: ownership, placement and component look-up. An object in a
 * scene sits in one list, its parent's children or the scene's roots, and Insert and Extract keep
 * that list in step with the parent pointer. World placement is cached, marked stale downwards on
 * a change and recomputed from the root down when next read. Creating, cloning and moving end in
 * World::RefreshActivity, which may run component steps, so parent and placement are settled
 * before it is called.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// One over each part, and 0 where there is no such number.
Vec3 Reciprocal(Vec3 scale) {
    // A flattened axis has no inverse, and 0 keeps infinities out of the placements computed from
    // it. A scale of (2, 0, 4) gives (0.5, 0, 0.25).
    const auto part = [](float value) { return std::abs(value) > 1e-12f ? 1 / value : 0.0f; };
    return {part(scale.x), part(scale.y), part(scale.z)};
}

/// An empty parent means the root; one that was destroyed must not be taken for that.
void RefuseDestroyed(const Ref<SceneObject>& parent) {
    // Both kinds test as null, but only a reference that never had a target still carries a
    // default Lifetime.
    if (!parent && parent.Life() != Lifetime{}) MissingReference::Throw(typeid(parent), true);
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    RefuseDestroyed(parent);
    SceneObject& object = Insert(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent.Get(),
                                 parent ? *parent->scene : Scenes::Active());
    // A new object starts out inactive in the hierarchy; this switches it on if its parent is
    // active or, for a root, its scene is awake.
    World::Current().RefreshActivity(object);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return &object;
}

// Parent and scene are set first, because Siblings() reads them to choose the list. Only the
// object itself gets the new scene, so a caller that brings children along must update theirs.
SceneObject& SceneObject::Insert(std::unique_ptr<SceneObject> object, SceneObject* newParent, Scene& newScene) {
    object->parent = newParent;
    object->scene = &newScene;
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

// Hands ownership to the caller, who must keep the result, or the object is deleted with its whole
// tree. The scene pointer stays as it was.
std::unique_ptr<SceneObject> SceneObject::Extract() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    MarkWorldStale();
    return self;
}

// Works in passes: all objects and components are made and recorded in the map, then fields are
// copied, then OnCloned runs, and only then is the tree inserted. The copy is not activated here;
// Clone does that through RefreshActivity.
SceneObject& SceneObject::CopyTree(SceneObject* newParent, Scene& newScene) const {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;

    // The copy joins the scene only once it is whole, which also lets an object be copied to below itself.
    const auto copyObject = [&](const auto& recurse, const SceneObject& original) -> std::unique_ptr<SceneObject> {
        std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
        copy->tag = original.tag;
        copy->scene = &newScene;
        copy->parameters = original.parameters;
        copy->localPosition = original.localPosition;
        copy->localRotation = original.localRotation;
        copy->localScale = original.localScale;
        copy->layer = original.layer;
        copy->active = original.active;
        map.Add(original, *copy);
        for (const auto& component : original.components) {
            const auto create = component->componentType->create;
            if (create == nullptr) throw std::logic_error(fmt::format("{} is not registered", component->ClassName()));
            Component& twin = *copy->components.emplace_back(create());
            twin.host = copy.get();
            twin.componentType = component->componentType;
            // Set directly, so that no step runs on a twin whose fields have not been copied yet.
            twin.enabled = component->enabled;
            map.Add(*component, twin);
            pairs.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.children) {
            copy->children.emplace_back(recurse(recurse, *child))->parent = copy.get();
        }
        return copy;
    };
    std::unique_ptr<SceneObject> root = copyObject(copyObject, *this);
    // Needs the complete map: a field may refer to something further on in the tree, whose copy
    // must exist by now.
    for (const auto& [original, twin] : pairs) detail::CopyFields(twin, original, original->Fields(), map);
    for (const auto& [original, twin] : pairs) twin->OnCloned(*original, map);

    SceneObject& inserted = Insert(std::move(root), newParent, newScene);
    // Copies start out stale, but a hook that has read a world placement by now has cached one
    // that lacks the new parent.
    inserted.MarkWorldStale();
    for (const auto& [original, twin] : pairs) Guarded("cloning", [component = twin] { component->OnFieldsChanged(); });
    return inserted;
}

// Without a parent the copy goes to the active scene, not to the scene of the original. Activation
// comes last, so OnCreate and OnEnable already see the final name, parent and placement.
Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> newParent, Keep keep) const {
    RefuseDestroyed(newParent);
    const Ref<SceneObject> copy = &CopyTree(newParent.Get(), newParent ? *newParent->scene : Scenes::Active());
    copy->name += "(Clone)";
    if (keep == Keep::World) copy->PlaceInWorld(Position(), Rotation(), WorldScale());
    if (newParent) newParent->Notify(&Component::OnChildrenChanged);
    World::Current().RefreshActivity(*copy);
    return copy;
}

void SceneObject::Destroy() {
    if (IsTemplate()) throw std::logic_error("the template " + Path() + " cannot be destroyed");
    World::Current().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    World::Current().DestroyNow(*this);
}

// Destroy flags only the top of a tree, so the question climbs through the parents and, from a
// root, to the scene. A grandchild of a doomed object thus answers true.
bool SceneObject::IsAwaitingDestruction() const {
    return doomed || dying || (parent != nullptr ? parent->IsAwaitingDestruction() : scene->doomed);
}

std::string SceneObject::Path() const {
    return parent != nullptr ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayerWithChildren(Layer value) {
    ForEachInTree([&](SceneObject& object) { object.layer = value; });
}

bool SceneObject::IsTemplate() const {
    return scene == &World::Current().TemplateScene();
}

// The switch is remembered below an inactive parent too, but takes effect only when that parent
// becomes active.
void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) World::Current().RefreshActivity(*this);
}

// Giving the present parent again changes nothing, not even the sibling order. The IsWithin test
// prevents a cycle, on which the recursive walks would never end. An object that loses its parent
// stays in its own scene.
void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    RefuseDestroyed(newParent);
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    Move(newParent.Get(), newParent ? *newParent->scene : *scene, keep);
}

void SceneObject::MoveToScene(Scene& target) {
    Move(nullptr, target, Keep::World);
}

// The world placement must be read before Extract cuts the link to the old parent. RefreshActivity
// comes last, so components that the move switches on find the object in its new place.
void SceneObject::Move(SceneObject* newParent, Scene& newScene, Keep keep) {
    if (dying) return;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const SceneObject* oldParent = parent;

    Insert(Extract(), newParent, newScene);
    // Insert updated this object only; those below would go on pointing to the old scene.
    ForEachInTree([&](SceneObject& object) { object.scene = &newScene; });
    ForEachInTree([](const SceneObject& object) { object.Notify(&Component::OnParentChanged); });
    if (keep == Keep::World) PlaceInWorld(position, rotation, scale);
    if (oldParent != nullptr) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent != nullptr) parent->Notify(&Component::OnChildrenChanged);
    World::Current().RefreshActivity(*this);
}

// Expresses a world placement in the parent's terms. A world scale of 3 below a parent scaled by 2
// becomes a local scale of 3 * 0.5 = 1.5; along an axis that the parent flattens to 0, it becomes
// 0.
void SceneObject::PlaceInWorld(Vec3 position, Quat rotation, Vec3 scale) {
    if (parent == nullptr) {
        SetLocalPlacement(position, rotation, scale);
        return;
    }
    SetLocalPlacement(parent->InverseTransformPoint(position), glm::conjugate(parent->Rotation()) * rotation,
                      scale * Reciprocal(parent->WorldScale()));
}

std::vector<Ref<SceneObject>> SceneObject::ChildRefs() const {
    return {children.begin(), children.end()};
}

// For "arm/hand" this finds "arm" here and passes "hand" on. The first child that matches decides:
// if it has no "hand", a second "arm" is not tried.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

// Searches breadth first, so every child is compared before any grandchild. The object itself is
// no candidate.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == descendantName) return child;
            open.push_back(child.get());
        }
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

SceneObject::List& SceneObject::Siblings() const {
    return parent != nullptr ? parent->children : scene->roots;
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// Rotating keeps the other siblings in order. In [A, B, C, D], moving A to 2 gives [B, C, A, D],
// and moving D to 1 gives [A, D, B, C].
void SceneObject::SetSiblingIndex(int index) {
    if (dying) return;
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (parent != nullptr) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Setting the same placement again marks nothing stale and calls no hook. The hook reaches this
// object's components only; those further down can notice the change through WorldVersion().
void SceneObject::SetLocalPlacement(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkWorldStale();
    Notify(&Component::OnTransformChanged);
}

Quat SceneObject::Rotation() const {
    if (worldIsStale) RefreshWorld();
    return worldRotation;
}

// Multiplied axis by axis without regard to rotations, so below a rotated and unevenly scaled
// parent it need not match the scale within LocalToWorld().
Vec3 SceneObject::WorldScale() const {
    return parent != nullptr ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

// Normalized because conjugates serve as inverses in this class, which holds for unit quaternions
// only.
void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(parent != nullptr ? glm::conjugate(parent->Rotation()) * value : value));
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

// Undoes the placement from the outside in: first the parents' transforms, then position, rotation
// and scale.
Mat4 SceneObject::WorldToLocal() const {
    const Mat4 fromParent = Compose({}, {}, Reciprocal(localScale)) * glm::mat4_cast(glm::conjugate(localRotation)) *
                            Compose(-localPosition, {}, Vec3(1));
    return parent != nullptr ? fromParent * parent->WorldToLocal() : fromParent;
}

// For an unrotated root at x = 10 with scale 2, world x = 14 gives (14 - 10) * 0.5 = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return (glm::conjugate(localRotation) * (inParent - localPosition)) * Reciprocal(localScale);
}

void SceneObject::MarkWorldStale() {
    // Below a stale object everything is stale already, because refreshing goes from the root down.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : children) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent != nullptr) {
        // This call also brings the parent's rotation up to date, which is why the next line may
        // read it directly; the two cannot be swapped.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    worldIsStale = false;
    // Counts refreshes, not changes: three moves without a read in between raise it by one.
    ++worldVersion;
}

// The vector is read afresh for each index, so a hook that adds a component may make it
// reallocate; the newcomer is notified in the same pass.
void SceneObject::Notify(void (Component::*hook)()) const {
    for (size_t index = 0; index < components.size(); ++index) {  // NOLINT(modernize-loop-convert): a hook may add one
        Guarded(name, [&] { (*components[index].*hook)(); });
    }
}

// Through the reference, typeid gives the component's actual class rather than Component. No step
// runs here; Attach adds that by calling Reconcile.
Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components.emplace_back(std::move(component));
    adopted.host = this;
    adopted.componentType = &ComponentTypes::Of(typeid(adopted));
    return adopted;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    World::Current().Reconcile(Adopt(std::move(component)));
}

// The cast may lead to an interface that knows nothing of lifetimes, so the component's own Life
// travels with the pointer to build the Ref.
SceneObject::Match SceneObject::FindComponent(Caster cast) const {
    for (const auto& component : components) {
        if (void* part = cast(component.get())) return {part, component->Life()};
    }
    return {};
}

// Children are judged by their own switch, not by the whole hierarchy, so an ActiveOnly search
// also works below an inactive ancestor.
SceneObject::Match SceneObject::FindComponentInChildren(Caster cast, Search search) const {
    Match match = FindComponent(cast);
    for (auto child = children.begin(); match.part == nullptr && child != children.end(); ++child) {
        if ((*child)->active || search == Search::WithInactive) match = (*child)->FindComponentInChildren(cast, search);
    }
    return match;
}

SceneObject::Match SceneObject::FindComponentInParent(Caster cast) const {
    const Match match = FindComponent(cast);
    return match.part != nullptr || parent == nullptr ? match : parent->FindComponentInParent(cast);
}

void SceneObject::CollectComponents(Caster cast, std::vector<Match>& matches) const {
    for (const auto& component : components) {
        if (void* part = cast(component.get())) matches.push_back({part, component->Life()});
    }
}

std::vector<SceneObject::Match> SceneObject::FindComponents(Caster cast) const {
    std::vector<Match> matches;
    CollectComponents(cast, matches);
    return matches;
}

std::vector<SceneObject::Match> SceneObject::FindComponentsInChildren(Caster cast, Search search) const {
    std::vector<Match> matches;
    ForEachInTree([&](const SceneObject& object) { object.CollectComponents(cast, matches); }, search);
    return matches;
}

}  // namespace engine
