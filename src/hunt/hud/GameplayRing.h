#pragma once

#include "core/Vantel.h"
#include "engine/canvas/Image.h"
#include "engine/math/Curve.h"

namespace vantel {

/// How a ring looks from value 0 to value 1. Lengths are in widths of its image, whose edge is at 0.5.
struct GameplayRingConfig {
    float DistanceAt(float value) const { return Lerp(segmentDistanceMinMax.x, segmentDistanceMinMax.y, value); }
    float SizeAt(float value) const { return Lerp(segmentSizeMinMax.x, segmentSizeMinMax.y, value); }
    float WidthAt(float value) const { return Lerp(segmentWidthMinMax.x, segmentWidthMinMax.y, value); }

    int segmentCount = 1;
    Vec2 segmentDistanceMinMax{0};
    /// The share of its arc that a segment covers.
    Vec2 segmentSizeMinMax{1};
    /// To either side of the distance.
    Vec2 segmentWidthMinMax{0};
    float outlineSegmentWidth = 0;
    float outlineSegmentLength = 0;
    Color outlineColor = Color::Black();
    /// Above 0, the ring fades towards its inner edge.
    float fadeOutPower = 0;
    Gradient segmentColors;

    VANTEL_RECORD(GameplayRingConfig, segmentCount, segmentDistanceMinMax, segmentSizeMinMax, segmentWidthMinMax,
                  outlineSegmentWidth, outlineSegmentLength, outlineColor, fadeOutPower, segmentColors);
};

/// Draws an image with the material "Canvas/Ring" as a ring, from one value.
class GameplayRing {
public:
    /// Starts at value 0.
    void Setup(GameplayRingConfig look);

    float Value() const { return value; }
    void SetValue(float newValue);
    /// Draws a changed `config`.
    void Refresh() { SetValue(value); }
    /// Gives every value that distance, or that size, and draws it.
    void FixDistance(float distance);
    void FixSize(float size);
    void SetActive(bool active) const { ring->Host().SetActive(active); }

    /// In canvas units, as last drawn.
    float CurrentRadius() const { return std::abs(lastDistance * Width() * ring->Host().LocalScale().x); }
    float Width() const { return ring->Rectangle().Width(); }
    /// The present look, at every value.
    GameplayRingConfig GetSnapshotConfig() const;

    Ref<Image> ring;
    GameplayRingConfig config;

private:
    float value = 0;
    float lastDistance = 0;

    VANTEL_RECORD(GameplayRing, ring);
};

}  // namespace vantel
