#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace engine {

/// The one vertex format; shaders read it as a_position, a_normal, a_color, a_uv and a_extra.
struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Rgba color;
    Vec2 uv{};
    /// Free for the shader's own use. Meshes with a baked light map keep its coordinates in x and y.
    Vec4 extra{};
};

/// The bones that move one vertex.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{};
};

/// A run of indices, three to a triangle.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Triangles in main memory. Seen from the front, their corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One range a material; none means a single one over all indices.
    std::vector<IndexRange> subMeshes;
    /// For a skinned mesh: one entry a vertex, and for every bone the way from the mesh's space into the bone's.
    std::vector<BoneWeights> skin;
    std::vector<Mat4> bindPoses;

    /// Keeps the memory, for meshes that are filled again and again.
    void Clear();
    /// Adds two triangles over four corners in clockwise order.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Adds a flat-shaded triangle, its corners in clockwise order.
    void AddFacet(const Vec3& a, const Vec3& b, const Vec3& c, Rgba color);
};

/// Geometry that can be drawn. It needs no graphics device until it is.
class Mesh : public Counted<Mesh> {
public:
    /// One input of `Combine`.
    struct Piece {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Mat4 matrix{1};
        /// Scale (x, y) and offset (z, w) of the light-map coordinates.
        Vec4 lightmapScaleOffset{1, 1, 0, 0};
    };

    explicit Mesh(MeshData geometry = {});
    ~Mesh();

    /// "quad" (1 x 1, facing -z), "cube", "sphere", or "model/node" for a mesh of a model ("model" gives its first).
    static std::shared_ptr<Mesh> LoadAsset(const std::string& name);
    /// One mesh of all the pieces, their matrices applied, the triangles in the pieces' order.
    static std::shared_ptr<Mesh> Combine(std::span<const Piece> pieces);

    const MeshData& Data() const { return data; }
    /// The geometry, for changing it now; the next picture uploads it again.
    MeshData& Edit();
    /// Gives the main-memory copy up once the device has its own. Bounds, counts and sub-meshes remain.
    void ReleaseAfterUpload();

    /// Differs after every edit, and between any two meshes.
    std::uint64_t Version() const { return version; }
    std::size_t VertexCount() const;
    int SubMeshCount() const;
    IndexRange SubMesh(int index) const;

    /// The box around the vertices, unless another was set since the last edit.
    const Bounds& LocalBounds() const;
    void SetLocalBounds(const Bounds& value) { bounds = value; }

private:
    friend class GlDevice;
    void OnUploaded();

    MeshData data;
    std::uint64_t version;
    mutable std::optional<Bounds> bounds;
    bool releaseAfterUpload = false;
    std::size_t releasedVertexCount = 0;
    std::unique_ptr<GpuObject> gpu;
};

}  // namespace engine
