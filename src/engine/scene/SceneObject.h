#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;
class Scene;
struct TemplateParameters;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, WithInactive };

/// Which placement an object keeps when it gets another parent.
enum class Keep { Local, World };

/// A node of a scene: a name, a place in space, children and components. Its scene owns it.
class SceneObject final : public Owner {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    /// A new, active, empty object; without a parent it is a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// Copies this object or template with all below it, and appends "(Clone)" to the name. References to objects
    /// inside the copied tree lead to their copies. The creation steps have run when this returns.
    Ref<SceneObject> Clone(Ref<SceneObject> newParent = {}, Keep keep = Keep::Local) const;

    /// Destroys the object with all below it after the late steps, or at the end of the frame if those are over.
    void Destroy();
    /// Runs the destruction steps now. The memory stays until the end of the frame, so `this` may still be running.
    void DestroyNow();
    bool IsAwaitingDestruction() const;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, with "/" between them.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    void SetLayerWithChildren(Layer value);
    Scene& GetScene() const { return *scene; }
    /// Whether this belongs to a template, which is there to be read and cloned and is never active.
    bool IsTemplate() const;

    /// The object's own switch.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    /// Without a parent the object becomes a root of its scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    /// Makes the object a root of another scene, where it keeps its place in the world.
    void MoveToScene(Scene& target);
    /// The live list: to change the hierarchy in a loop, walk `ChildRefs()` instead.
    const List& Children() const { return children; }
    std::vector<Ref<SceneObject>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(static_cast<size_t>(index)); }
    /// Follows a path of child names such as "arm/hand".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The nearest object of that name below this one.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Visits this object and all below it, parents first. The visitor must leave the hierarchy as it is.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit, Search search = Search::WithInactive) const {
        visit(const_cast<SceneObject&>(*this));
        for (const auto& child : children) {
            if (child->active || search == Search::WithInactive) child->ForEachInTree(visit, search);
        }
    }

    // Placement relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { SetLocalPlacement(value, localRotation, localScale); }
    void SetLocalRotation(Quat value) { SetLocalPlacement(localPosition, value, localScale); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value) { SetLocalPlacement(localPosition, localRotation, value); }
    void SetLocalPlacement(Vec3 position, Quat rotation, Vec3 scale);

    // Placement in the world

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = axis::up);

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }

    const Mat4& LocalToWorld() const {
        if (worldIsStale) RefreshWorld();
        return localToWorld;
    }
    /// An axis that is scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// A number that changes whenever `LocalToWorld` may have, for caches to compare.
    uint32_t WorldVersion() const {
        if (worldIsStale) RefreshWorld();
        return worldVersion;
    }

    // Components. `T` may be a base class or an interface; a look-up that finds nothing gives an empty `Ref`.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the creation and enable steps have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component;
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const {
        return Typed<T>(FindComponent(&Cast<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(FindComponents(&Cast<T>));
    }
    /// These two look at this object, active or not, and then below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(FindComponentInChildren(&Cast<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(FindComponentsInChildren(&Cast<T>, search));
    }
    /// Looks at this object and then upwards, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Typed<T>(FindComponentInParent(&Cast<T>));
    }

private:
    friend class TemplateBuilder;
    friend class World;

    // The searches are compiled once; only the cast is compiled for each type.
    using Caster = void* (*)(Component*);

    struct Match {
        void* part = nullptr;
        Lifetime life;
    };

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static Ref<T> Typed(Match match) {
        return {static_cast<T*>(match.part), match.life};
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Match>& matches) {
        std::vector<Ref<T>> typed;
        typed.reserve(matches.size());
        for (const Match& match : matches) typed.push_back(Typed<T>(match));
        return typed;
    }
    Match FindComponent(Caster cast) const;
    Match FindComponentInChildren(Caster cast, Search search) const;
    Match FindComponentInParent(Caster cast) const;
    std::vector<Match> FindComponents(Caster cast) const;
    std::vector<Match> FindComponentsInChildren(Caster cast, Search search) const;
    void CollectComponents(Caster cast, std::vector<Match>& matches) const;

    explicit SceneObject(std::string objectName);

    static SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* newParent, Scene& newScene);
    SceneObject& CopyTree(SceneObject* newParent, Scene& newScene) const;
    std::unique_ptr<SceneObject> Extract();
    void Move(SceneObject* newParent, Scene& newScene, Keep keep);
    void PlaceInWorld(Vec3 position, Quat rotation, Vec3 scale);
    Component& Adopt(std::unique_ptr<Component> component);
    List& Siblings() const;
    void Notify(void (Component::*hook)()) const;
    void MarkWorldStale();
    void RefreshWorld() const;

    std::string name;
    std::string tag;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const TemplateParameters> parameters;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable uint32_t worldVersion = 0;
    mutable bool worldIsStale = true;

    Layer layer;
    bool active = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    /// Its destruction steps have begun: it can no longer be activated or moved.
    bool dying = false;
};

/// Clones the object that carries `original` and gives the copy's first component of that class.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}, Keep keep = Keep::Local) {
    if constexpr (std::same_as<T, SceneObject>) {
        return original->Clone(parent, keep);
    } else {
        return original->Host().Clone(parent, keep)->template GetComponent<T>();
    }
}

}  // namespace engine
