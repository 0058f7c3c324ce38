#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "meta/equipment/WeaponTraitState.h"
#include "ui/elements/UpdatableElement.h"

namespace vantel {

/// A line through points of its object's space. Its segments overlap at the corners, so it wants an opaque colour.
class PolyLine final : public Graphic {
public:
    void SetPoints(std::vector<Vec2> value) { Change(points, std::move(value)); }
    /// Around its points, which lie anywhere in its object's space.
    Rect DrawnRect() const override;

private:
    void OnPopulateMesh(CanvasMesh& target) override;

    float thickness = 1;
    std::vector<Vec2> points;

    VANTEL_FIELDS(PolyLine, Graphic, thickness);
};

/// The line from a trait to one that it unlocks. It lights up once the first is owned.
class SkillTreeLine : public UpdatableElement<WeaponTraitState> {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/SkillTreeLine";

    /// The corners between two points on the edges of nodes. Each side is that point in fractions of its node.
    static std::vector<Vec2> Breaks(Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide);

    using UpdatableElement::Setup;
    void Setup(const DependencyInfo& dependency);

private:
    void OnModelChanged() override;

    Ref<PolyLine> lineRendererList;
    Color lockColor, unlockColor;

    VANTEL_FIELDS(SkillTreeLine, UpdatableElement<WeaponTraitState>, lineRendererList, lockColor, unlockColor);
};

}  // namespace vantel
