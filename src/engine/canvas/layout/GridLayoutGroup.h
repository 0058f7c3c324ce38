#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

/// Places its children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    VANTEL_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
    enum class Axis { Horizontal, Vertical };
    VANTEL_NESTED_ENUM(Axis, Horizontal, Vertical);
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    VANTEL_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount);

    GridLayoutGroup() { childAlignment = TextAnchor::UpperCenter; }

    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(Horizontal); }
    void CalculateLayoutInputVertical() override;
    void SetLayoutVertical() override { SetCellsAlongAxis(Vertical); }

    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { SetProperty(startCorner, value); }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { SetProperty(startAxis, value); }
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { SetProperty(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { SetProperty(spacing, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetProperty(constraint, value); }
    int ConstraintCount() const { return std::max(1, constraintCount); }
    void SetConstraintCount(int value) { SetProperty(constraintCount, std::max(1, value)); }

protected:
    /// The part of its spare room by which the last line that the grid has room for is moved along the start axis.
    virtual float LastLineAlignment() const { return 0; }

private:
    /// The columns and rows that the constraint or the rectangle allows.
    glm::ivec2 CellCounts() const;
    Vec2 SpaceOf(glm::ivec2 cells) const { return Vec2(cells) * (cellSize + spacing) - spacing; }
    void SetCellsAlongAxis(RectAxis axis);

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    VANTEL_FIELDS(GridLayoutGroup, LayoutGroup, startCorner, startAxis, cellSize, spacing, constraint, constraintCount);
};

}  // namespace engine
