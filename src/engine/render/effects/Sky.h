#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// `High` has two layers of cloud, shaded towards the sun; `Low` one, unshaded.
enum class CloudQuality { Low, High };
VANTEL_ENUM(CloudQuality, Low, High);

/// The live sky: a dome around whichever camera draws it, with the sun and drifting clouds. Its material has the
/// colours.
class Sky : public Renderer {
public:
    Sky();

    CloudQuality GetCloudQuality() const { return cloudQuality; }
    void SetCloudQuality(CloudQuality quality);

    Bounds LocalBounds() const override { return {}; }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<Mesh> MeshFor(const Camera&) override;

    CloudQuality cloudQuality = CloudQuality::High;
    std::shared_ptr<Mesh> dome;

    VANTEL_FIELDS(Sky, Renderer, cloudQuality);
};

}  // namespace engine
