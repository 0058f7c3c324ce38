#pragma once

#include <string>

#include "tools/models/Mesh.h"

namespace models {

/// A node's place relative to its parent.
struct Placement {
    vec3 position{};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};

    mat4 Matrix() const;
};

/// Placements for the first nodes of a model; the nodes after them stay at rest.
using Pose = std::vector<Placement>;

struct Node {
    std::string name;
    int parent = -1;  ///< Always an earlier node.
    Placement rest;
    Mesh mesh;
    bool metal = false;
};

/// Poses at even intervals, the first at time 0 and the last at `seconds`.
struct Clip {
    std::string name;
    float seconds = 0;
    std::vector<Pose> frames;
    bool partial = false;  ///< Leaves the nodes that it never moves to other clips.
};

/// What one model file holds. When it has bones, they are its first nodes and all its meshes are skinned.
struct Model {
    std::vector<Node> nodes;
    int boneCount = 0;
    std::vector<Clip> clips;

    int Add(Node node);
    const Node& Find(const std::string& name) const;
    std::vector<mat4> WorldMatrices(const Pose& pose = {}) const;
    /// A skinned node's mesh in a pose.
    Mesh Skinned(const std::string& name, const Pose& pose) const;
    /// The meshes of a model without bones as one, but for the node named.
    Mesh Flattened(const std::string& without = "") const;
};

}  // namespace models
