#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "engine/base/Time.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CloneMap;
class ValueSource;
struct ComponentType;
struct FieldInfo;

/// A piece of behaviour or data on a scene object. Its constructor only sets values: the object, and the fields that a
/// template gives, are there from `OnCreate` on. A failure in any step is logged, and the frame goes on.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component.
    SceneObject& Host() const { return *host; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && host->IsActiveInHierarchy(); }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return host->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return host->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return host->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return host->GetComponentInParent<T>();
    }

    /// Runs the routine to its first wait. It survives disabling and ends when the object is deactivated or destroyed;
    /// on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The field table, with inherited fields; empty for a class that is not registered.
    std::span<const FieldInfo> Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    /// One of the methods that the class or a base lists in `VANTEL_METHODS`, or null.
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The name under which the class is registered.
    std::string_view ClassName() const;

    /// Fields were written behind the component's back: by a template, by cloning or by an animation.
    /// It also runs on inactive objects and inside templates.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when the object is first active: inside the call that makes or activates it, also if disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first fixed, frame or late step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnPause(bool /*paused*/) {}
    /// Only after `OnCreate`. Everything that is destroyed along with this component can still be used.
    virtual void OnDestroy() {}

    /// Components with a lower number are created and stepped first.
    virtual int ExecutionOrder() const { return 0; }

    // These also run on inactive objects and inside templates, so they must only keep the component's own books.

    /// The object's local position, rotation or scale was set.
    virtual void OnTransformChanged() {}
    /// The object or one of its ancestors has another parent.
    virtual void OnParentChanged() {}
    /// A child of the object came, went or changed places.
    virtual void OnChildrenChanged() {}
    /// Offered every attribute and element of a template before the field table is; true when it was taken.
    virtual bool ReadAttribute(std::string_view /*name*/, const ValueSource& /*value*/) { return false; }
    /// After the fields were copied from a component of the same class: the place to copy what no field holds.
    virtual void OnCloned(const Component& /*original*/, const CloneMap& /*map*/) {}
    /// When a template or scene has been read whole. What it throws fails the load, with the file and line.
    virtual void Validate() {}

private:
    friend class SceneObject;
    friend class TemplateBuilder;
    friend class World;

    enum Step : uint8_t { FixedStep, FrameStep, LateStep, GuiStep, StepCount };
    static constexpr uint32_t unlisted = ~0U;

    // Overridden like the others, but private, because reaching these bodies is how the engine learns that a class has
    // no such step and need not be called again.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnImmediateGui();

    SceneObject* host = nullptr;
    ComponentType* componentType = nullptr;
    std::vector<RoutineHandle> startedRoutines;
    std::array<uint32_t, StepCount> placeInStepList{unlisted, unlisted, unlisted, unlisted};
    bool enabled = true;
    struct {
        bool created : 1 = false;
        /// Inside `OnCreate`, where the enable step must not yet run.
        bool creating : 1 = false;
        /// Between `OnEnable` and `OnDisable`.
        bool live : 1 = false;
        bool started : 1 = false;
        bool destroyed : 1 = false;
    } lifecycle;
};

}  // namespace engine
