/*
 * Renders the scene from below the water into a texture and gives the water's shaders that texture
 * with the matrix it was taken with. WaterReflection creates its own camera, follows the current
 * viewer and publishes through the shader globals. WaterReflector uses a camera it is given,
 * follows the hunt camera and writes to the water's material after a location has loaded. In both,
 * the camera is placed just before culling, so the picture matches the viewer's pose in that
 * frame.
 */
#include "locations/reflections/Water.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/system/Screen.h"
#include "locations/HuntView.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"

namespace vantel {
namespace {

const Vec3 positionScaler(1, -1, 1);
const Vec3 rotationScaler(-1, 1, 1);

glm::ivec2 ScaledSize(float factor) {
    // A tiny factor still leaves one pixel in each direction, so the target is never empty.
    return glm::max(glm::ivec2(Screen::Size() * factor), 1);
}

std::shared_ptr<RenderTexture> ScaledTarget(float factor) {
    return std::make_shared<RenderTexture>(ScaledSize(factor).x, ScaledSize(factor).y, 24);
}

void Mirror(Camera& reflection, const Camera& viewer, const Location& location) {
    // The offset is taken off before the height is flipped: with an offset of 2, a viewer at
    // height 5 puts the reflection at -3. Pitch changes its sign, so looking down by 10 degrees
    // becomes looking up by 10.
    reflection.Host().SetPosition((viewer.Host().Position() - Vec3(0, location.waterPlaneOffset, 0)) * positionScaler);
    reflection.Host().SetEuler(viewer.Host().Euler() * rotationScaler);
}

void PublishMatrix(ShaderValues& values, const Camera& reflection) {
    values.SetMatrix("reflectMatrix", reflection.ProjectionMatrix() * reflection.WorldToCameraMatrix());
}

}  // namespace

void WaterReflection::SetupParameters() {
    reflectCamera->fieldOfView = camera->fieldOfView;
    reflectCamera->nearClipPlane = camera->nearClipPlane;
    reflectCamera->farClipPlane = camera->farClipPlane;
    reflectCamera->cullingMask = LayerMask::Of("Reflected");
    reflectCamera->clearFlags = ClearFlags::SolidColor;
    reflectCamera->backgroundColor = clearColor;
    reflectCamera->depth = -50;
    reflectCamera->allowMsaa = false;
    reflectCamera->allowShadows = false;

    location = Location::Around(*this);
    if (!location) return;
    water = location->waterRenderer;
    Shader::Globals().SetTexture("_ReflectionMap", reflectCamera->targetTexture);
}

void WaterReflection::OnCreate() {
    camera = GetComponent<Camera>();
    // Not below this camera, which is switched off while a cut scene shows the location.
    const Ref<Location> around = Location::Around(*this);
    reflectCamera = SceneObject::Create("ReflectCamera", around ? &around->Host() : &Host())->AddComponent<Camera>();
    // Must precede SetupParameters, which publishes this target as the global texture.
    reflectCamera->targetTexture = ScaledTarget(textureDownscaleFactor);
    SetupParameters();
    reflectCamera->onPreCull.Add(this, &WaterReflection::FollowViewer);
    // Also while another camera shows the hunt, the matrix must be the one that the picture was taken with.
    reflectCamera->onPreRender.Add(this, [this] {
        if (water && location) PublishMatrix(Shader::Globals(), *reflectCamera);
    });
}

const Camera& WaterReflection::Viewer() const {
    // The own camera counts as long as it is active. Otherwise the first active camera that draws
    // to the screen and sees the water's layer takes over; the test for a target texture also
    // rules out the reflection camera itself.
    if (camera->IsActiveAndEnabled() || !water) return *camera;
    for (const Ref<Camera>& other : Camera::All()) {
        if (other->IsActiveAndEnabled() && !other->targetTexture &&
            other->cullingMask.Contains(water->Host().GetLayer()))
            return *other;
    }
    return *camera;
}

void WaterReflection::FollowViewer() {
    if (!location) return;
    // After a change of screen size or factor the target is replaced, and the global has to be set
    // again or the shaders would keep reading the old texture.
    if (reflectCamera->PixelSize() != Vec2(ScaledSize(textureDownscaleFactor))) {
        reflectCamera->targetTexture = ScaledTarget(textureDownscaleFactor);
        Shader::Globals().SetTexture("_ReflectionMap", reflectCamera->targetTexture);
    }
    const Camera& viewer = Viewer();
    // Zooming in does not narrow the reflection: with a lobby view of 50 degrees, a viewer at 20
    // still gets 50.
    reflectCamera->fieldOfView = std::max(viewer.fieldOfView, location->lobbyFov);
    Mirror(*reflectCamera, viewer, *location);
}

void WaterReflection::OnDestroy() {
    if (!reflectCamera) return;
    ShaderValues& globals = Shader::Globals();
    // Another instance may have published its own texture since, and that one has to stay.
    if (globals.GetTexture("_ReflectionMap") == reflectCamera->targetTexture) globals.Remove("_ReflectionMap");
    // The reflection camera can hang below the location instead of this object, so it would not go
    // away by itself.
    reflectCamera->Host().DestroyNow();
}

void WaterReflector::OnCreate() {
    camera->targetTexture = ScaledTarget(textureDownscaleFactor);
    camera->SetEnabled(true);
    camera->onPreCull.Add(this, &WaterReflector::OnPreCull);
    Manager::m.locationManager->onLocationLoaded.Add(this, &WaterReflector::OnLocationLoaded);
}

void WaterReflector::OnLocationLoaded() {
    location = Manager::m.locationManager->CurrentLocation();
    water = location->waterRenderer;
    // Each loaded location brings its own water, so the same target is handed over again.
    if (water) water->SharedMaterial()->SetTexture("_ReflectionMap", camera->targetTexture);
}

void WaterReflector::OnPreCull() {
    const Ref<Camera> viewer = HuntView::Get().camera;
    if (!water || !location || !viewer) return;
    Mirror(*camera, *viewer, *location);
    PublishMatrix(*water->SharedMaterial(), *camera);
}

}  // namespace vantel
