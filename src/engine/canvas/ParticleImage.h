#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

class Sprite;

/// Shows the particles of the `ParticleSystem` on its object among a canvas's graphics, each as a sprite. The system
/// counts in canvas units, and needs no material of its own.
class ParticleImage final : public Graphic {
public:
    ParticleImage() { raycastTarget = false; }

    TextureRegion Picture(float pixelsPerUnit) override;

private:
    void OnPopulateMesh(CanvasMesh& target) override;
    bool IsMeshStale() const override;
    void Validate() override;

    /// Without one, the particles are plain squares.
    std::shared_ptr<Sprite> sprite;
    bool showsParticles = false;

    VANTEL_FIELDS(ParticleImage, Graphic, sprite);
};

}  // namespace engine
