#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace engine {

void DrawList::FreezeMaterials() {
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> copies;
    for (Item& item : items) {
        auto& copy = copies[item.material];
        if (!copy) copy = item.material->Clone();
        item.material = copy;
    }
}

void DrawList::Draw(GlDevice& device, const GlDevice::View& view) {
    // Equals keep their order through the place that each item took, and so need no stable sort and its buffer.
    std::ranges::sort(items, {}, [](const Item& item) {
        const int queue = item.material->queue;
        const bool solid = queue < Material::skyQueue;
        return std::tuple(!solid, solid ? 0 : item.sortingOrder, queue, solid ? item.distance : -item.distance,
                          item.order);
    });
    for (const Item& item : items) {
        device.Draw({item.mesh.get(), item.mesh->SubMesh(item.subMesh), item.material.get(), item.matrix}, view);
    }
}

}  // namespace engine
