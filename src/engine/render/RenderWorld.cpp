/*
 * Draws each frame's picture, camera by camera in order of depth. For each camera it culls the
 * renderers, raises the events around drawing, collects a draw list, updates the light's shadow
 * map and draws to the camera's target or the screen texture. Cubemaps recorded earlier are drawn
 * before the cameras. Without a device, culling, events and visibility reports still run and just
 * the drawing is left out. Since event handlers may destroy objects or render again, lists hold
 * `Ref`s that are checked before use, and scratch buffers are swapped out while in use.
 */
#include "engine/render/RenderWorld.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"
#include "engine/system/Screen.h"

namespace engine {
namespace {

/// An unused temporary target is given up after so many pictures.
constexpr uint64_t poolPatience = 300;
/// Shader time wraps, so that a float keeps its precision through a long sitting.
constexpr double shaderTimeSpan = 3600;

Vec4 Linear(Color color, float intensity = 1) {
    return Vec4(glm::pow(Vec3(color.ToVec4()), Vec3(2)) * intensity, 1);
}

void SetAmbient(ShaderValues& values, Color sky, Color equator, Color ground) {
    values.SetVector("_AmbientSky", Linear(sky));
    values.SetVector("_AmbientEquator", Linear(equator));
    values.SetVector("_AmbientGround", Linear(ground));
}

// Refills the view from nothing, so no value of an earlier camera lingers. It also resets
// `flipped`; a caller that wants it set must do so afterwards.
void MakeView(GlDevice::View& view, const Mat4& viewProjection, Vec3 position, const Texture& target,
              const Light* light) {
    view.flipped = false;
    ShaderValues& values = view.values;
    values.Clear();
    values.SetMatrix("_VP", viewProjection);
    values.SetVector("_CameraPosition", Vec4(position, 1));
    values.SetVector("_TargetSize", Vec4(target.Width(), target.Height(), 1.f / target.Width(), 1.f / target.Height()));
    values.SetFloat("_Time", static_cast<float>(std::fmod(Time::Now(), shaderTimeSpan)));
    values.SetVector("_SunDirection", Vec4(light ? -light->Host().Forward() : axis::up, 0));
    values.SetVector("_SunColor", light ? Linear(light->color, light->intensity) : Vec4(0));

    // A stage light brings its own ambient colours and returns before the fog, so its views get no
    // fog values at all.
    if (const auto* stage = dynamic_cast<const StageLight*>(light)) {
        SetAmbient(values, stage->ambientSkyColor, stage->ambientEquatorColor, stage->ambientGroundColor);
        return;
    }
    const RenderSettings& settings = RenderSettings::Current();
    const bool flat = settings.ambientMode == AmbientMode::Flat;
    SetAmbient(values, settings.ambientSkyColor, flat ? settings.ambientSkyColor : settings.ambientEquatorColor,
               flat ? settings.ambientSkyColor : settings.ambientGroundColor);
    values.SetColor("_FogColor", settings.fogColor);
    if (settings.fog) {
        // The lower limit keeps the division finite when start and end coincide. The defaults, 0
        // and 300, give a range of (0, 1/300).
        const float depth = std::max(settings.fogEndDistance - settings.fogStartDistance, 0.001f);
        values.SetVector("_FogRange", Vec4(settings.fogStartDistance, 1 / depth, 0, 0));
    }
}

// Pitch and yaw in degrees, indexed by the same face number that picks a bit of a job's face mask.
// An index out of range throws.
Quat FaceRotation(int face) {
    constexpr std::array<std::array<float, 2>, Cubemap::faceCount> pitchAndYaw{
        {{0, 90}, {0, 270}, {-90, 0}, {90, 0}, {0, 0}, {0, 180}}};
    return FromEuler(pitchAndYaw.at(face)[0], pitchAndYaw.at(face)[1], 0);
}

// Bit n of `levels` stands for level n: 5 holds levels 0 and 2. A negative level is in no set.
bool HasLevel(uint32_t levels, int level) {
    return level >= 0 && (levels >> level & 1) != 0;
}

}  // namespace

RenderWorld::RenderWorld() {
    Engine::On(FramePhase::Cameras).Add(this, &RenderWorld::RenderFrame);
}

// The renderer remembers its place in the list, which lets `Remove` work without a search.
void RenderWorld::Add(Renderer& renderer) {
    renderer.placeInWorld = renderers.size();
    renderers.push_back(&renderer);
}

// Fills the gap with the last renderer, so removal takes constant time but changes the order. The
// renderer must be in the list; if it is the last, it merely replaces itself before the pop.
void RenderWorld::Remove(Renderer& renderer) {
    renderers.at(renderer.placeInWorld) = renderers.back();
    renderers.back()->placeInWorld = renderer.placeInWorld;
    renderers.pop_back();
}

// Hands out a pooled target that nobody else holds, or makes one. The caller gives it back by
// dropping its pointer. Its old contents are still there, so clear it or draw over all of it.
std::shared_ptr<RenderTexture> RenderWorld::Temporary(int width, int height, int depthBits, int samples) {
    width = std::max(1, width);
    height = std::max(1, height);
    // One sample is the same as none; both become 0, so that such requests find each other's
    // targets.
    samples = samples > 1 ? samples : 0;
    for (PooledTarget& pooled : pool) {
        const RenderTexture& texture = *pooled.texture;
        // A count of 1 means that the pool alone holds the texture. Of the depth bits only their
        // presence is compared, so 16 and 24 match the same target.
        if (pooled.texture.use_count() == 1 && texture.Width() == width && texture.Height() == height &&
            texture.HasDepth() == (depthBits > 0) && texture.Samples() == samples) {
            pooled.lastPicture = Engine::PictureCount();
            return pooled.texture;
        }
    }
    auto made = std::make_shared<RenderTexture>(width, height, depthBits, samples);
    pool.push_back({made, Engine::PictureCount()});
    return made;
}

const std::shared_ptr<RenderTexture>& RenderWorld::ScreenTexture() {
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        screen = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), 24);
        // Dragging the window's edge would otherwise leave a set of targets behind at every size.
        pool.clear();
    }
    return screen;
}

void RenderWorld::RenderFrame() {
    // Runs even when nothing is drawn, and before `BeginPicture`, whose jobs rely on their cubemap
    // being alive.
    std::erase_if(cubemapJobs, [](const CubemapJob& job) { return job.cubemap.expired(); });
    device = Engine::IsDrawing() ? GlDevice::Current() : nullptr;
    if (device) Guarded("rendering", [&] { BeginPicture(); });

    // A camera's events may add and remove cameras, which then count from the next frame.
    std::vector<Ref<Camera>> order = std::exchange(frameCameras, {});
    SortedCameras(order);
    for (const Ref<Camera>& camera : order) {
        // An event of an earlier camera may have destroyed or disabled this one.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        currentCamera = camera;
        Guarded("rendering", [&] { Render(*camera); });
        // If drawing ends with an exception, the reset inside `Draw` is skipped and this would
        // still point to a view that is gone.
        overlayView = nullptr;
    }
    frameCameras = std::move(order);
    currentCamera = {};
    if (device) device->Unbind();
    device = nullptr;
    // Submissions last one frame and are shown to every camera in it, so they go only after the
    // last.
    submissions.clear();
    ReportVisibility();
}

void RenderWorld::BeginPicture() {
    device->statistics = {};
    // A target last handed out in picture 100 goes in picture 401. Somebody who still holds it
    // keeps it alive.
    std::erase_if(
        pool, [](const PooledTarget& pooled) { return Engine::PictureCount() > pooled.lastPicture + poolPatience; });
    // Takes the jobs out first, so one recorded while these are drawn waits for the next picture.
    for (CubemapJob& job : std::exchange(cubemapJobs, {})) Draw(job);
    // Leaves a black screen even if no camera draws, and gives cameras that do not clear a defined
    // start.
    device->Bind(*ScreenTexture());
    device->Clear(Color::Black(), true);
    device->Unbind();
}

void RenderWorld::Render(Camera& camera) {
    camera.onPreCull.RaiseGuarded("before culling");
    // Built after the pre-cull event, so that a handler can still move the camera.
    const Frustum frustum(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    // An event below may render another camera, which then takes a list of its own.
    std::vector<Ref<Renderer>> visible = std::exchange(visibleRenderers, {});
    Cull(camera, &frustum, visible);
    for (const Ref<Renderer>& renderer : visible) {
        // A handler of an earlier renderer may have destroyed this one.
        if (!renderer) continue;
        renderer->seenThisFrame = true;
        renderer->onWillRender.RaiseGuarded("before drawing an object", camera);
    }
    camera.onPreRender.RaiseGuarded("before rendering");
    if (device) {
        DrawList list = std::exchange(drawList, {});
        // Collected after the events, so changes they make to meshes, materials and matrices show
        // in this picture.
        Collect(camera, &frustum, visible, list);
        Draw(camera, list);
        list.Clear();
        drawList = std::move(list);
    }
    onAnyPostRender.RaiseGuarded("after rendering", camera);
    camera.onPostRender.RaiseGuarded("after rendering");
    visibleRenderers = std::move(visible);
}

// Being seen by one camera in the frame is enough. Changes are gathered first and reported in a
// second pass, so the renderer list is not being walked if a report leads to renderers being added
// or removed.
void RenderWorld::ReportVisibility() {
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (Renderer* renderer : renderers) {
        const bool seen = std::exchange(renderer->seenThisFrame, false);
        if (seen != renderer->visible) changes.emplace_back(renderer, seen);
    }
    for (const auto& [renderer, seen] : changes) {
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(seen);
    }
}

void RenderWorld::SortedCameras(std::vector<Ref<Camera>>& sorted) const {
    sorted.assign(cameras.begin(), cameras.end());
    // An insertion sort keeps the order of equals and, unlike a library's stable sort, needs no buffer.
    for (size_t next = 1; next < sorted.size(); ++next) {
        for (size_t place = next; place > 0 && sorted[place]->depth < sorted[place - 1]->depth; --place)
            std::swap(sorted[place], sorted[place - 1]);
    }
}

// A null frustum skips the test against the view, as a cubemap needs what lies in every direction.
// Renderers with `frustumCulled` off pass it regardless of their bounds.
void RenderWorld::Cull(const Camera& camera, const Frustum* frustum, std::vector<Ref<Renderer>>& visible) const {
    visible.clear();
    for (Renderer* renderer : renderers) {
        if (!camera.cullingMask.Contains(renderer->Host().GetLayer()) || !renderer->IsMeantFor(camera)) continue;
        if (renderer->lodGroup && !HasLevel(renderer->lodLevels, renderer->lodGroup->LevelFor(camera))) continue;
        if (frustum && renderer->frustumCulled && !frustum->Touches(renderer->WorldBounds())) continue;
        visible.emplace_back(renderer);
    }
}

void RenderWorld::Collect(const Camera& camera, const Frustum* frustum, const std::vector<Ref<Renderer>>& visible,
                          DrawList& list) {
    const Vec3 eye = camera.Host().Position();
    for (const Ref<Renderer>& renderer : visible) {
        const auto mesh = renderer && !renderer->materials.empty() ? renderer->MeshFor(camera) : nullptr;
        if (!mesh) continue;
        const float distance = glm::distance(eye, renderer->WorldBounds().Center());
        // The index picks both the material and the sub-mesh it covers. An empty material slot
        // leaves its sub-mesh undrawn.
        for (int index = 0; index < std::ssize(renderer->materials); ++index) {
            const auto& material = renderer->materials[index];
            if (material) list.Add({mesh, index, material, renderer->MeshMatrix(), distance, renderer->sortingOrder});
        }
    }
    for (const Submission& submission : submissions) {
        if (!submission.material || !camera.cullingMask.Contains(submission.layer)) continue;
        const Bounds bounds = submission.mesh->LocalBounds().Transformed(submission.matrix);
        if (frustum && !frustum->Touches(bounds)) continue;
        list.Add({submission.mesh, 0, submission.material, submission.matrix, glm::distance(eye, bounds.Center())});
    }
    // The plain skybox cube steps in only while no live sky exists and a global sky cubemap is
    // set. Its mesh and material are loaded on first need.
    if (camera.clearFlags == ClearFlags::Skybox && liveSkies == 0 && Shader::Globals().GetTexture("_SkyboxCubemap")) {
        if (!skyboxMesh) skyboxMesh = Resources::Require<Mesh>("cube");
        if (!skyboxMaterial) skyboxMaterial = Resources::Require<Material>("Skybox");
        list.Add({skyboxMesh, 0, skyboxMaterial});
    }
}

void RenderWorld::Draw(Camera& camera, DrawList& list) {
    const std::shared_ptr<RenderTexture> target = camera.targetTexture ? camera.targetTexture : ScreenTexture();
    // A camera's own stage light replaces the sun, for lighting and shadows alike.
    Light* light = camera.stageLight ? camera.stageLight.Get() : Sun();
    // The view keeps the room of its values from picture to picture; a camera drawn in this one's overlay makes its
    // own.
    GlDevice::View view = std::exchange(cameraView, {});
    MakeView(view, camera.ProjectionMatrix() * camera.WorldToCameraMatrix(), camera.Host().Position(), *target, light);

    const QualitySettings& quality = QualitySettings::Current();
    const bool clearsColor = camera.clearFlags == ClearFlags::Skybox || camera.clearFlags == ClearFlags::SolidColor;
    const bool wantsShadows = camera.allowShadows && quality.shadows != ShadowQuality::Disable && !list.IsEmpty();
    // A light without a shadow area casts none, and an empty list has nothing to receive them. The
    // update comes before the canvas is bound, as it works with the same device.
    if (wantsShadows && light && light->shadowArea != Vec3(0)) {
        UpdateShadows(*light, camera);
        light->shadowMap->Publish(view.values);
    }

    const int screenSamples = camera.allowMsaa ? quality.antiAliasing : 0;
    const int samples = camera.targetTexture ? target->Samples() : screenSamples;
    const bool targetSmooths = camera.targetTexture && device->CanMultisample();
    // Smoothing goes through a separate canvas, which is then copied over the target. It is
    // therefore limited to cameras that clear the colour; for others the copy would wipe out what
    // the target already shows. A target of the camera's own on a multisampling device is drawn to
    // directly.
    const bool smoothAfter = samples > 1 && !targetSmooths && clearsColor && !list.IsEmpty();
    const auto canvas = smoothAfter ? Temporary(target->Width(), target->Height(), 24, samples) : target;
    device->Bind(*canvas);
    device->Clear(clearsColor ? std::optional(camera.backgroundColor) : std::nullopt,
                  camera.clearFlags != ClearFlags::Nothing);
    list.Draw(*device, view);
    if (smoothAfter) {
        // Without multisampling in the device, a filter material smooths the edges during the copy
        // instead.
        if (!edgeFilter && !device->CanMultisample()) edgeFilter = Resources::Require<Material>("SmoothEdges");
        Graphics::Blit(*canvas, target.get(), device->CanMultisample() ? nullptr : edgeFilter.get());
        // Binds the real target again, so that overlays land on it and not on the canvas.
        device->Bind(*target);
    }

    // Points to a local, so it is valid only while the overlay handlers run.
    overlayView = &view;
    onDrawOverlay.RaiseGuarded("drawing an overlay", camera);
    overlayView = nullptr;
    device->Unbind();
    // Nothing, such as the shadow map, is to be held beyond the picture.
    view.values.Clear();
    cameraView = std::move(view);
}

void RenderWorld::UpdateShadows(Light& light, const Camera& camera) {
    if (!light.shadowMap) light.shadowMap = std::make_unique<ShadowMap>();
    // The map is made once a frame for each light. Further cameras in the frame reuse it, with the
    // levels of detail chosen for the first.
    if (std::exchange(light.shadowMap->frame, Time::Frame()) == Time::Frame()) return;

    // Casters are tested against the light's reach rather than the camera's view, since things out
    // of sight can throw shadows into it.
    const Frustum reach(ShadowMap::Projection(light));
    // Kept from picture to picture for their room, and emptied after each use.
    std::vector<ShadowMap::Caster> still = std::exchange(stillCasters, {});
    std::vector<ShadowMap::Caster> moving = std::exchange(movingCasters, {});
    const auto casts = [&](ShadowCasting casting, Layer layer) {
        return casting != ShadowCasting::Off && light.shadowMask.Contains(layer);
    };
    for (Renderer* renderer : renderers) {
        if (!casts(renderer->shadows, renderer->Host().GetLayer())) continue;
        // Still casters are judged by level 0 whatever the distance, so only renderers that belong
        // to level 0 cast a still shadow.
        const bool isStill = renderer->shadows == ShadowCasting::Still;
        // A still shadow must not depend on where the camera is.
        if (renderer->lodGroup && !HasLevel(renderer->lodLevels, isStill ? 0 : renderer->lodGroup->LevelFor(camera)))
            continue;
        if (!reach.Touches(renderer->WorldBounds())) continue;
        if (auto mesh = renderer->MeshFor(camera))
            (isStill ? still : moving).push_back({std::move(mesh), renderer->MeshMatrix()});
    }
    for (const Submission& submission : submissions) {
        if (!casts(submission.shadows, submission.layer)) continue;
        if (!reach.Touches(submission.mesh->LocalBounds().Transformed(submission.matrix))) continue;
        (submission.shadows == ShadowCasting::Still ? still : moving).push_back({submission.mesh, submission.matrix});
    }
    // Enabling and disabling renderers reorders them, which is no reason to draw the still ones again.
    std::ranges::sort(still, {}, [](const ShadowMap::Caster& caster) {
        // Any fixed order would do, as long as the same casters come out in the same sequence each
        // time.
        return std::tuple(caster.mesh->Version(), caster.matrix[3].x, caster.matrix[3].z);
    });
    light.shadowMap->Update(*device, light, still, moving);
    still.clear();
    moving.clear();
    stillCasters = std::move(still);
    movingCasters = std::move(moving);
}

void RenderWorld::RecordCubemap(Camera& camera, const std::shared_ptr<Cubemap>& cubemap, int faceMask,
                                Camera::Filter filter) {
    std::vector<Ref<Renderer>> visible;
    // All directions are collected once, and the faces share the list.
    Cull(camera, nullptr, visible);
    DrawList list;
    Collect(camera, nullptr, visible, list);
    // The list is drawn in a later picture, by which time the materials may have been changed.
    list.FreezeMaterials();
    // The rows of a cubemap's faces run downwards.
    const Mat4 projection = glm::scale(Mat4(1), Vec3(1, -1, 1)) *
                            glm::perspectiveLH_NO(pi / 2, 1.f, camera.nearClipPlane, camera.farClipPlane);
    // Drops a waiting job for the same cubemap if the new one redraws all its faces. A mask of 3
    // is covered by 7, as 3 & ~7 is 0; a mask of 8 is not, and stays.
    std::erase_if(cubemapJobs, [&](const CubemapJob& job) {
        return job.cubemap.lock() == cubemap && (job.faceMask & ~faceMask) == 0;
    });
    cubemapJobs.push_back({cubemap, faceMask, camera.Host().Position(), projection, camera.backgroundColor,
                           std::move(list), std::move(filter)});
}

// Needs a living cubemap, since the job holds it only weakly. Both textures are made once and
// reused for each face.
void RenderWorld::Draw(CubemapJob& job) {
    const auto cubemap = job.cubemap.lock();
    const int side = cubemap->Width();
    RenderTexture picture(side, side, 24);
    RenderTexture filtered(side, side);
    for (int face = 0; face < Cubemap::faceCount; ++face) {
        // A mask of 5 draws faces 0 and 2 and leaves the others as they are.
        if ((job.faceMask >> face & 1) == 0) continue;
        const Mat4 worldToFace = glm::inverse(Compose(job.position, FaceRotation(face), Vec3(1)));
        GlDevice::View view;
        MakeView(view, job.projection * worldToFace, job.position, picture, Sun());
        // The projection mirrors y, which reverses the winding of triangles; the view has to carry
        // that. Must follow `MakeView`, which resets it.
        view.flipped = true;
        device->Bind(picture);
        device->Clear(job.background, true);
        job.list.Draw(*device, view);
        device->Unbind();
        if (job.filter) job.filter(picture, filtered);
        device->Copy(job.filter ? filtered : picture, *cubemap, face);
    }
}

// The last entry in the list wins; without one, views get a black sun colour.
Light* RenderWorld::Sun() const {
    return suns.empty() ? nullptr : suns.back().Get();
}

}  // namespace engine
