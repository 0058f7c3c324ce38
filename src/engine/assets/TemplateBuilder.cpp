/*
 * Builds the objects of a template or scene from its XML in two passes. The first makes objects
 * and components and queues their elements in `pending`; Finish then reads the values in that
 * order and runs the component hooks. A later entry overwrites an earlier one, so the order of
 * queueing decides which value wins: fragments, then the element itself, then what lies inside it.
 * `pending` points into the nodes, so the caller's tree must live until Finish is done. When a
 * step throws, what was made stays until Abandon is called.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Read while the objects are made.
bool IsStructural(std::string_view attribute) {
    constexpr std::array<std::string_view, 8> names{"name",   "use",    "include",  "index",
                                                    "repeat", "remove", "abstract", "layer"};
    return std::ranges::count(names, attribute) > 0;
}

bool IsObjectAttribute(std::string_view attribute) {
    constexpr std::array<std::string_view, 5> names{"active", "tag", "position", "rotation", "scale"};
    return IsStructural(attribute) || std::ranges::count(names, attribute) > 0;
}

/// A fragment that included others could come to include itself.
void RefuseIncludes(const DataNode& node) {
    // Checked all the way down, because Open also follows the "include" of objects inside the
    // fragment.
    if (node.Find("include") != nullptr) node.Fail("a fragment cannot include another");
    for (const DataNode& child : node.children) RefuseIncludes(child);
}

/// Fills in the counters, but leaves those of a nested "repeat" to it.
void Number(DataNode& node, int index) {
    // In the second copy, with index 1, "row{i} of {n}" becomes "row1 of 2".
    for (auto& [name, text] : node.attributes) {
        text = ReplaceAll(ReplaceAll(text, "{i}", std::to_string(index)), "{n}", std::to_string(index + 1));
    }
    for (DataNode& child : node.children) {
        if (child.Find("repeat") == nullptr) Number(child, index);
    }
}

}  // namespace

SceneObject& TemplateBuilder::MakeRoot(std::string name) {
    std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
    return *file.roots.emplace_back(&SceneObject::Insert(std::move(root), nullptr, scene));
}

SceneObject& TemplateBuilder::MakeTemplate(const DataNode& node, std::string_view defaultName) {
    if (node.name != "Object") node.Fail("a template starts with <Object>");
    return MakeObject(node, nullptr, defaultName);
}

void TemplateBuilder::BuildScene(const DataNode& node) {
    if (node.name != "Scene") node.Fail("a scene starts with <Scene>");
    node.AllowOnly({});
    for (const DataNode& child : node.children) {
        if (child.name != "Object") child.Fail("a scene holds only <Object>");
        MakeObjects(child, nullptr);
    }
    Finish(true);
}

void TemplateBuilder::Abandon() {
    // The list is emptied before anything is destroyed, so a second call does nothing.
    for (SceneObject* root : std::exchange(file.roots, {})) root->DestroyNow();
}

void TemplateBuilder::MakeObjects(const DataNode& node, SceneObject* parent) {
    if (node.Find("repeat") == nullptr) {
        MakeObject(node, parent, {});
        return;
    }
    // A count of zero or less makes nothing. The copy keeps its "repeat", which MakeObject
    // ignores. Nested repeats append to the deque while `copy` is in use, and that leaves
    // references to its elements valid.
    for (int index = 0, count = node.Int("repeat"); index < count; ++index) {
        DataNode& copy = repeated.emplace_back(node);
        Number(copy, index);
        MakeObject(copy, parent, {});
    }
}

SceneObject& TemplateBuilder::MakeObject(const DataNode& node, SceneObject* parent, std::string_view defaultName) {
    SceneObject* object = nullptr;
    if (const std::string* used = node.Find("use")) {
        object = node.Blame("use",
                            [&] { return &Services::Get<TemplateLibrary>().Complete(*used).CopyTree(parent, scene); });
    } else {
        object = &SceneObject::Insert(std::unique_ptr<SceneObject>(new SceneObject("Object")), parent, scene);
        const bool inheritsImplicit =
            parent != nullptr && FindComponent(*parent, ComponentTypes::Implicit()) != nullptr;
        if (inheritsImplicit && node.Find("position") == nullptr) ImplicitComponent(*object);
    }
    // The "name" attribute goes first, then the caller's default, then the name the object already
    // has.
    object->name = std::string(node.Text("name", defaultName.empty() ? object->name : defaultName));

    if (parent == nullptr) {
        file.roots.push_back(object);
    } else {
        // Parts of a used template that have a layer of their own keep it. This comes before Open,
        // so that a "layer" attribute can still replace what is inherited.
        object->ForEachInTree([&](SceneObject& below) {
            if (below.layer == Layer{}) below.layer = parent->layer;
        });
    }
    Open(node, *object);
    return *object;
}

void TemplateBuilder::Open(const DataNode& node, SceneObject& object) {
    file.written.insert(&object);
    // Each call of Open counts components afresh. The first element of a type in a fragment and
    // the first in the node that includes it therefore mean the same component, and the node's
    // values are read later.
    for (const std::string_view name : Words(node.Text("include"))) {
        std::optional<DataNode> fragment = Resources::ReadXml("fragments", name);
        if (!fragment) node.Fail(fmt::format("there is no fragment \"{}\"", name));
        fragment->AllowOnly({});
        RefuseIncludes(*fragment);
        // Moved into `repeated`, because `pending` points into the fragment after this round has
        // ended.
        Open(repeated.emplace_back(std::move(*fragment)), object);
    }
    pending.push_back({&node, &object, {}});
    if (node.Find("index") != nullptr) object.SetSiblingIndex(node.Int("index"));
    if (const std::string* layerName = node.Find("layer")) {
        // With the object and one child on layer A and another child on B, a "layer" of C gives C,
        // C and B.
        const Layer before = object.layer;
        const Layer named = node.Blame("layer", [&] { return Layer::Named(*layerName); });
        object.ForEachInTree([&](SceneObject& below) {
            if (below.layer == before) below.layer = named;
        });
    }
    // The implicit component is added now and not when its value is read, so that it exists before
    // any reference is resolved. An attribute that is already a parameter of the object needs
    // none.
    for (const auto& [name, text] : node.attributes) {
        if (IsObjectAttribute(name) || HasParameter(object, name)) continue;
        node.Blame(name, [&] { ImplicitComponent(object); });
    }

    std::map<std::string_view, int> occurrences;
    for (const DataNode& child : node.children) {
        if (child.name == "Object") {
            MakeObjects(child, &object);
        } else if (child.name == "Override") {
            Reopen(child, object);
        } else if (child.name != "Param") {
            OpenComponent(child, object, occurrences[child.name]++);
        }
    }
    // Last, so that a parameter may point at an object written below it.
    for (const DataNode& child : node.children) {
        if (child.name == "Param") AddParameter(child, object);
    }
}

void TemplateBuilder::Reopen(const DataNode& node, SceneObject& user) {
    // Here "name" is only a path, as Open does not rename. The override is queued after its user,
    // so its values win over those the user passes down through parameters.
    const std::string& path = node.Require("name");
    SceneObject* object = ReferenceScope(file, user).Below(path);
    if (object == nullptr) node.Fail(fmt::format("there is no object \"{}\" to override", path));
    if (node.Bool("remove")) {
        // Entries already queued for this object lose it and are passed over by Finish.
        object->DestroyNow();
    } else {
        Open(node, *object);
    }
}

void TemplateBuilder::OpenComponent(const DataNode& node, SceneObject& object, int occurrence) {
    const ComponentType* type = ComponentTypes::Find(node.name);
    if (type == nullptr) node.Fail("there is no component " + node.name);
    // An element changes the component of that type and occurrence if there is one, and adds one
    // otherwise. This is how a file adjusts what came from a template.
    Component* component = FindComponent(object, type, occurrence);
    if (node.Bool("remove")) {
        if (component == nullptr) node.Fail("there is no " + node.name + " to remove");
        World::Current().DestroyNow(*component);
        return;
    }
    pending.push_back({&node, &object, component != nullptr ? component : &object.Adopt(type->create())});
}

void TemplateBuilder::AddParameter(const DataNode& node, SceneObject& object) {
    node.AllowOnly({"name", "target", "field"});
    const std::string_view targetName = node.Text("target", "@.");
    const SceneObject* target =
        targetName.starts_with('@') ? ReferenceScope(file, object).Below(targetName.substr(1)) : nullptr;
    if (target == nullptr) node.Fail(fmt::format("\"{}\" names no object below this one", targetName));

    // Names instead of a pointer, so that the path also holds in a copy of the tree. For Label in
    // Row it grows from "Label" to "Row/Label"; the object's own name stays out, so a copy may be
    // renamed.
    std::string path;
    for (; target != &object; target = target->parent) path.insert(0, path.empty() ? target->name : target->name + '/');
    // The list is replaced and not changed, because other objects may hold the old one.
    auto parameters =
        std::make_shared<TemplateParameters>(object.parameters ? *object.parameters : TemplateParameters{});
    parameters->all.push_back({node.Require("name"), path, std::string(node.Text("field", node.Require("name")))});
    object.parameters = std::move(parameters);
}

bool TemplateBuilder::HasParameter(const SceneObject& object, std::string_view name) {
    return object.parameters &&
           std::ranges::count(object.parameters->all, name, &TemplateParameters::Parameter::name) > 0;
}

Component* TemplateBuilder::FindComponent(const SceneObject& object, const ComponentType* type, int occurrence) {
    for (const auto& component : object.components) {
        // The count drops only on a matching type: with X, Y, X and occurrence 1, the first X
        // lowers it to 0 and the second is returned.
        if (component->componentType == type && occurrence-- == 0) return component.get();
    }
    return nullptr;
}

Component& TemplateBuilder::ImplicitComponent(SceneObject& object) {
    const ComponentType* type = ComponentTypes::Implicit();
    if (type == nullptr) throw std::invalid_argument("an object has no such attribute");
    if (Component* existing = FindComponent(object, type)) return *existing;
    Component& added = object.Adopt(type->create());
    // Turns A, B, new into new, A, B, so the hooks in Finish reach it before its neighbours. Only
    // the pointers move, so `added` stays valid.
    std::rotate(object.components.begin(), object.components.end() - 1, object.components.end());
    return added;
}

// A parameter hides the object's own attribute of that name, and parameters with the same name all
// get the value. Forwarding calls this again on the target, so it may pass through a nested
// template's parameters.
void TemplateBuilder::SetAttribute(SceneObject& object, std::string_view name, const ValueSource& value) {
    if (!HasParameter(object, name)) {
        SetOwnAttribute(object, name, value);
        return;
    }
    for (const auto& parameter : object.parameters->all) {
        if (parameter.name != name) continue;
        const Ref<SceneObject> target = parameter.path.empty() ? &object : object.FindChild(parameter.path);
        if (!target) throw std::invalid_argument("the parameter's target " + parameter.path + " was removed");

        const std::string_view field = parameter.field;
        if (const size_t dot = field.rfind('.'); dot != std::string_view::npos) {
            Component* component = FindComponent(*target, ComponentTypes::Find(field.substr(0, dot)));
            if (component == nullptr) throw std::invalid_argument("the parameter's target has no " + parameter.field);
            SetField(*component, field.substr(dot + 1), value);
        } else if (target == &object && field == name) {
            // A parameter that sets the attribute of its own name on its own object must skip the
            // lookup, or it would find itself without end.
            SetOwnAttribute(object, field, value);
        } else {
            SetAttribute(*target, field, value);
        }
    }
}

void TemplateBuilder::SetOwnAttribute(SceneObject& object, std::string_view name, const ValueSource& value) {
    if (name == "active") {
        object.active = value.As<bool>();
    } else if (name == "tag") {
        object.tag = value.Text();
    } else if (name == "position") {
        object.SetLocalPosition(value.As<Vec3>());
    } else if (name == "rotation") {
        object.SetLocalRotation(value.As<Quat>());
    } else if (name == "scale") {
        object.SetLocalScale(value.As<Vec3>());
    } else {
        // A target reached through a parameter may lack the component. It is then added here,
        // still before Finish collects the components for the hooks.
        SetField(ImplicitComponent(object), name, value);
    }
}

void TemplateBuilder::SetField(Component& component, std::string_view name, const ValueSource& value) {
    // The component's own handling comes first, then its field table. "enabled" is last, so a
    // field of that name takes the value instead.
    if (component.ReadAttribute(name, value)) return;
    if (const FieldInfo* field = component.FindField(name)) {
        field->type->read(field->In(&component), value);
    } else if (name == "enabled") {
        component.enabled = value.As<bool>();
    } else {
        throw std::invalid_argument(fmt::format("{} has no such field", component.ClassName()));
    }
}

void TemplateBuilder::Read(const Pending& element) const {
    const DataNode& node = *element.node;
    const ReferenceScope scope(file, *element.object);
    for (const auto& attribute : node.attributes) {
        const std::string& name = attribute.first;
        const ValueSource value(node, attribute.second, &scope);
        if (element.component) {
            node.Blame(name, [&] { SetField(*element.component, name, value); });
        } else if (!IsStructural(name)) {
            node.Blame(name, [&] { SetAttribute(*element.object, name, value); });
        }
    }
    // Open has already handled the children of an object's element; those of a component's element
    // are field values.
    if (!element.component) return;
    for (const DataNode& child : node.children) {
        child.Blame(child.name, [&] { SetField(*element.component, child.name, ValueSource(child, &scope)); });
    }
}

void TemplateBuilder::Finish(bool validate) {
    for (const Pending& element : pending) {
        if (element.object) Read(element);
    }

    // Collected after reading, which can still add components, and from whole trees, so that parts
    // copied from templates get the hooks too.
    std::vector<Component*> components;
    for (const SceneObject* root : file.roots) {
        root->ForEachInTree([&](const SceneObject& object) {
            for (const auto& component : object.components) components.push_back(component.get());
        });
    }
    const auto runOnAll = [&](void (Component::*hook)()) {
        for (Component* component : components) {
            try {
                (component->*hook)();
            } catch (const std::exception& failure) {
                NodeOf(*component).Fail(fmt::format("{}: {}", component->ClassName(), failure.what()));
            }
        }
    };
    // All components learn of their fields before the first is validated, so Validate may look at
    // its neighbours.
    runOnAll(&Component::OnFieldsChanged);
    if (validate) runOnAll(&Component::Validate);
}

const DataNode& TemplateBuilder::NodeOf(const Component& component) const {
    for (const Pending& element : pending) {
        if (element.component == &component) return *element.node;
    }
    // A component copied from a template has no element here, so the nearest object above it that
    // has one is named, such as the one with "use".
    for (const SceneObject* object = component.host; object != nullptr; object = object->parent) {
        for (const Pending& element : pending) {
            if (element.object == object) return *element.node;
        }
    }
    return *pending.at(0).node;
}

}  // namespace engine
