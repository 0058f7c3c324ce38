#pragma once

#include <array>
#include <vector>

#include "hunt/paths/PathPoint.h"

namespace vantel {

/// A place on a path and the way the path runs there, in the world.
struct PathSample {
    Vec3 position{0};
    Vec3 direction{0, 0, 1};
};

/// One curve of a path as a table, for finding places by distance.
struct SampledCurve {
    static constexpr int sampleCount = 32;

    SampledCurve(const Path& path, int curve);

    float Length() const { return distances.back(); }
    /// Clamped to the curve's ends.
    PathSample GetPositionAndDirectionAtDistance(float distance) const;

    std::array<float, sampleCount> distances{};
    std::array<Vec3, sampleCount> positions{};
    std::array<Vec3, sampleCount> directions{};
};

/// A trail for animals: a chain of cubic Bezier curves. It is measured at first use and must not move afterwards.
/// A scene gives either all `points`, or only the `anchors`, through which a smooth trail is then laid.
class Path : public Component {
public:
    Path();

    /// The number of curves, which is also that of the last anchor.
    int PointsCount() const { return (ControlPointsCount() - 1) / 3; }
    int ControlPointsCount() const { return static_cast<int>(points.size()); }
    PathPoint GetControlPoint(int index);
    PathPoint Anchor(int number) { return GetControlPoint(3 * number); }
    std::vector<PathPoint> GetSpawnPoints();

    /// The length up to the end of each curve, and of each curve alone.
    const std::vector<float>& Distances() { return Measured().distances; }
    const std::vector<float>& RelativeDistances() { return Measured().relativeDistances; }
    const std::vector<SampledCurve>& SampledCurves() { return Measured().sampledCurves; }
    void BuildDistances();

    /// `curve` and `t` are clamped.
    Vec3 GetPositionOnCurve(int curve, float t) const;
    Vec3 GetVelocityOnCurve(int curve, float t) const;
    Vec3 GetPositionOnCurveRaycasted(int curve, float t, float offset) const;
    PathSample GetPositionAndDirectionOnCurve(int curve, float distance);
    PathSample GetPositionAndDirectionAtDistance(float distance);
    int FindCurveAtDistance(float distance);

    EAnimalSize supportedAnimalSizes = static_cast<EAnimalSize>(7);
    float pathOffset = 0;
    /// Animals keep to the terrain's height.
    bool isGrounded = true;

private:
    bool ReadAttribute(std::string_view name, const ValueSource& value) override;
    void Validate() override;

    Path& Measured();
    std::array<Vec3, 4> ControlsOf(int curve) const;

    std::vector<PathPoint> points;

    bool recalculateDistances = true;
    std::vector<float> distances;
    std::vector<float> relativeDistances;
    std::vector<SampledCurve> sampledCurves;

    VANTEL_FIELDS(Path, Component, points, supportedAnimalSizes, pathOffset, isGrounded);
};

}  // namespace vantel
