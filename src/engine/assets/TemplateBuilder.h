#pragma once

#include <deque>
#include <unordered_map>

#include "engine/assets/ReferenceScope.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The attributes that `<Param>` elements give an object.
struct TemplateParameters {
    struct Parameter {
        std::string name;
        /// Child names from the object down to the target; empty for the object itself.
        std::string path;
        std::string field;
    };

    std::vector<Parameter> all;
};

/// Makes the objects of one template or scene file in a scene that is not awake. All objects and components are made
/// before any value is read, so that a reference may point forwards.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Scene& target) : scene(target) {}

    /// An empty root for an importer to fill.
    SceneObject& MakeRoot(std::string name);
    /// The first half of reading a template. After it, other templates can refer to the root.
    SceneObject& MakeTemplate(const DataNode& node, std::string_view defaultName);
    /// The second half: reads the values and validates the result.
    void Finish(bool validate);
    void BuildScene(const DataNode& node);
    /// Takes back all that was made.
    void Abandon();

private:
    /// An element whose values are still to be read into an object or a component.
    struct Pending {
        const DataNode* node;
        Ref<SceneObject> object;
        Ref<Component> component;
    };

    void MakeObjects(const DataNode& node, SceneObject* parent);
    SceneObject& MakeObject(const DataNode& node, SceneObject* parent, std::string_view defaultName);
    void Open(const DataNode& node, SceneObject& object);
    void Reopen(const DataNode& node, SceneObject& user);
    void OpenComponent(const DataNode& node, SceneObject& object, int occurrence);
    void AddParameter(const DataNode& node, SceneObject& object);

    static bool HasParameter(const SceneObject& object, std::string_view name);
    static Component* FindComponent(const SceneObject& object, const ComponentType* type, int occurrence = 0);
    static Component& ImplicitComponent(SceneObject& object);
    static void SetAttribute(SceneObject& object, std::string_view name, const ValueSource& value);
    static void SetOwnAttribute(SceneObject& object, std::string_view name, const ValueSource& value);
    static void SetField(Component& component, std::string_view name, const ValueSource& value);

    void Read(const Pending& element) const;
    const DataNode& NodeOf(const Component& component) const;

    Scene& scene;
    ReferenceScope::File file;
    std::vector<Pending> pending;
    /// The copies that "repeat" makes; a deque, because `pending` points into it.
    std::deque<DataNode> repeated;
};

}  // namespace engine
