/*
 * Converts a model into a glTF document in memory and writes it as one binary file. The
 * constructor does the whole conversion: nodes with their meshes first, then the skin, then the
 * animations. Nodes are appended in the model's order, so a node has the same number in both, and
 * joints and channels can use it directly. Vertex data, matrices, times and keys all go through
 * one routine, which appends them to a single shared buffer and returns an accessor number.
 */
#include "tools/models/GltfWriter.h"

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>
#include <type_traits>

namespace models {
namespace {

std::vector<double> Numbers(vec3 value) {
    return {value.x, value.y, value.z};
}

// glTF stores a quaternion with w last. As a vec4 it can also be compared and negated like the
// other tracks.
vec4 Xyzw(quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : model(model) {
        file.asset.generator = "vantel-models";
        file.buffers.resize(1);
        file.scenes.resize(1);
        file.defaultScene = 0;
        for (const Node& node : model.nodes) AddNode(node);
        if (model.boneCount > 0) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    void Save(const std::string& path) {
        // The flags embed images and buffers, turn pretty printing off and choose the binary
        // container, so nothing is written beside the one file.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&file, path, true, true, false, true))
            throw std::runtime_error("Cannot write " + path);
    }

private:
    // Returns the number of the new accessor, which is then the last in the list; callers rely on
    // that when they set its minimum and maximum through file.accessors.back(). T has to be laid
    // out exactly as `type` and `component` say, since the bytes are copied as they are.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target = 0,
                    int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.target = target;
        // Rounds up to a multiple of 4, the alignment glTF asks of vertex data and floats. After 6
        // bytes of indices the next view starts at (6 + 3) / 4 * 4 = 8, and resize fills the gap
        // with zeros.
        view.byteOffset = (data.size() + 3) / 4 * 4;
        view.byteLength = values.size() * sizeof(T);
        data.resize(view.byteOffset + view.byteLength);
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::memcpy(&data[view.byteOffset], values.data(), view.byteLength);
        } else {
            // The vectors and matrices declare their own copying, so their numbers go over one value at a time.
            for (size_t index = 0; index < values.size(); ++index) {
                std::memcpy(&data[view.byteOffset + index * sizeof(T)], glm::value_ptr(values[index]), sizeof(T));
            }
        }

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = int(file.bufferViews.size()) - 1;
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = values.size();
        return int(file.accessors.size()) - 1;
    }

    // Materials are found again by name, so nodes with the same finish share one. In a model with
    // bones all meshes share "Coat", whose values come from the first node that asks for it.
    int MaterialFor(const Node& node) {
        const std::string name = model.boneCount > 0 ? "Coat" : node.metal ? "Metal" : "Matte";
        for (size_t i = 0; i < file.materials.size(); ++i)
            if (file.materials[i].name == name) return int(i);
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = name;
        material.pbrMetallicRoughness.metallicFactor = node.metal ? 0.6 : 0;
        material.pbrMetallicRoughness.roughnessFactor = node.metal ? 0.35 : 0.85;
        return int(file.materials.size()) - 1;
    }

    // Turns loose triangle corners into an indexed mesh. Corners that agree exactly in position,
    // normal and colour become one vertex, so a hard edge keeps separate vertices for its two
    // normals. Bones, shares and stiffness are not part of the key: the first corner supplies
    // them.
    int AddMesh(const Node& node) {
        std::vector<vec3> positions, normals;
        std::vector<std::array<uint8_t, 4>> joints;
        std::vector<vec4> colours, weights;
        std::vector<uint16_t> indices;
        std::map<std::array<float, 9>, uint16_t> known;
        Bounds bounds;
        for (const auto& [at, skin, normal, colour, stiffness] : node.mesh.vertices) {
            const std::array key{at.x, at.y, at.z, normal.x, normal.y, normal.z, colour.r, colour.g, colour.b};
            // The new number is stored only if the key is new; otherwise the entry keeps its first
            // one. Should the cast wrap around, the count check after the loop throws before the
            // indices are used.
            const auto [entry, isNew] = known.try_emplace(key, uint16_t(positions.size()));
            indices.push_back(entry->second);
            if (!isNew) continue;
            positions.push_back(at);
            normals.push_back(normal);
            colours.emplace_back(colour, stiffness);
            joints.push_back(skin.bones);
            weights.push_back(skin.shares);
            bounds.Include(at);
        }
        // At most 65535 vertices pass, so the highest index is 65534. The value 65535 is reserved
        // in glTF for restarting a primitive.
        if (positions.size() > UINT16_MAX) throw std::runtime_error(node.name + " has too many vertices");

        constexpr int vertexData = TINYGLTF_TARGET_ARRAY_BUFFER;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialFor(node);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        primitive.attributes["POSITION"] = AddAccessor(positions, TINYGLTF_TYPE_VEC3, vertexData);
        // glTF requires the bounds of positions. They must be set before the next AddAccessor
        // call, while back() is still the positions.
        file.accessors.back().minValues = Numbers(bounds.low);
        file.accessors.back().maxValues = Numbers(bounds.high);
        primitive.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3, vertexData);
        primitive.attributes["COLOR_0"] = AddAccessor(colours, TINYGLTF_TYPE_VEC4, vertexData);
        if (model.boneCount > 0) {
            primitive.attributes["JOINTS_0"] =
                AddAccessor(joints, TINYGLTF_TYPE_VEC4, vertexData, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4, vertexData);
        }
        tinygltf::Mesh& mesh = file.meshes.emplace_back();
        mesh.name = node.name;
        mesh.primitives.push_back(primitive);
        return int(file.meshes.size()) - 1;
    }

    // Links the node before appending it, because the current size of file.nodes is the number it
    // is about to get. The parent's entry must already exist, which holds as parents come earlier
    // in the model.
    void AddNode(const Node& node) {
        (node.parent < 0 ? file.scenes[0].nodes : file.nodes[node.parent].children).push_back(int(file.nodes.size()));
        // This reference stays valid through AddMesh, which appends to other lists but not to
        // file.nodes.
        tinygltf::Node& written = file.nodes.emplace_back();
        const vec4 rotation = Xyzw(node.rest.rotation);
        written.name = node.name;
        written.translation = Numbers(node.rest.position);
        written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        written.scale = Numbers(node.rest.scale);
        // glTF allows no accessor without elements, so a node without triangles is written with
        // its placement only.
        if (node.mesh.vertices.empty()) return;
        written.mesh = AddMesh(node);
        if (model.boneCount > 0) written.skin = 0;
    }

    // Bones are the first nodes, so the joints are 0, 1, 2 and so on, and the bone numbers in the
    // vertices need no translation. Each inverse bind matrix takes a point from model space to its
    // bone's space at rest, so the rest pose leaves the mesh as it was built.
    void AddSkin() {
        std::vector<mat4> inverseBinds = model.WorldMatrices();
        inverseBinds.resize(model.boneCount);
        for (mat4& matrix : inverseBinds) matrix = inverse(matrix);
        tinygltf::Skin& skin = file.skins.emplace_back();
        skin.skeleton = 0;
        skin.joints.resize(model.boneCount);
        std::iota(skin.joints.begin(), skin.joints.end(), 0);
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    }

    // Spreads the times evenly: 5 over 2 seconds are 0, 0.5, 1, 1.5 and 2. The count must be at
    // least 2, since 1 would divide 0 by 0. Working out the fraction first makes the last time
    // exactly `seconds`, equal to the maximum given below.
    int AddTimes(size_t count, float seconds) {
        std::vector<float> times(count);
        for (size_t i = 0; i < count; ++i) times[i] = seconds * (float(i) / float(count - 1));
        const int accessor = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        file.accessors.back().minValues = {0};
        file.accessors.back().maxValues = {seconds};
        return accessor;
    }

    /// Whether any clip takes the node away from its rest position.
    bool Slides(size_t node) const {
        // Reads the same node in the poses of all clips, so they must all cover equally many
        // nodes.
        for (const Clip& clip : model.clips)
            for (const Pose& pose : clip.frames)
                if (distance(pose[node].position, model.nodes[node].rest.position) > tolerance) return true;
        return false;
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        const int allTimes = AddTimes(clip.frames.size(), clip.seconds), endTimes = AddTimes(2, clip.seconds);
        // Takes `values` by copy, because a still track is shortened. Rotations arrive as vec4, so
        // one distance test serves both kinds of track.
        const auto addChannel = [&](size_t node, const char* path, int type, auto values, auto rest) {
            const auto always = [&](auto value) {
                return std::ranges::all_of(values, [&](auto other) { return distance(value, other) <= tolerance; });
            };
            // A full clip does write a track that stays at rest, so that playing it brings the
            // node back from wherever another clip left it.
            if (clip.partial && always(rest)) return;
            const bool still = always(values[0]);
            // Two equal keys at the start and the end hold a constant value, so a still node in a
            // clip of 30 frames costs 2 keys instead of 30.
            if (still) values.resize(2);
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = int(animation.samplers.size());
            channel.target_node = int(node);
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = still ? endTimes : allTimes;
            sampler.output = AddAccessor(values, type);
        };

        for (size_t node = 0; node < clip.frames[0].size(); ++node) {
            const Placement& rest = model.nodes[node].rest;
            std::vector<vec3> positions;
            std::vector<vec4> rotations;
            for (const Pose& pose : clip.frames) {
                const vec4 rotation = Xyzw(normalize(pose[node].rotation));
                const vec4 previous = rotations.empty() ? Xyzw(rest.rotation) : rotations.back();
                // A quaternion and its negative are the same turn. Taking the sign nearer to the
                // previous key, or to rest for the first, keeps the numbers continuous for
                // interpolation and for the tolerance test: after (0, 0, 0, 1), a key (0, 0, 0,
                // -1) is written as (0, 0, 0, 1).
                rotations.push_back(dot(rotation, previous) < 0 ? -rotation : rotation);
                positions.push_back(pose[node].position);
            }
            if (Slides(node)) addChannel(node, "translation", TINYGLTF_TYPE_VEC3, positions, rest.position);
            addChannel(node, "rotation", TINYGLTF_TYPE_VEC4, rotations, Xyzw(rest.rotation));
        }
        file.animations.push_back(std::move(animation));
    }

    static constexpr float tolerance = 1e-4f;

    // Held by reference, so the model must outlive the writer.
    const Model& model;
    tinygltf::Model file;
};

}  // namespace

void WriteGltf(const Model& model, const std::string& path) {
    GltfWriter(model).Save(path);
}

}  // namespace models
