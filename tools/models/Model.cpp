/*
 * Finds where nodes and skinned vertices end up by multiplying placements down the tree.
 * WorldMatrices does this for a pose or for rest; Skinned combines both results, while Flattened
 * uses rest alone.
 */
#include "tools/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace models {

mat4 Placement::Matrix() const {
    // Acts from right to left: scale, then rotation, then translation.
    return glm::scale(glm::translate(mat4(1), position) * mat4_cast(rotation), scale);
}

int Model::Add(Node node) {
    nodes.push_back(std::move(node));
    return int(nodes.size()) - 1;
}

const Node& Model::Find(const std::string& name) const {
    for (const Node& node : nodes)
        if (node.name == name) return node;
    throw std::runtime_error("No node is named " + name);
}

std::vector<mat4> Model::WorldMatrices(const Pose& pose) const {
    std::vector<mat4> world;
    for (const Node& node : nodes) {
        // The size of `world` is the current node's number; past the end of the pose the rest
        // placement is used.
        const mat4 local = (world.size() < pose.size() ? pose[world.size()] : node.rest).Matrix();
        world.push_back(node.parent < 0 ? local : world[node.parent] * local);
    }
    return world;
}

Mesh Model::Skinned(const std::string& name, const Pose& pose) const {
    std::vector<mat4> skin = WorldMatrices(pose);
    const std::vector<mat4> rest = WorldMatrices();
    // Undoes the bone's rest placement before applying the posed one, so an unmoved bone leaves
    // its vertices alone. Weights must name bones below boneCount.
    for (int bone = 0; bone < boneCount; ++bone) skin[bone] *= inverse(rest[bone]);

    Mesh mesh = Find(name).mesh;
    for (Vertex& vertex : mesh.vertices) {
        mat4 blend(0);
        for (int i = 0; i < 4; ++i) blend += skin[vertex.weights.bones[i]] * vertex.weights.shares[i];
        vertex.position = blend * vec4(vertex.position, 1);
        vertex.normal = normalize(vec3(blend * vec4(vertex.normal, 0)));
    }
    return mesh;
}

Mesh Model::Flattened(const std::string& without) const {
    const std::vector<mat4> world = WorldMatrices();
    Mesh mesh;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name != without) mesh.Append(nodes[i].mesh, world[i]);
    return mesh;
}

}  // namespace models
