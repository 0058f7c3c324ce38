/*
 * Builds animal trails from cubic curves and answers where a given distance along them lies. Every
 * third control point is an anchor shared by two neighbouring curves, and the two between are
 * handles. The first request for a length samples each curve into a table of world positions, and
 * later lookups by distance interpolate in those tables instead of solving the curve.
 */
#include "hunt/paths/Path.h"

#include "core/util/BezierHelper.h"
#include "engine/assets/Values.h"
#include "hunt/paths/Ground.h"

namespace vantel {
namespace {

/// The first entry that is not below `distance`, or else the last.
int IndexAt(std::span<const float> distances, float distance) {
    const auto index = std::ranges::lower_bound(distances, distance) - distances.begin();
    return static_cast<int>(std::min(index, std::ssize(distances) - 1));
}

/// "x z", then any of "spawn" and a stop setting.
PathPoint ParseAnchor(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 2) throw std::invalid_argument("an anchor needs its x and z");
    PathPoint anchor{.position = {ParseFloat(words[0]), 0, ParseFloat(words[1])}};
    for (const std::string_view word : std::span(words).subspan(2)) {
        if (word == "spawn") {
            anchor.isSpawnPoint = true;
        } else {
            anchor.stopSettings = ValueSource(DataNode(), word).As<EPathStopSettings>();
        }
    }
    return anchor;
}

/// Puts handles between the anchors so that the trail has no corners.
std::vector<PathPoint> SmoothThrough(const std::vector<PathPoint>& anchors) {
    // An inner anchor's heading runs from the anchor before it to the one after it, and the
    // handles on both sides lie along it, so the curves meet without a bend. The first and last
    // anchors use their only neighbour.
    const auto heading = [&](size_t index) {
        return Normalized(anchors[std::min(index + 1, anchors.size() - 1)].position -
                          anchors[index > 0 ? index - 1 : 0].position);
    };
    // Three anchors become 7 points. A single anchor stays one point, which Validate rejects.
    std::vector<PathPoint> points{anchors.front()};
    for (size_t index = 1; index < anchors.size(); ++index) {
        const Vec3 from = anchors[index - 1].position;
        const Vec3 to = anchors[index].position;
        const float reach = glm::distance(from, to) / 3;
        points.push_back({.position = from + heading(index - 1) * reach});
        points.push_back({.position = to - heading(index) * reach});
        points.push_back(anchors[index]);
    }
    return points;
}

}  // namespace

SampledCurve::SampledCurve(const Path& path, int curve) {
    // Samples are even in t, not in distance, which is why the running distance is stored with
    // each. Dividing by sampleCount - 1 makes the last t exactly 1, so the table includes the
    // curve's end.
    for (int index = 0; index < sampleCount; ++index) {
        const float t = static_cast<float>(index) / (sampleCount - 1);
        positions[index] = path.GetPositionOnCurve(curve, t);
        directions[index] = Normalized(path.GetVelocityOnCurve(curve, t));
        if (index > 0) distances[index] = distances[index - 1] + glm::distance(positions[index], positions[index - 1]);
    }
}

PathSample SampledCurve::GetPositionAndDirectionAtDistance(float distance) const {
    const int next = IndexAt(distances, distance);
    if (next == 0 || distance >= distances[next]) return {positions[next], directions[next]};
    // Here the distance lies strictly between two entries, so the share never divides by zero: 2.1
    // between 2.0 and 2.5 gives 0.2.
    const float share = InverseLerp(distances[next - 1], distances[next], distance);
    return {Lerp(positions[next - 1], positions[next], share),
            Normalized(Slerp(directions[next - 1], directions[next], share))};
}

Path::Path() : points{{{1, 0, 0}, true}, {{2, 0, 0}}, {{3, 0, 0}}, {{4, 0, 0}}} {}

bool Path::ReadAttribute(std::string_view name, const ValueSource& value) {
    if (name != "anchors") return false;
    std::vector<PathPoint> anchors;
    for (const std::string_view text : Split(value.Text(), ',')) anchors.push_back(ParseAnchor(text));
    points = SmoothThrough(anchors);
    return true;
}

void Path::Validate() {
    if (points.size() < 4 || points.size() % 3 != 1) throw std::invalid_argument("a path needs 4, 7, 10, ... points");
}

// Returns a copy that knows its path and index; the stored points are not given either. An index
// out of range throws.
PathPoint Path::GetControlPoint(int index) {
    PathPoint point = points.at(index);
    point.path = this;
    point.controlIndex = index;
    return point;
}

std::vector<PathPoint> Path::GetSpawnPoints() {
    std::vector<PathPoint> found;
    // There is one more anchor than there are curves, hence the <=.
    for (int number = 0; number <= PointsCount(); ++number) {
        if (const PathPoint anchor = Anchor(number); anchor.isSpawnPoint) found.push_back(anchor);
    }
    return found;
}

Path& Path::Measured() {
    if (recalculateDistances) BuildDistances();
    return *this;
}

void Path::BuildDistances() {
    distances.clear();
    relativeDistances.clear();
    sampledCurves.clear();
    // Curves of 4, 5 and 6 metres give distances of 4, 9 and 15. The sampling must not go through
    // the measuring accessors: the flag is cleared only at the end, so that would start the
    // measuring again without end.
    for (int curve = 0; curve < PointsCount(); ++curve) {
        relativeDistances.push_back(sampledCurves.emplace_back(*this, curve).Length());
        distances.push_back((curve > 0 ? distances.back() : 0) + relativeDistances.back());
    }
    recalculateDistances = false;
}

std::array<Vec3, 4> Path::ControlsOf(int curve) const {
    const int first = 3 * Clamp(curve, 0, PointsCount() - 1);
    return {points.at(first).position, points.at(first + 1).position, points.at(first + 2).position,
            points.at(first + 3).position};
}

Vec3 Path::GetPositionOnCurve(int curve, float t) const {
    const auto [a, b, c, d] = ControlsOf(curve);
    return Host().TransformPoint(BezierHelper::GetPoint(a, b, c, d, t));
}

Vec3 Path::GetVelocityOnCurve(int curve, float t) const {
    const auto [a, b, c, d] = ControlsOf(curve);
    // A velocity is a direction with a length, so the path's own position must not be added to it
    // as it is for a point.
    return TransformVector(Host().LocalToWorld(), BezierHelper::GetFirstDerivative(a, b, c, d, t));
}

Vec3 Path::GetPositionOnCurveRaycasted(int curve, float t, float offset) const {
    const Vec3 point = GetPositionOnCurve(curve, t);
    return isGrounded ? Ground::At(point, offset) : point;
}

PathSample Path::GetPositionAndDirectionOnCurve(int curve, float distance) {
    return SampledCurves().at(curve).GetPositionAndDirectionAtDistance(distance);
}

PathSample Path::GetPositionAndDirectionAtDistance(float distance) {
    const int curve = FindCurveAtDistance(distance);
    // FindCurveAtDistance has measured the path, so distances is filled here. With ends at 4, 9
    // and 15, a distance of 11 is 2 metres into curve 2.
    return GetPositionAndDirectionOnCurve(curve, distance - (curve > 0 ? distances.at(curve - 1) : 0));
}

int Path::FindCurveAtDistance(float distance) {
    return IndexAt(Distances(), distance);
}

}  // namespace vantel
