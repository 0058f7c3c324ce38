/*
 * Finds a model by name, hands out its meshes and turns its flat node list into a tree of scene
 * objects. Parents and bones are indices into that list, so its order must stay as it is.
 */
#include "engine/render/model/Model.h"

#include "engine/assets/Resources.h"
#include "engine/render/SkinnedRenderer.h"

namespace engine {

std::shared_ptr<Model> Model::LoadAsset(const std::string& name) {
    constexpr std::string_view extension = ".glb";
    // The shortened name goes back through `Resources::Load`, so "deer.glb" ends in the same
    // request as "deer".
    if (name.ends_with(extension)) return Resources::Load<Model>(name.substr(0, name.size() - extension.size()));
    const auto file = Resources::Find("models", name, {extension});
    return file ? ReadFile(*file) : nullptr;
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view node) const {
    const auto found = std::ranges::find_if(
        nodes, [&](const Node& candidate) { return candidate.mesh && (node.empty() || candidate.name == node); });
    return found != nodes.end() ? found->mesh : nullptr;
}

void Model::Build(SceneObject& root) const {
    std::vector<Ref<SceneObject>> objects;
    for (const Node& node : nodes) {
        // A parent has to come before its children: its object must exist by now, or `at` throws.
        objects.push_back(SceneObject::Create(node.name, node.parent < 0 ? Ref(&root) : objects.at(node.parent)));
        objects.back()->SetLocalPlacement(node.position, node.rotation, node.scale);
    }
    // A second pass, because a bone may come later in the list than the mesh it bends: a mesh at
    // node 1 with the bones 2 and 3 needs both objects made first.
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = nodes[index];
        if (!node.mesh) continue;
        if (node.bones.empty()) {
            const auto renderer = objects[index]->AddComponent<MeshRenderer>();
            renderer->mesh = node.mesh;
            renderer->materials = node.materials;
        } else {
            const auto renderer = objects[index]->AddComponent<SkinnedRenderer>();
            renderer->mesh = node.mesh;
            renderer->materials = node.materials;
            for (const int bone : node.bones) renderer->bones.push_back(objects.at(bone));
        }
    }
}

}  // namespace engine
