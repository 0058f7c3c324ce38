/*
 * Derives a camera's matrices from its fields and its object's pose, and converts points between
 * world, viewport and screen with them. The matrices are computed anew at each call, so a changed
 * field counts at once. The screen methods only scale by `PixelSize` and leave the rest to the
 * viewport ones. Enabled cameras stand in a list in `RenderWorld`, which the static lookups read.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderWorld.h"
#include "engine/system/Screen.h"

namespace engine {

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    RenderWorld::Get().SortedCameras(cameras);
    return cameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : RenderWorld::Get().cameras) {
        if (camera->Host().Tag() == "MainCamera") return camera;
    }
    return {};
}

Ref<Camera> Camera::Current() {
    return RenderWorld::Get().currentCamera;
}

Event<Camera&>& Camera::OnDrawOverlay() {
    return RenderWorld::Get().onDrawOverlay;
}

Event<Camera&>& Camera::OnAnyPostRender() {
    return RenderWorld::Get().onAnyPostRender;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToCameraMatrix() const {
    // A point is first moved, then turned: for an unturned camera at (0, 0, -10), the world's
    // origin lies at (0, 0, 10).
    return glm::translate(glm::mat4_cast(glm::inverse(Host().Rotation())), -Host().Position());
}

Mat4 Camera::ProjectionMatrix(float verticalFieldOfView) const {
    // Applied after the projection, where the picture is 2 units wide and high, so a shift of 0.25
    // in x moves the picture's content left by a quarter of its width.
    const Mat4 shift = glm::translate(Mat4(1), Vec3(lensShift * -2.f, 0));
    if (orthographic) {
        const float halfWidth = orthographicSize * Aspect();
        return shift *
               glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    // The clamp keeps the tangent of the half angle above zero and finite.
    return shift * glm::perspectiveLH_NO(Clamp(verticalFieldOfView, 0.01f, 179) * degToRad, Aspect(), nearClipPlane,
                                         farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = TransformPoint(WorldToCameraMatrix(), world);
    const Vec4 clip = ProjectionMatrix() * Vec4(local, 1);
    // In perspective, w is the distance ahead, so a point level with the camera has no place in
    // the picture.
    if (clip.w == 0) return Vec3(0);
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Mat4 projection = ProjectionMatrix();
    // Undoes the projection, lens shift included. With a field of view of 90, aspect 1 and no
    // shift, (1, 0.5) at z = 10 has slope (1, 0) and lies at (10, 0, 10) in camera space. For an
    // orthographic camera the slope is already the offset, whatever z is.
    const Vec2 slope = (Vec2(viewport) + lensShift - 0.5f) * 2.f / Vec2(projection[0][0], projection[1][1]);
    return Host().Position() + Host().Rotation() * Vec3(orthographic ? slope : slope * viewport.z, viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The second point lies far off, so that the camera's distance from the origin costs the direction no precision.
    constexpr float reach = 1000;
    // Orthographic rays therefore differ in origin but run parallel.
    const Vec3 origin = ViewportToWorldPoint({viewport, nearClipPlane});
    return {origin, Normalized(ViewportToWorldPoint({viewport, nearClipPlane + reach}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

void Camera::RenderToCubemap(const std::shared_ptr<Cubemap>& cubemap, int faceMask, Filter filter) {
    RenderWorld::Get().RecordCubemap(*this, cubemap, faceMask, std::move(filter));
}

void Camera::OnEnable() {
    RenderWorld::Get().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderWorld::Get().cameras, Ref(this));
}

}  // namespace engine
