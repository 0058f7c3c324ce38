#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Cubemap;
class RenderTexture;
class StageLight;

/// What a camera does to its target first. `Skybox` is `SolidColor` with the global "_SkyboxCubemap" behind the scene
/// whenever no live `Sky` is there.
enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
VANTEL_ENUM(ClearFlags, Skybox, SolidColor, Depth, Nothing);

/// Shows the scene along its object's +z. Every enabled camera culls and raises its events in every frame, also in
/// those that draw no picture.
class Camera : public Component {
public:
    /// Turns a rendered picture into the final one.
    using Filter = std::function<void(RenderTexture& source, RenderTexture& destination)>;

    /// The enabled cameras, lowest `depth` first.
    static std::vector<Ref<Camera>> All();
    /// The first enabled camera with the tag "MainCamera".
    static Ref<Camera> Main();
    /// The camera that is rendering at this moment.
    static Ref<Camera> Current();

    /// Raised for each camera after its scene, in drawn frames only: the place for `Graphics::DrawNow`.
    static Event<Camera&>& OnDrawOverlay();
    /// Raised for each camera just before its own `onPostRender`.
    static Event<Camera&>& OnAnyPostRender();

    /// The size of the target, or of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    /// Camera space has x to the right, y up and z ahead; the object's scale plays no part.
    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(fieldOfView); }
    /// This camera's projection, had it another vertical field of view.
    Mat4 ProjectionMatrix(float verticalFieldOfView) const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1), the screen likewise in pixels. z is the distance
    // ahead of the camera, and negative behind it.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Records the scene around the camera as it is now. The faces (bit 0 is +x) are drawn before the next picture.
    void RenderToCubemap(const std::shared_ptr<Cubemap>& cubemap, int faceMask, Filter filter = {});

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Moves the view without turning it, in widths and heights of the picture.
    Vec2 lensShift{0};
    /// Cameras with a higher depth are drawn over those with a lower one.
    float depth = 0;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color::Black();
    LayerMask cullingMask = LayerMask::All();
    /// Whether the quality settings' anti-aliasing applies when this camera clears the screen.
    bool allowMsaa = true;
    bool allowShadows = true;
    /// Lights this camera's picture in place of the world's sun, ambient light and fog.
    Ref<StageLight> stageLight;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The last moment to change the view or the target.
    Event<> onPreCull;
    Event<> onPreRender;
    /// The picture is in the target now.
    Event<> onPostRender;

private:
    void OnEnable() override;
    void OnDisable() override;

    VANTEL_FIELDS(Camera, Component, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize,
                  lensShift, depth, clearFlags, backgroundColor, cullingMask, allowMsaa, allowShadows, stageLight);
};

}  // namespace engine
