#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Joins the graphics of one layer into one mesh, and keeps it until one of them changes. Masks are cut into the mesh,
/// so what they hide is never drawn.
class CanvasBatcher {
public:
    /// Returns whether the mesh had to be joined anew.
    bool Update(const CanvasLayer& layer);
    void Draw(const Material& standard);

private:
    /// A graphic's mesh in its place on the screen.
    struct Shape {
        bool operator==(const Shape& other) const {
            return version == other.version && toScreen == other.toScreen && picture.texture == other.picture.texture &&
                   picture.uv == other.picture.uv;
        }

        const CanvasMesh* mesh = nullptr;
        std::uint64_t version = 0;
        PlaneTransform toScreen;
        TextureRegion picture;
    };
    /// Everything that one graphic's part of the mesh depends on.
    struct Entry {
        bool operator==(const Entry&) const = default;

        Shape shape;
        Shape mask;
        Rect clip;
        Color tint;
        std::shared_ptr<Material> material;
        bool additive = false;
    };
    struct Batch {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Texture> maskTexture;
        IndexRange range;
    };

    static Shape ShapeOf(Graphic& graphic, const PlaneTransform& toScreen, float scaleFactor);
    void Join();
    void Append(const Entry& entry, MeshData& data);
    void AppendMasked(const Entry& entry, const CanvasPolygon& polygon, MeshData& data) const;
    void AppendPolygon(const Entry& entry, const CanvasPolygon& polygon, MeshData& data) const;
    Vertex ToVertex(const Entry& entry, const CanvasVertex& corner) const;

    std::vector<Entry> entries;
    std::vector<Entry> previousEntries;
    Vec2 screenSize{0};
    CanvasMesh placed;
    Mesh mesh;
    std::vector<Batch> batches;
};

}  // namespace engine
