/*
 * Sizes and places children in equal cells, in two passes that must run in order. The horizontal
 * pass reports a width and gives the children their size; the vertical pass, when the width is
 * settled, counts the lines, reports the height and sets the places on both axes. The counts come
 * from the constraint or, without one, from what fits into the rectangle.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include <limits>

namespace engine {

namespace {

constexpr float fitTolerance = 0.001f;  // units

// Seven cells at three per line need 2 + 1 lines. Rounding up by adding `perLine - 1` first could
// overflow, as `perLine` may be the largest int.
int LinesFor(int cells, int perLine) {
    return cells / perLine + (cells % perLine != 0 ? 1 : 0);
}

}  // namespace

glm::ivec2 GridLayoutGroup::CellCounts() const {
    const int count = static_cast<int>(RectChildren().size());
    if (constraint == Constraint::FixedColumnCount) return {ConstraintCount(), LinesFor(count, ConstraintCount())};
    if (constraint == Constraint::FixedRowCount) return {LinesFor(count, ConstraintCount()), ConstraintCount()};
    const auto fitting = [&](RectAxis axis) {
        const float step = cellSize[axis] + spacing[axis];
        if (step <= 0) return std::numeric_limits<int>::max();
        // One spacing is added because n cells have n - 1 gaps: a width of 320 with cells of 100
        // and gaps of 10 holds 330 / 110 = 3. The tolerance keeps a rounding error from losing a
        // cell.
        return std::max(
            1, FloorToInt((Rectangle().Size()[axis] - padding.Total()[axis] + spacing[axis] + fitTolerance) / step));
    };
    return {fitting(Horizontal), fitting(Vertical)};
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const bool flexible = constraint == Constraint::Flexible;
    const int fewest = flexible ? 1 : CellCounts().x;
    // The width is not known yet, so a flexible grid asks for a roughly square shape: 7 children
    // prefer 3 columns, and 1 is the least.
    const int preferred = flexible ? CeilToInt(std::sqrt(RectChildren().size())) : fewest;
    const auto width = [&](int columns) { return padding.Total().x + SpaceOf({columns, 0}).x; };
    SetLayoutInput(Horizontal, {width(fewest), width(preferred), 0});
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const glm::ivec2 counts = CellCounts();
    const int rows =
        constraint == Constraint::Flexible ? LinesFor(static_cast<int>(RectChildren().size()), counts.x) : counts.y;
    const float height = padding.Total().y + SpaceOf({0, rows}).y;
    SetLayoutInput(Vertical, {height, height, 0});
}

void GridLayoutGroup::SetCellsAlongAxis(RectAxis axis) {
    const int count = static_cast<int>(RectChildren().size());
    if (count == 0) return;
    if (axis == Horizontal) {
        // The places may depend on the height, which is not settled yet.
        for (RectTransform* child : RectChildren()) {
            child->SetAnchors({0, 1}, {0, 1});
            child->DriveSize(Horizontal, cellSize.x);
            child->DriveSize(Vertical, cellSize.y);
        }
        return;
    }

    const RectAxis along = startAxis == Axis::Horizontal ? Horizontal : Vertical;
    const RectAxis across = along == Horizontal ? Vertical : Horizontal;
    const glm::ivec2 counts = CellCounts();
    const int perLine = counts[along];
    glm::ivec2 used;
    used[along] = Clamp(perLine, 1, count);
    // The part of the grid that is really filled, which is what gets aligned. Without the clamps,
    // an unlimited count would make it endlessly wide.
    used[across] = Clamp(counts[across], 1, LinesFor(count, perLine));

    const Vec2 step = cellSize + spacing;
    const Vec2 start(GetStartOffset(Horizontal, SpaceOf(used).x), GetStartOffset(Vertical, SpaceOf(used).y));
    // With 7 children in lines of 3, 2 are missing. The outer remainder turns 3 missing into 0
    // when the last line is full.
    const int missingInLastLine = (used[along] - count % used[along]) % used[along];
    const float shift = static_cast<float>(missingInLastLine) * step[along] * LastLineAlignment();
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell;
        cell[along] = i % perLine;
        cell[across] = i / perLine;
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) cell.x = used.x - 1 - cell.x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) cell.y = used.y - 1 - cell.y;
        Vec2 offset = start + step * Vec2(cell);
        if (cell[across] == counts[across] - 1) offset[along] += shift;
        RectChildren()[i]->DrivePlace(Horizontal, offset.x, cellSize.x);
        RectChildren()[i]->DrivePlace(Vertical, offset.y, cellSize.y);
    }
}

}  // namespace engine
