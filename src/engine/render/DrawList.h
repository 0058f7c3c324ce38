#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/GlDevice.h"

namespace engine {

/// What one camera has found to draw.
class DrawList {
public:
    struct Item {
        std::shared_ptr<Mesh> mesh;
        int subMesh = 0;
        std::shared_ptr<Material> material;
        Mat4 matrix{1};
        float distance = 0;
        int sortingOrder = 0;
        /// Its place in the list, which decides between equals.
        size_t order = 0;
    };

    void Add(Item item) {
        item.order = items.size();
        items.push_back(std::move(item));
    }
    bool IsEmpty() const { return items.empty(); }
    /// Lets go of everything, but keeps the room.
    void Clear() { items.clear(); }
    /// Gives the items copies of their materials, so that the list can be drawn later as it would be now.
    void FreezeMaterials();
    /// Solid things from near to far, so that hidden pixels are never shaded; then the others from far to near.
    void Draw(GlDevice& device, const GlDevice::View& view);

private:
    std::vector<Item> items;
};

}  // namespace engine
