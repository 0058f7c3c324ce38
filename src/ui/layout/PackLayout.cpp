/*
 * Places the active children in rows from the top left down, then shifts the whole block by the
 * alignment. Positions are collected first, because the block's size is known only after the last
 * child.
 */
#include "ui/layout/PackLayout.h"

namespace vantel {

void PackLayout::Revalidate() {
    const RectTransform& area = Rectangle();
    std::vector<std::pair<SceneObject*, Vec2>> positions;
    Vec2 corner(0);
    float rowHeight = 0;
    float maxRight = 0;
    for (const auto& object : Host().Children()) {
        const RectTransform* child = RectTransform::Of(*object);
        if (!child || !object->IsActive()) continue;
        if (corner.x + child->Width() > area.Width() + horizontalOverpackTolerance) {
            corner = {0, corner.y - (rowHeight + distanceBetweenRows)};
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, child->Height());
        // Leads from the child's top left corner to its pivot: a child of 100 by 40 with a centred
        // pivot lies at (50, -20) from the corner.
        positions.emplace_back(object.get(), corner + child->Size() * (child->Pivot() - Vec2(0, 1)));
        maxRight = std::max(maxRight, corner.x + child->Width());
        corner.x += child->Width() + elementSeparation;
    }

    // The y of the corner falls with each new row: rows of 40 and 30 with 10 between them give 30
    // + 50 = 80.
    const Vec2 block(maxRight, rowHeight - corner.y);
    const Vec2 share(HorizontalAlignMultiplier(), VerticalAlignMultiplier());
    const Vec2 topLeft = area.LocalRect().min + share * (area.Size() - block) + Vec2(0, block.y);
    for (const auto& [object, position] : positions)
        object->SetLocalPosition({topLeft + position, object->LocalPosition().z});
}

void PackLayout::AddElement(Ref<SceneObject> object, bool revalidate) {
    object->SetParent(&Host(), Keep::Local);
    if (revalidate) Revalidate();
}

void PackLayout::ResizeHeightToChildren(float delta) {
    Rectangle().SetSize(Vertical, Rectangle().Height() + delta);
}

}  // namespace vantel
