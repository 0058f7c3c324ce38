#pragma once

#include "locations/reflections/RenderCubemapUtility.h"

namespace engine {
class MeshRenderer;
}

namespace vantel {

/// Gives the snow a cubemap of its surroundings for each view, as the global "_SnowBlurred".
class SnowMaterialHelper : public Component {
public:
    static void SetCurrentCubemap(const std::shared_ptr<Cubemap>& blurredSnow);
    static void SetCurrentCubemaps(const std::shared_ptr<Cubemap>& snow, const std::shared_ptr<Cubemap>& blurredSnow);

private:
    void OnStart() override;
    void OnDestroy() override { SetCurrentCubemap(nullptr); }

    int faceDimension = 256;
    int downsample = 1;
    int blurIterations = 1;
    float blurSize = 3;
    Color clearColor;
    Face lobbyFaceMask = Face::ALL;
    Face summaryFaceMask = Face::ALL;

    std::shared_ptr<Cubemap> lobbyBlurredCubemap;
    std::shared_ptr<Cubemap> summaryBlurredCubemap;

    VANTEL_FIELDS(SnowMaterialHelper, Component, faceDimension, downsample, blurIterations, blurSize, clearColor,
                  lobbyFaceMask, summaryFaceMask);
};

/// On a camera that looks straight down and never clears: gathers the animals' footprints in a texture of the snow's.
class SnowTracks : public Component {
public:
    /// Takes effect in the next frame that is drawn.
    void ClearTracks() { mustClear = true; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Ref<MeshRenderer> snowTerrain;
    /// Half the size of the area around this object that takes tracks, in metres.
    Vec3 extents{1};
    Vec2 textureResolution{1024};
    /// A disabled renderer with a mesh that covers the area.
    Ref<MeshRenderer> clearer;

    bool mustClear = false;

    VANTEL_FIELDS(SnowTracks, Component, snowTerrain, extents, textureResolution, clearer);
};

}  // namespace vantel
