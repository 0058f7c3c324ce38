/*
 * Builds a graphic's mesh on demand and lets modifiers on the same object rework it. Setters only
 * mark the mesh dirty; the next CurrentMesh does the work, first through OnPopulateMesh, then
 * through the enabled modifiers in turn. VertexGradient is such a modifier.
 */
#include "engine/canvas/Graphic.h"

#include "engine/assets/Values.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasAtlas.h"

namespace engine {

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

const CanvasMesh& Graphic::CurrentMesh() {
    // One counter serves all graphics, so no two builds share a version, and 0 is left for a mesh
    // that was never built.
    static std::uint64_t lastVersion = 0;
    if (!meshIsDirty && !IsMeshStale()) return mesh;
    // Cleared before the build, so that a change made during it asks for another.
    meshIsDirty = false;
    meshVersion = ++lastVersion;
    mesh.Clear();
    OnPopulateMesh(mesh);
    for (const Ref<MeshModifier>& modifier : Host().GetComponents<MeshModifier>()) {
        if (modifier->IsEnabled()) modifier->ModifyMesh(mesh);
    }
    return mesh;
}

TextureRegion Graphic::Picture(float /*pixelsPerUnit*/) {
    return CanvasAtlas::Shared().White();
}

void Graphic::OnPopulateMesh(CanvasMesh& target) {
    if (!Rectangle().LocalRect().IsEmpty()) target.AddQuad(Rectangle().LocalRect(), color);
}

void Graphic::Validate() {
    if (GetComponent<Graphic>() != this) throw std::invalid_argument("an object can show only one graphic");
}

void MeshModifier::SetMeshDirty() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

void VertexGradient::SetTop(Color value) {
    topLeft = topRight = value;
    SetMeshDirty();
}

void VertexGradient::SetBottom(Color value) {
    bottomLeft = bottomRight = value;
    SetMeshDirty();
}

void VertexGradient::ModifyMesh(CanvasMesh& mesh) {
    const Rect bounds = mesh.Bounds();
    for (CanvasVertex& vertex : mesh.vertices) {
        const float across = InverseLerp(bounds.min.x, bounds.max.x, vertex.position.x);
        const float up = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        // Multiplying keeps the graphic's own colour in the result. In the middle of the bounds
        // each corner colour counts a quarter.
        vertex.color = vertex.color * Lerp(Lerp(bottomLeft, bottomRight, across), Lerp(topLeft, topRight, across), up);
    }
}

// Each name sets two corners, so the later of two that share one wins: "top" and then "left"
// leaves topLeft with the left colour.
bool VertexGradient::ReadAttribute(std::string_view name, const ValueSource& value) {
    if (name == "top") {
        topLeft = topRight = value.As<Color>();
    } else if (name == "bottom") {
        bottomLeft = bottomRight = value.As<Color>();
    } else if (name == "left") {
        topLeft = bottomLeft = value.As<Color>();
    } else if (name == "right") {
        topRight = bottomRight = value.As<Color>();
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
