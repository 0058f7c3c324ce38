/*
 * Turns the items of one canvas layer into a single mesh and a list of index ranges to draw.
 * `Update` gathers an entry for each visible item and compares the list with that of the call
 * before; a difference, or a new screen size, leads to `Join`, which places, clips and masks the
 * shapes on the CPU. `Draw` submits what the last `Join` left, so `Update` has to come first.
 * Items are joined in their given order, and neighbours share a batch while material and textures
 * agree.
 */
#include "engine/canvas/drawing/CanvasBatcher.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

// Just under half of 1/255, so an alpha below it would round to zero in eight bits.
constexpr float faintestAlpha = 1.0f / 512;

/// Objects that grow or shrink in an animation keep one of a few sprite sizes, and do not draw a new one each frame.
float SteadyScale(float scale) {
    if (scale < 0.6f) return 0.5f;
    return scale < 1.3f ? 1 : 2;
}

// Twice the signed area of the triangle that the two vectors span; the sign tells which way it
// winds.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 InRegion(const TextureRegion& region, Vec2 uv) {
    return region.uv.min + region.uv.Size() * uv;
}

}  // namespace

CanvasBatcher::Shape CanvasBatcher::ShapeOf(Graphic& graphic, const PlaneTransform& toScreen, float scaleFactor) {
    const CanvasMesh& triangles = graphic.CurrentMesh();
    if (triangles.indices.empty()) return {};
    // Dividing by the canvas's own scale leaves the scale of the object, and just that is put into
    // steps. With a scale factor of 2 and 2.4 pixels per unit, 1.2 becomes 1 and the picture is
    // asked for at 2.
    return {&triangles, graphic.MeshVersion(), toScreen,
            graphic.Picture(scaleFactor * SteadyScale(toScreen.PixelsPerUnit() / scaleFactor))};
}

bool CanvasBatcher::Update(const CanvasLayer& layer) {
    const float scaleFactor = layer.canvas->ScaleFactor();
    // The old size is kept for the comparison below: vertex positions are fractions of the screen,
    // so a resize outdates the mesh even if the entries are equal.
    const Vec2 previousSize = std::exchange(screenSize, layer.canvas->PixelSize());
    std::swap(entries, previousEntries);
    entries.clear();
    for (const CanvasItem& item : layer.items) {
        Graphic& graphic = *item.graphic;
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * item.alpha);
        // A mask that is not shown arrives with an alpha of 0 and is dropped here. It still cuts
        // its children, whose items refer to it by themselves.
        if (tint.a * graphic.GetColor().a < faintestAlpha || item.clip.IsEmpty()) continue;
        // Text may spill over its rectangle, so only what lies well outside is passed over unseen.
        const Rect bounds = item.toScreen(graphic.DrawnRect());
        const Vec2 spill = screenSize * 0.25f;
        if (!Rect{bounds.min - spill, bounds.max + spill}.Overlaps(item.clip)) continue;

        Guarded("Canvas", [&] {
            Entry entry{ShapeOf(graphic, item.toScreen, scaleFactor),
                        {},
                        item.clip,
                        tint,
                        graphic.GetMaterial(),
                        graphic.IsAdditive()};
            if (item.mask) entry.mask = ShapeOf(*item.mask, item.maskToScreen, scaleFactor);
            // A shape without triangles has no texture, and neither has a picture that found no
            // room in the atlas. A graphic whose mask has none is left out too, rather than drawn
            // unmasked.
            if (entry.shape.picture.texture && (!item.mask || entry.mask.picture.texture))
                entries.push_back(std::move(entry));
        });
    }
    if (entries == previousEntries && screenSize == previousSize) return false;
    Join();
    return true;
}

void CanvasBatcher::Join() {
    MeshData& data = mesh.Edit();
    data.Clear();
    batches.clear();
    for (const Entry& entry : entries) {
        const auto first = static_cast<std::uint32_t>(data.indices.size());
        Append(entry, data);
        const auto count = static_cast<std::uint32_t>(data.indices.size()) - first;
        // An entry that was clipped away entirely must not start a batch, or it would part two
        // neighbours that can be drawn together.
        if (count == 0) continue;
        if (batches.empty() || batches.back().material != entry.material ||
            batches.back().texture != entry.shape.picture.texture ||
            batches.back().maskTexture != entry.mask.picture.texture) {
            // The range starts empty and grows below. Entries append their indices one after
            // another, so two of 6 indices that agree become one range of 12.
            batches.push_back({entry.material, entry.shape.picture.texture, entry.mask.picture.texture, {first, 0}});
        }
        batches.back().range.count += count;
    }
}

void CanvasBatcher::Append(const Entry& entry, MeshData& data) {
    // Works on a copy, because the graphic's mesh must stay in its own units. The member keeps its
    // room from one entry to the next.
    placed = *entry.shape.mesh;
    const float pixelsPerUnit = entry.shape.toScreen.PixelsPerUnit();
    for (CanvasVertex& corner : placed.vertices) {
        corner.position = entry.shape.toScreen(corner.position);
        corner.ramp *= pixelsPerUnit;
    }
    const Rect bounds = placed.Bounds();
    if (!bounds.Overlaps(entry.clip)) return;

    // With nothing to cut, the mesh goes over as it is and its triangles go on sharing vertices.
    // Otherwise each triangle is cut by itself and brings its own corners.
    if (!entry.mask.mesh && bounds.Intersection(entry.clip) == bounds) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (const CanvasVertex& corner : placed.vertices) data.vertices.push_back(ToVertex(entry, corner));
        for (const std::uint32_t index : placed.indices) data.indices.push_back(first + index);
        return;
    }
    for (std::size_t i = 0; i < placed.TriangleCount(); ++i) {
        CanvasPolygon polygon = placed.Triangle(i);
        polygon.Cut(entry.clip);
        if (polygon.Corners().empty()) continue;
        entry.mask.mesh ? AppendMasked(entry, polygon, data) : AppendPolygon(entry, polygon, data);
    }
}

void CanvasBatcher::AppendMasked(const Entry& entry, const CanvasPolygon& polygon, MeshData& data) const {
    // Within one triangle of the mask its texture coordinates are linear, so each piece can carry them exactly.
    const CanvasMesh& mask = *entry.mask.mesh;
    for (std::size_t i = 0; i < mask.indices.size(); i += 3) {
        std::array<Vec2, 3> at;
        std::array<Vec2, 3> uv;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const CanvasVertex& vertex = mask.vertices[mask.indices[i + corner]];
            at[corner] = entry.mask.toScreen(vertex.position);
            uv[corner] = InRegion(entry.mask.picture, vertex.uv);
        }
        // Slivers are skipped, since the texture coordinates below are divided by this area.
        const float area = Cross(at[1] - at[0], at[2] - at[0]);
        if (std::abs(area) < 1e-3f) continue;
        CanvasPolygon piece = polygon;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec2 side = at[(corner + 1) % 3] - at[corner];
            // The side turned by a quarter points into a triangle of positive area, and the sign
            // corrects the other winding. For (0,0), (4,0), (0,4) the area is 16 and the first
            // side gives (0,4), towards the third corner.
            piece.Cut(at[corner], Vec2(-side.y, side.x) * Sign(area));
        }
        AppendPolygon(entry, piece, data);
        // `AppendPolygon` adds one vertex per corner in the same order, so the piece's vertices
        // are the last ones. The pointer is taken after that call, as growing the list may move
        // it.
        Vertex* vertex = data.vertices.data() + data.vertices.size() - piece.Corners().size();
        for (const CanvasVertex& corner : piece.Corners()) {
            const Vec2 from = corner.position - at[0];
            // The two cross products over the area are the weights of the second and third corner.
            // In the triangle (0,0), (4,0), (0,4), the point (1,2) gets 4/16 and 8/16, whichever
            // way the mask winds.
            const Vec2 maskUv =
                uv[0] +
                ((uv[1] - uv[0]) * Cross(from, at[2] - at[0]) + (uv[2] - uv[0]) * Cross(at[1] - at[0], from)) / area;
            vertex->extra = {Vec2(vertex->extra), maskUv};
            ++vertex;
        }
    }
}

void CanvasBatcher::AppendPolygon(const Entry& entry, const CanvasPolygon& polygon, MeshData& data) const {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const CanvasVertex& corner : polygon.Corners()) data.vertices.push_back(ToVertex(entry, corner));
    // A fan around the first corner, which suits a triangle cut by straight lines because it stays
    // convex. Five corners give 0-1-2, 0-2-3 and 0-3-4; fewer than three give no indices.
    for (std::uint32_t i = 2; i < polygon.Corners().size(); ++i) {
        data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
    }
}

Vertex CanvasBatcher::ToVertex(const Entry& entry, const CanvasVertex& corner) const {
    // A tint may brighten, which a colour of bytes cannot hold: the excess travels in the unused depth.
    const Color color = corner.color * entry.tint;
    // A colour of (2, 0.5, 0.25) is stored as (1, 0.25, 0.125) with a gain of 2. Alpha is not
    // divided.
    const float gain = std::max({1.0f, color.r, color.g, color.b});
    // Whether a graphic is additive is told per vertex, so `Join` need not part batches over it.
    return {.position = {corner.position / screenSize, gain},
            .normal = {corner.uv, entry.additive ? 0 : 1},
            .color = Rgba::From((color * (1 / gain)).WithAlpha(color.a)),
            .uv = InRegion(entry.shape.picture, corner.uv),
            .extra = {corner.edge, std::max(corner.ramp, 1.0f), 0, 0}};
}

void CanvasBatcher::Draw(const Material& standard) {
    static const ShaderProperty maskTexture = "_MaskTex";
    for (const Batch& batch : batches) {
        // A copy, so that the changes below do not reach the shared material. Depth is neither
        // tested nor written: what comes later in the layer covers what came before.
        Material material = batch.material ? *batch.material : standard;
        if (material.blend == BlendMode::Opaque) material.blend = BlendMode::Premultiplied;
        material.cull = CullMode::Off;
        material.depthTest = material.depthWrite = false;
        if (batch.maskTexture) {
            material.EnableKeyword("MASKED");
            material.SetTexture(maskTexture, batch.maskTexture);
        }
        Graphics::DrawNow({.mesh = &mesh, .range = batch.range, .material = &material, .texture = batch.texture.get()});
    }
}

}  // namespace engine
