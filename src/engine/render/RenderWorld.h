#pragma once

#include <memory>
#include <vector>

#include "engine/base/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShadowMap.h"

namespace engine {

class Frustum;
class Light;
class Renderer;

/// Knows the enabled cameras, renderers and lights, and renders each frame. Without a picture to draw it still culls
/// and raises every event, so that the game behaves the same whether or not anyone looks.
class RenderWorld : public Owner {
public:
    /// A mesh that is there for one frame; without a material it only throws a shadow.
    struct Submission {
        std::shared_ptr<Mesh> mesh;
        Mat4 matrix;
        std::shared_ptr<Material> material;
        Layer layer;
        ShadowCasting shadows;
    };

    RenderWorld();

    static RenderWorld& Get() { return Services::Get<RenderWorld>(); }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void RecordCubemap(Camera& camera, const std::shared_ptr<Cubemap>& cubemap, int faceMask, Camera::Filter filter);

    /// Fills `sorted` with the enabled cameras, lowest `depth` first and otherwise in the order of their enabling.
    void SortedCameras(std::vector<Ref<Camera>>& sorted) const;

    std::shared_ptr<RenderTexture> Temporary(int width, int height, int depthBits, int samples);
    const std::shared_ptr<RenderTexture>& ScreenTexture();

    /// In the order of their enabling.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> suns;
    int liveSkies = 0;
    std::vector<Submission> submissions;

    /// Set while a picture is drawn, while a camera renders, and while its overlay is drawn.
    GlDevice* device = nullptr;
    Ref<Camera> currentCamera;
    const GlDevice::View* overlayView = nullptr;

    Event<Camera&> onDrawOverlay;
    Event<Camera&> onAnyPostRender;

private:
    struct CubemapJob {
        std::weak_ptr<Cubemap> cubemap;
        int faceMask;
        Vec3 position;
        Mat4 projection;
        Color background;
        DrawList list;
        Camera::Filter filter;
    };
    struct PooledTarget {
        std::shared_ptr<RenderTexture> texture;
        uint64_t lastPicture;
    };

    void RenderFrame();
    void BeginPicture();
    void Render(Camera& camera);
    void ReportVisibility();

    /// Fills `visible`. The frustum may be null, to look all around.
    void Cull(const Camera& camera, const Frustum* frustum, std::vector<Ref<Renderer>>& visible) const;
    /// Adds to `list`.
    void Collect(const Camera& camera, const Frustum* frustum, const std::vector<Ref<Renderer>>& visible,
                 DrawList& list);
    void Draw(Camera& camera, DrawList& list);
    void Draw(CubemapJob& job);
    void UpdateShadows(Light& light, const Camera& camera);
    Light* Sun() const;

    std::vector<Renderer*> renderers;
    std::vector<CubemapJob> cubemapJobs;
    std::vector<PooledTarget> pool;
    // Kept from frame to frame, so that a frame in which nothing changes allocates nothing.
    std::vector<Ref<Camera>> frameCameras;
    std::vector<Ref<Renderer>> visibleRenderers;
    GlDevice::View cameraView;
    DrawList drawList;
    std::vector<ShadowMap::Caster> stillCasters;
    std::vector<ShadowMap::Caster> movingCasters;
    std::shared_ptr<RenderTexture> screen;
    std::shared_ptr<Mesh> skyboxMesh;
    std::shared_ptr<Material> skyboxMaterial;
    /// Stands in for multisampling on a device without it.
    std::shared_ptr<Material> edgeFilter;
};

}  // namespace engine
