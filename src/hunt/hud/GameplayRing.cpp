/*
 * Turns one value from 0 to 1 into the ring material's settings. Every change of look ends in
 * SetValue, which reads config and remembers the distance it drew for CurrentRadius. Setup has to
 * come first, since it gives the ring its own material and its look.
 */
#include "hunt/hud/GameplayRing.h"

#include "engine/render/Material.h"

namespace vantel {

void GameplayRing::Setup(GameplayRingConfig look) {
    // SetValue writes into the material, so without a copy, rings that share one would all change
    // together.
    ring->SetMaterial(ring->GetMaterial()->Clone());
    config = std::move(look);
    SetValue(0);
}

void GameplayRing::SetValue(float newValue) {
    value = Clamp01(newValue);
    const float width = config.WidthAt(value);
    // Keeps the outline inside the image: with width 0.05 and outline 0.01, a distance of 0.5
    // becomes 0.44.
    lastDistance = std::min(config.DistanceAt(value), 0.5f - width - config.outlineSegmentWidth);

    Material& material = *ring->GetMaterial();
    material.SetFloat("_DistanceMin", lastDistance - width);
    material.SetFloat("_DistanceMax", lastDistance + width);
    material.SetFloat("_SegmentSize", config.SizeAt(value));
    material.SetFloat("_SegmentCount", static_cast<float>(config.segmentCount));
    material.SetFloat("_OutlineWidth", config.outlineSegmentWidth);
    material.SetFloat("_OutlineLength", config.outlineSegmentLength);
    material.SetFloat("_FadeOutPower", config.fadeOutPower);
    material.SetColor("_OutlineColor", config.outlineColor);
    ring->SetColor(config.segmentColors.Evaluate(value));
}

void GameplayRing::FixDistance(float distance) {
    // Both ends become equal, so the configured range is lost until the next Setup.
    config.segmentDistanceMinMax = Vec2(distance);
    Refresh();
}

void GameplayRing::FixSize(float size) {
    config.segmentSizeMinMax = Vec2(size);
    Refresh();
}

GameplayRingConfig GameplayRing::GetSnapshotConfig() const {
    GameplayRingConfig snapshot = config;
    snapshot.segmentSizeMinMax = Vec2(config.SizeAt(value));
    snapshot.segmentWidthMinMax = Vec2(config.WidthAt(value));
    snapshot.segmentDistanceMinMax = Vec2(config.DistanceAt(value));
    snapshot.segmentColors = Gradient({{0, config.segmentColors.Evaluate(value)}});
    return snapshot;
}

}  // namespace vantel
