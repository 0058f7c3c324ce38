/*
 * Draws the connection between two traits of the skill tree. SkillTreeLine::Setup finds the points
 * on the node edges, Breaks adds the corners between them, and PolyLine turns the result into one
 * quad per segment. The line is then bound to the first trait, whose ownership sets its colour.
 */
#include "screens/weapons/SkillTreeLine.h"

#include "screens/weapons/TreeNode.h"

namespace vantel {
namespace {

Vec2 CenterOf(const WeaponTraitState& trait) {
    return {trait.TreePositionX(), trait.TreePositionY()};
}

// Side runs from 0 to 1 with 0.5 as the centre: a 100 by 80 node at (200, 50) with side (1, 0.5)
// gives (250, 50).
Vec2 AttachPoint(const WeaponTraitState& trait, Vec2 side) {
    return CenterOf(trait) + TreeNode::SizeFor(trait) * (side - 0.5f);
}

}  // namespace

void PolyLine::OnPopulateMesh(CanvasMesh& target) {
    for (size_t i = 1; i < points.size(); ++i) {
        // Two equal points have no direction, and normalizing a zero vector would give invalid
        // coordinates.
        if (points[i] == points[i - 1]) continue;
        // Also lengthens the segment at both ends, which fills the outer corner of a right-angle
        // turn. From (0, 0) to (10, 0) with thickness 2, the quad spans (-1, -1) to (11, 1).
        const Vec2 along = glm::normalize(points[i] - points[i - 1]) * (thickness / 2);
        const Vec2 left(-along.y, along.x);
        const Vec2 start = points[i - 1] - along;
        const Vec2 end = points[i] + along;

        // Taken before the corners are added, because the mesh may already hold vertices of
        // earlier segments.
        const auto first = static_cast<uint32_t>(target.vertices.size());
        for (const Vec2& corner : {start - left, start + left, end + left, end - left}) {
            target.vertices.push_back({.position = corner, .color = color});
        }
        target.AddTriangle(first, first + 1, first + 2);
        target.AddTriangle(first, first + 2, first + 3);
    }
}

Rect PolyLine::DrawnRect() const {
    if (points.empty()) return Graphic::DrawnRect();
    Rect around{points.front(), points.front()};
    for (const Vec2& point : points) around = {glm::min(around.min, point), glm::max(around.max, point)};
    return {around.min - thickness / 2, around.max + thickness / 2};
}

std::vector<Vec2> SkillTreeLine::Breaks(Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide) {
    // Points level on one axis are joined by a straight line without corners.
    if (Approximately(from.x, to.x) || Approximately(from.y, to.y)) return {};
    const bool leavesRight = Approximately(fromSide.x, 1);
    const bool leavesTop = Approximately(fromSide.y, 1);
    const bool leavesBottom = Approximately(fromSide.y, 0);
    const bool entersLeft = Approximately(toSide.x, 0);
    const bool entersTop = Approximately(toSide.y, 1);
    const bool entersBottom = Approximately(toSide.y, 0);
    const Vec2 middle = from + (to - from) / 2.0f;

    // From (0, 0) on the right to (100, 60) on the left, the line turns at (50, 0) and (50, 60).
    // Entering at the top or bottom instead takes the single corner (100, 0).
    if (leavesRight && entersLeft) return {{middle.x, from.y}, {middle.x, to.y}};
    if (leavesRight && (entersTop || entersBottom)) return {{to.x, from.y}};
    if ((leavesTop || leavesBottom) && entersLeft) return {{from.x, to.y}};
    if ((leavesTop && entersBottom) || (leavesBottom && entersTop)) return {{from.x, middle.y}, {to.x, middle.y}};
    return {};
}

void SkillTreeLine::Setup(const DependencyInfo& dependency) {
    const std::shared_ptr<WeaponTraitState> from(dependency.from);
    const std::shared_ptr<WeaponTraitState> to(dependency.to);
    const Vec2 start = AttachPoint(*from, dependency.fromPosition);
    const Vec2 end = AttachPoint(*to, dependency.toPosition);

    std::vector<Vec2> points = Breaks(start, dependency.fromPosition, end, dependency.toPosition);
    points.insert(points.begin(), {CenterOf(*from), start});
    points.insert(points.end(), {end, CenterOf(*to)});
    lineRendererList->SetPoints(std::move(points));
    // Binds the trait that the line leaves, so owning that one, not the target, lights it.
    Setup(from);
}

void SkillTreeLine::OnModelChanged() {
    lineRendererList->SetColor(model->IsOwned() ? unlockColor : lockColor);
    // Moves lit lines behind their siblings in order, so that locked lines do not cover them where
    // they cross.
    if (model->IsOwned()) Host().SetAsLastSibling();
}

}  // namespace vantel
