#include "locations/atmosphere/FogAdjuster.h"

#include "engine/render/RenderSettings.h"

namespace vantel {
namespace {

void SetFog(Color color, float start, float end) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = color;
    settings.fogStartDistance = start;
    settings.fogEndDistance = end;
}

}  // namespace

void FogAdjuster::OnCreate() {
    HuntView::Get().onCameraStateChanged.Add(this, &FogAdjuster::OnCameraStateChanged);
    // The intro shows the place through a camera of its own, before this one has had a frame.
    OnLateFrame();
}

void FogAdjuster::OnCameraStateChanged(ECameraState state) {
    inSummary = state == ECameraState::SUMMARY;
    RenderSettings::Current().fog = !inSummary || summaryFogEnabled;
    if (inSummary) SetFog(color, start, end);
}

void FogAdjuster::OnLateFrame() {
    if (inSummary || !pointsContainer || fogAdjustPoints.empty()) return;
    pointsContainer->SetRotation(FromEuler(0, 0, 0));
    pointsContainer->SetLocalPosition(Vec3(0));

    // Measured on the ground, or looking up or down would swing the fog from one side's key to the other's.
    float yaw = SignedAngle(axis::forward, ProjectOnPlane(Host().Forward(), axis::up), axis::up);
    size_t current = fogAdjustPoints.size() - 1;
    for (size_t index = 0; index < fogAdjustPoints.size(); ++index) {
        if (fogAdjustPoints[index]->angle <= yaw) current = index;
    }
    const size_t next = (current + 1) % fogAdjustPoints.size();
    const FogAdjustPoint& from = *fogAdjustPoints[current];
    const FogAdjustPoint& to = *fogAdjustPoints[next];
    if (next == 0 && yaw < from.angle) yaw += 360;

    const float t = InverseLerp(from.angle, next == 0 ? to.angle + 360 : to.angle, yaw);
    SetFog(Lerp(from.color, to.color, t), Lerp(from.start, to.start, t), Lerp(from.end, to.end, t));
}

}  // namespace vantel
