/*
 * Turns the particles of the system on the same object into canvas quads, rebuilding the mesh for
 * as long as there are particles to show.
 */
#include "engine/canvas/ParticleImage.h"

#include "engine/canvas/Sprite.h"
#include "engine/render/effects/ParticleSystem.h"

namespace engine {

TextureRegion ParticleImage::Picture(float pixelsPerUnit) {
    if (!sprite) return Graphic::Picture(pixelsPerUnit);
    // A particle size divided by the sprite's width gives units per sprite pixel: a size of 32, 64
    // pixels and 2 screen pixels a unit ask for a scale of 1.
    return sprite->Region(pixelsPerUnit * GetComponent<ParticleSystem>()->size.y / sprite->Size().x);
}

void ParticleImage::OnPopulateMesh(CanvasMesh& target) {
    MeshData quads;
    GetComponent<ParticleSystem>()->AppendQuads(quads, axis::right, axis::up);
    for (const Vertex& corner : quads.vertices)
        target.vertices.push_back({corner.position, corner.color.ToColor() * color, corner.uv});
    target.indices = std::move(quads.indices);
    showsParticles = !target.indices.empty();
}

// The flag forces one more build after the last particle has gone, which empties the mesh.
bool ParticleImage::IsMeshStale() const {
    return showsParticles || GetComponent<ParticleSystem>()->ParticleCount() > 0;
}

void ParticleImage::Validate() {
    Graphic::Validate();
    const auto system = GetComponent<ParticleSystem>();
    if (!system || system->worldSpace)
        throw std::invalid_argument("it needs a ParticleSystem beside it, in local space");
}

}  // namespace engine
