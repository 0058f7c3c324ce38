/*
 * Makes, merges and keeps triangle meshes. Geometry comes from the built-in shapes, from a model
 * or from `Combine`, and is changed through `Edit`, which gives the mesh a new version and drops
 * what was derived from the old vertices. After an upload the main-memory copy can be given up;
 * bounds, sub-mesh ranges and vertex count are saved first, so those queries still answer.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Resources.h"
#include "engine/render/model/Model.h"

namespace engine {
namespace {

// Counts up from 1 across all meshes, so a version identifies both the mesh and its state.
std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

/// A square of side 1 that faces -z before it is turned.
void AddSquare(MeshData& mesh, Quat rotation, float offset) {
    const auto corner = [&](float u, float v) {
        return Vertex{.position = rotation * Vec3(u - 0.5f, v - 0.5f, -offset),
                      .normal = rotation * -axis::forward,
                      .uv = {u, v}};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

MeshData Quad() {
    MeshData mesh;
    AddSquare(mesh, FromEuler(0, 0, 0), 0);
    return mesh;
}

// Six squares pushed out by half a side. They share no corners, 24 vertices in all, because each
// face needs its own normals and uv.
MeshData Cube() {
    MeshData mesh;
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) AddSquare(mesh, FromEuler(0, yaw, 0), 0.5f);
    for (const float pitch : {90.f, -90.f}) AddSquare(mesh, FromEuler(pitch, 0, 0), 0.5f);
    return mesh;
}

MeshData Sphere() {
    constexpr std::uint32_t rings = 16;
    constexpr std::uint32_t segments = 24;
    MeshData mesh;
    for (std::uint32_t ring = 0; ring <= rings; ++ring) {
        // One column more than there are segments: the first and last lie at the same place but
        // need u = 0 and u = 1. That makes 17 x 25 = 425 vertices.
        for (std::uint32_t segment = 0; segment <= segments; ++segment) {
            const Vec2 uv(static_cast<float>(segment) / segments, static_cast<float>(ring) / rings);
            const Vec3 normal = FromEuler(90 - uv.y * 180, -uv.x * 360, 0) * axis::forward;
            mesh.vertices.push_back({.position = normal * 0.5f, .normal = normal, .uv = uv});
            if (ring == rings || segment == segments) continue;
            // A row holds 25 vertices, so ring 1, segment 2 has low = 27 and high = 52, the vertex
            // below it in the next ring. That one is added later in the loop, which is why the
            // last ring and column make no triangles.
            const std::uint32_t low = ring * (segments + 1) + segment;
            const std::uint32_t high = low + segments + 1;
            mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return mesh;
}

void Append(MeshData& whole, const Mesh::Piece& piece) {
    const MeshData& part = piece.mesh->Data();
    const IndexRange range = piece.mesh->SubMesh(piece.subMesh);
    // Skips unknown sub-meshes and meshes whose main-memory copy was released, which still report
    // a range but have no indices. The minmax below also needs at least one index.
    if (range.count == 0 || part.indices.empty()) return;

    const auto indices = std::span(part.indices).subspan(range.first, range.count);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const glm::mat3 linear(piece.matrix);
    // The inverse transpose keeps normals upright on their surface under uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const Vec4 lightmap = piece.lightmapScaleOffset;

    const auto base = static_cast<std::uint32_t>(whole.vertices.size());
    // Copies just the span of vertices that the sub-mesh refers to, not the whole vertex list.
    for (Vertex vertex : std::span(part.vertices).subspan(lowest, highest - lowest + 1)) {
        vertex.position = linear * vertex.position + Vec3(piece.matrix[3]);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertex.extra.x = vertex.extra.x * lightmap.x + lightmap.z;
        vertex.extra.y = vertex.extra.y * lightmap.y + lightmap.w;
        whole.vertices.push_back(vertex);
    }
    const size_t first = whole.indices.size();
    // With lowest = 10 and 100 vertices already in the whole, index 12 becomes 102.
    for (const std::uint32_t index : indices) whole.indices.push_back(index - lowest + base);
    // A mirroring matrix turns clockwise triangles round; swapping two corners of each restores
    // the front side.
    if (glm::determinant(linear) < 0) {
        for (size_t at = first; at + 2 < whole.indices.size(); at += 3)
            std::swap(whole.indices[at], whole.indices[at + 1]);
    }
}

}  // namespace

void MeshData::Clear() {
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    skin.clear();
    bindPoses.clear();
}

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::AddFacet(const Vec3& a, const Vec3& b, const Vec3& c, Rgba color) {
    // For corners in clockwise order this points at the viewer: (0,0,0), (0,1,0), (1,0,0) give
    // (0,0,-1).
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    for (const Vec3& corner : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({.position = corner, .normal = normal, .color = color});
    }
}

Mesh::Mesh(MeshData geometry) : data(std::move(geometry)), version(NextVersion()) {}

Mesh::~Mesh() = default;

// Built-in names win over models. Otherwise the whole name is tried as a model first, then split
// at its last slash, so "a/b/c" can mean node "c" of model "a/b". Returns null if neither is
// found.
std::shared_ptr<Mesh> Mesh::LoadAsset(const std::string& name) {
    if (name == "quad") return std::make_shared<Mesh>(Quad());
    if (name == "cube") return std::make_shared<Mesh>(Cube());
    if (name == "sphere") return std::make_shared<Mesh>(Sphere());

    if (const auto model = Resources::Load<Model>(name)) return model->FindMesh("");
    const size_t slash = name.rfind('/');
    const auto model = slash == name.npos ? nullptr : Resources::Load<Model>(name.substr(0, slash));
    return model ? model->FindMesh(name.substr(slash + 1)) : nullptr;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Piece> pieces) {
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const Piece& piece : pieces) {
        // Only a guess for reserving room, as if sub-meshes shared the vertices evenly; the
        // vectors still grow if it is too low.
        vertexCount += piece.mesh->VertexCount() / piece.mesh->SubMeshCount();
        indexCount += piece.mesh->SubMesh(piece.subMesh).count;
    }
    MeshData whole;
    whole.vertices.reserve(vertexCount);
    whole.indices.reserve(indexCount);
    for (const Piece& piece : pieces) Append(whole, piece);
    return std::make_shared<Mesh>(std::move(whole));
}

// Call it anew for each round of changes: writing through an older reference leaves the version as
// it was. Bounds set by hand are lost too. After a release the data holds nothing but sub-mesh
// ranges and has to be filled again.
MeshData& Mesh::Edit() {
    version = NextVersion();
    bounds.reset();
    releasedVertexCount = 0;
    return data;
}

void Mesh::ReleaseAfterUpload() {
    releaseAfterUpload = true;
}

std::size_t Mesh::VertexCount() const {
    return data.vertices.size() + releasedVertexCount;
}

int Mesh::SubMeshCount() const {
    return std::max(1, static_cast<int>(data.subMeshes.size()));
}

IndexRange Mesh::SubMesh(int index) const {
    if (index < 0 || index >= SubMeshCount()) return {};
    if (data.subMeshes.empty()) return {0, static_cast<std::uint32_t>(data.indices.size())};
    return data.subMeshes[index];
}

// Computed on first use and kept until the next `Edit`, which also ends the life of the returned
// reference.
const Bounds& Mesh::LocalBounds() const {
    if (!bounds) {
        Bounds box;
        for (const Vertex& vertex : data.vertices) box.Encapsulate(vertex.position);
        bounds = box;
    }
    return *bounds;
}

void Mesh::OnUploaded() {
    if (!releaseAfterUpload) return;
    // All that must outlive the data is taken from it first: the box needs the vertices, and the
    // single implied range needs the index count. The release flag stays set, so a mesh refilled
    // later is released again.
    LocalBounds();
    if (data.subMeshes.empty()) data.subMeshes.push_back(SubMesh(0));
    releasedVertexCount = data.vertices.size();
    data = {.subMeshes = std::move(data.subMeshes)};
}

}  // namespace engine
