/*
 * Reads a binary glTF file into a Model. The parsed file is walked in three passes: the nodes of
 * one scene, then the meshes with their skins and materials, then the animation clips; the later
 * passes look up nodes through the places noted in the first. Along the way the x axis is mirrored
 * in everything that has a direction or position, triangles are turned round and pictures are
 * flipped, and these changes must stay in step with each other. Bad data throws from wherever it
 * is found, and the entry point turns the exception into a DataError that names the file.
 */
#include <cstring>

#include <tiny_gltf.h>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"

namespace engine {
namespace {

const Vec3 mirror(-1, 1, 1);
// In the order x, y, z, w. Mirroring x keeps a turn about the x axis and reverses turns about y
// and z: a quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
const Vec4 rotationMirror(1, -1, -1, 1);

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// The file's colours are linear. A channel of 0.5 becomes 0.5^(1/2.2), about 0.73; alpha stays as
// it is. Negative channels are raised to 0 first, as their power would not be a number.
Color FromLinear(Vec4 color) {
    const Vec3 shown = glm::pow(glm::max(Vec3(color), 0.f), Vec3(1 / 2.2f));
    return {shown.x, shown.y, shown.z, color.w};
}

// Absent numbers keep the fallback, so an empty list gives it back whole; numbers after the fourth
// are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int index = 0; index < std::min<int>(4, std::ssize(numbers)); ++index)
        fallback[index] = static_cast<float>(numbers[index]);
    return fallback;
}

// Copies the bytes because they need not be aligned for T. Normalized integers are divided by
// their largest value: 255 in an unsigned byte gives 1, and -128 in a signed one gives -1.008,
// which is raised to -1.
template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()), -1.f)
                      : static_cast<float>(value);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown number type");
    }
}

/// Checks every index and range of the file as it goes: the parser leaves that to its user.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& parsed) : file(parsed), placeOfNode(parsed.nodes.size(), -1) {
        // A file without a default scene has -1 here and gets its first one. Having no scene at
        // all makes at() throw.
        for (const int root : file.scenes.at(std::max(0, file.defaultScene)).nodes) AddNode(root, -1, 0);
        // Waits until all nodes are placed: a skin may name bones anywhere in the tree, and
        // AddMesh holds a reference into model.nodes, which must not grow meanwhile.
        for (size_t index = 0; index < file.nodes.size(); ++index) {
            if (placeOfNode[index] >= 0 && file.nodes[index].mesh >= 0)
                AddMesh(file.nodes[index], model.nodes[placeOfNode[index]]);
        }
        model.clips = std::make_shared<ModelClips>();
        for (const tinygltf::Animation& animation : file.animations) model.clips->clips.push_back(ReadClip(animation));
    }

    Model model;

private:
    /// One vector an element, filled up from `fallback`; a matrix gives its four columns.
    std::vector<Vec4> Read(int accessorIndex, Vec4 fallback = Vec4(0)) const {
        const tinygltf::Accessor& accessor = file.accessors.at(accessorIndex);
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        Require(numberSize > 0 && numbers > 0 && stride > 0, "an accessor has an unknown layout");
        // Compares each number alone first, so that a huge offset cannot wrap round in the sum
        // below and pass as a small one.
        Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= buffer.size(),
                "an accessor lies outside its buffer");
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs its own numbers but not a full stride: 3 elements of three floats
        // with a stride of 32 end 96 - 32 + 12 = 76 bytes after the start. A count of 0 would wrap
        // here and is refused next, so the result of Read is never empty.
        const size_t end = start + accessor.count * stride - stride + static_cast<size_t>(numbers) * numberSize;
        Require(accessor.count > 0 && end <= buffer.size(), "an accessor lies outside its buffer");

        // Three numbers fit in one vector and a 4 x 4 matrix takes four. Number 6 of a matrix
        // lands in column 1, row 2.
        const size_t vectors = (numbers + 3) / 4;
        std::vector<Vec4> values(accessor.count * vectors, fallback);
        for (size_t element = 0; element < accessor.count; ++element) {
            for (int number = 0; number < numbers; ++number) {
                const float value =
                    ReadNumber(&buffer[start + element * stride + static_cast<size_t>(number) * numberSize], accessor);
                Require(std::isfinite(value), "a number is not finite");
                values[element * vectors + number / 4][number % 4] = value;
            }
        }
        return values;
    }

    // Adds a node before its children, so a parent's index is lower than theirs. Reaching a node
    // twice is refused, which rules out cycles and shared children, and the depth limit bounds the
    // recursion.
    void AddNode(int index, int parent, int depth) {
        constexpr int deepest = 200;
        const tinygltf::Node& source = file.nodes.at(index);
        Require(placeOfNode[index] < 0 && depth < deepest, "the nodes do not form a tree");
        const int place = placeOfNode[index] = static_cast<int>(model.nodes.size());

        Model::Node node{.name = source.name.empty() ? fmt::format("Node{}", index) : source.name, .parent = parent};
        Vec3 position = ToVector(source.translation, Vec4(0));
        Vec4 rotation = ToVector(source.rotation, Vec4(0, 0, 0, 1));
        node.scale = ToVector(source.scale, Vec4(1));
        if (source.matrix.size() == 16) {
            Mat4 matrix;
            for (int cell = 0; cell < 16; ++cell) matrix[cell / 4][cell % 4] = static_cast<float>(source.matrix[cell]);
            position = matrix[3];
            // The lengths of the columns give the scale. A matrix that mirrors has a negative
            // determinant, and the sign goes to z so that a pure rotation remains: diag(-1, 1, 1)
            // becomes the scale (1, 1, -1) and a half turn about y.
            node.scale = {glm::length(matrix[0]), glm::length(matrix[1]),
                          glm::length(matrix[2]) * Sign(glm::determinant(matrix))};
            const Quat turn = glm::quat_cast(glm::scale(matrix, 1.f / node.scale));
            rotation = {turn.x, turn.y, turn.z, turn.w};
        }
        // Mirroring a transform on both sides changes its position and rotation, but a scale along
        // the axes stays the same.
        rotation *= rotationMirror;
        node.position = position * mirror;
        node.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        model.nodes.push_back(std::move(node));
        for (const int child : source.children) AddNode(child, place, depth + 1);
    }

    void AddMesh(const tinygltf::Node& source, Model::Node& node) {
        MeshData data;
        // Comes before the primitives, because AddPrimitive reads weights only if there are bind
        // poses. Materials are added in the order of the submeshes, one for each.
        if (source.skin >= 0) ReadSkin(file.skins.at(source.skin), data, node);
        for (const tinygltf::Primitive& primitive : file.meshes.at(source.mesh).primitives) {
            AddPrimitive(primitive, data);
            node.materials.push_back(MaterialOf(primitive.material));
        }
        node.mesh = std::make_shared<Mesh>(std::move(data));
    }

    void ReadSkin(const tinygltf::Skin& skin, MeshData& data, Model::Node& node) const {
        // Bone numbers are stored in a byte, which holds 0 to 255.
        Require(skin.joints.size() <= 256, "a skin has more than 256 bones");
        const Mat4 flip = glm::scale(Mat4(1), mirror);
        // Without matrices in the file the bind poses are the identity. If there are some but too
        // few, at() throws below.
        const auto columns = skin.inverseBindMatrices >= 0 ? Read(skin.inverseBindMatrices) : std::vector<Vec4>();
        for (size_t bone = 0; bone < skin.joints.size(); ++bone) {
            node.bones.push_back(placeOfNode.at(skin.joints[bone]));
            Require(node.bones.back() >= 0, "a bone is not in the scene");
            Mat4 pose(1);
            for (int column = 0; column < 4 && !columns.empty(); ++column) pose[column] = columns.at(bone * 4 + column);
            // The flip is its own inverse: it takes a mirrored point back to the file's space, and
            // after the pose returns the result to the model's.
            data.bindPoses.push_back(flip * pose * flip);
        }
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES || primitive.mode < 0, "only triangles are supported");
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const auto positions = Read(primitive.attributes.at("POSITION"));
        // The fallback stands in for a missing attribute and also fills up short ones: a colour of
        // three numbers gets the alpha 1 from Vec4(1).
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            auto values = found != primitive.attributes.end() ? Read(found->second, fallback)
                                                              : std::vector(positions.size(), fallback);
            Require(values.size() == positions.size(), "the attributes of a mesh differ in length");
            return values;
        };
        const auto normals = attribute("NORMAL", Vec4(0, 1, 0, 0));
        const auto colors = attribute("COLOR_0", Vec4(1));
        const auto uvs = attribute("TEXCOORD_0", Vec4(0));
        const auto lightmapUvs = attribute("TEXCOORD_1", Vec4(0));
        const auto windData = attribute("TEXCOORD_2", Vec4(0));

        // The primitives share one list of vertices, but each counts its indices from 0. After a
        // first one of 24 vertices, index 5 of the second becomes 29.
        const auto base = static_cast<uint32_t>(data.vertices.size());
        for (size_t index = 0; index < positions.size(); ++index) {
            // The texture's v runs the other way from the file's, which matches the rows that
            // ReadTexture turns upside down.
            data.vertices.push_back({Vec3(positions[index]) * mirror, Vec3(normals[index]) * mirror,
                                     Rgba::From(FromLinear(colors[index])), Vec2(uvs[index].x, 1 - uvs[index].y),
                                     Vec4(Vec2(lightmapUvs[index]), Vec2(windData[index]))});
        }
        // Vertices without weights hang wholly on bone 0. Applying this to all primitives of a
        // skinned mesh keeps `skin` as long as `vertices`.
        if (!data.bindPoses.empty())
            AddWeights(attribute("JOINTS_0", Vec4(0)), attribute("WEIGHTS_0", Vec4(1, 0, 0, 0)), data);

        const auto indices = primitive.indices >= 0 ? Read(primitive.indices) : std::vector<Vec4>();
        // Drops corners that do not complete a triangle: 8 become 6. Without indices the vertices
        // are taken in order.
        const size_t count = (primitive.indices >= 0 ? indices.size() : positions.size()) / 3 * 3;
        data.subMeshes.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(count)});
        // Reverses the corners within each triangle: 3, 4 and 5 read the entries 5, 4 and 3.
        for (size_t corner = 0; corner < count; ++corner) {
            // The file's front faces run anticlockwise.
            const size_t reversed = corner - corner % 3 + 2 - corner % 3;
            const float index = indices.empty() ? static_cast<float>(reversed) : indices[reversed].x;
            // Has to precede the conversion to an integer, and keeps a triangle within the
            // vertices of its own primitive.
            Require(index >= 0 && index < static_cast<float>(positions.size()),
                    "a triangle names a vertex that is not there");
            data.indices.push_back(base + static_cast<uint32_t>(index));
        }
    }

    static void AddWeights(const std::vector<Vec4>& joints, const std::vector<Vec4>& weights, MeshData& data) {
        for (size_t index = 0; index < joints.size(); ++index) {
            BoneWeights& skin = data.skin.emplace_back();
            skin.weights = weights[index];
            for (int slot = 0; slot < 4; ++slot) {
                const int bone = TruncateToInt(joints[index][slot]);
                // Applies to all four slots, even those with a weight of 0.
                Require(bone >= 0 && bone < std::ssize(data.bindPoses), "a vertex names a bone that is not there");
                skin.bones[slot] = static_cast<uint8_t>(bone);
            }
        }
    }

    /// A material of the game's with the same name wins; any other is "Lit" with the file's colour and texture.
    std::shared_ptr<Material> MaterialOf(int index) const {
        if (index < 0) return Resources::Require<Material>("Lit");
        const tinygltf::Material& source = file.materials.at(index);
        if (auto ours = source.name.empty() ? nullptr : Resources::Load<Material>(source.name)) return ours;

        // Works on a clone, so that the colour and texture of this file do not change the shared
        // "Lit".
        auto material = Resources::Require<Material>("Lit")->Clone();
        material->SetColor("_Color", FromLinear(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))));
        if (source.doubleSided) material->cull = CullMode::Off;
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            material->SetTexture("_MainTex", ReadTexture(file.images.at(file.textures.at(texture).source)));
            material->EnableKeyword("TEXTURED");
        }
        return material;
    }

    static std::shared_ptr<Texture> ReadTexture(const tinygltf::Image& image) {
        Bitmap bitmap(image.width, image.height);
        const size_t rowSize = image.width * sizeof(Rgba);
        Require(image.image.size() == rowSize * image.height, "a texture is not 8-bit colour");
        // Turns the picture upside down: of 4 rows, the file's row 0 goes to row 3.
        for (int row = 0; row < image.height; ++row)
            std::memcpy(&bitmap.At(0, image.height - 1 - row), &image.image[row * rowSize], rowSize);
        auto texture = std::make_shared<Texture>(bitmap, true);
        texture->wrap = TextureWrap::Repeat;
        return texture;
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        using enum ModelTrack::Property;
        static const std::map<std::string, ModelTrack::Property> properties{
            {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};

        ModelClip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto property = properties.find(channel.target_path);
            const int node = placeOfNode.at(channel.target_node);
            // Skips tracks of other properties and of nodes outside the scene.
            if (property == properties.end() || node < 0) continue;

            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            ModelTrack track{.node = model.nodes[node].name,
                             .property = property->second,
                             .stepped = sampler.interpolation == "STEP"};
            // Animated values replace those of the nodes, so they need the same mirroring as in
            // AddNode; scales pass unchanged.
            const Vec4 factor =
                track.property == Rotation ? rotationMirror : Vec4(track.property == Position ? mirror : Vec3(1), 0);
            const auto values = Read(sampler.output);
            // A spline keeps each value between two tangents; straight lines through the values do for us.
            const bool spline = sampler.interpolation == "CUBICSPLINE";
            for (const Vec4& time : Read(sampler.input)) {
                const size_t key = track.times.size();
                // A spline stores three entries a key, with the value in the middle: key 2 reads
                // entry 7. Too few entries make at() throw.
                track.values.push_back(values.at(spline ? key * 3 + 1 : key) * factor);
                track.times.push_back(time.x);
            }
            Require(std::ranges::is_sorted(track.times), "the keys of a clip are out of order");
            // back() is valid because Read refuses an accessor without elements. The clip lasts as
            // long as its longest track.
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    const tinygltf::Model& file;
    /// For each of the file's nodes, its index in the model; -1 outside the scene.
    std::vector<int> placeOfNode;
};

}  // namespace

std::shared_ptr<Model> Model::ReadFile(const std::filesystem::path& file) {
    try {
        tinygltf::Model parsed;
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&parsed, &error, &warning, file.string()))
            throw std::runtime_error(std::string(Trim(error)));
        return std::make_shared<Model>(std::move(GltfReader(parsed).model));
    } catch (const std::exception& failure) {
        // Also catches what at() throws for a bad index, so callers see one type of failure for a
        // broken file.
        throw DataError(fmt::format("{}: not a usable model: {}", file.string(), failure.what()));
    }
}

}  // namespace engine
