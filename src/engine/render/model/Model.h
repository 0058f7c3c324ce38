#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/model/ModelClips.h"

namespace engine {

class Material;
class SceneObject;

/// A glTF file, turned left-handed by mirroring x.
struct Model {
    struct Node {
        std::string name;
        /// An earlier node, or -1.
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        /// The nodes that bend the mesh, in the order of its bind poses.
        std::vector<int> bones;
    };

    /// assets/models/<name>.glb; the name may carry the extension.
    static std::shared_ptr<Model> LoadAsset(const std::string& name);
    /// Throws `DataError` when the file is broken.
    static std::shared_ptr<Model> ReadFile(const std::filesystem::path& file);

    /// The mesh of that node, or the first one for ""; null when there is none.
    std::shared_ptr<Mesh> FindMesh(std::string_view node) const;
    /// Makes an object for each node below `root`, with renderers for the meshes.
    void Build(SceneObject& root) const;

    std::vector<Node> nodes;
    std::shared_ptr<ModelClips> clips;
};

}  // namespace engine
