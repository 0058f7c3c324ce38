#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/drawing/CanvasWalk.h"

namespace engine {

class CanvasBatcher;
class Material;

/// The layouts that wait to run.
struct LayoutQueue {
    std::vector<Ref<RectTransform>> due;
    /// The root of the layout that is running, whose own changes do not make it due again.
    const RectTransform* running = nullptr;
    std::uint64_t rebuildCount = 0;
};

/// The service that keeps the canvases fitted and laid out, and draws them.
class CanvasSystem : public Owner {
public:
    CanvasSystem();
    ~CanvasSystem();

    /// Among canvases of one order, the one that was added last lies on top.
    void Add(Ref<Canvas> canvas);
    void Update();
    /// Of all live canvases, the lowest first.
    std::vector<CanvasLayer> Layers() const;

    /// How often a layer's mesh has been joined anew, for the statistics.
    std::uint64_t JoinCount() const { return joinCount; }

    LayoutQueue layouts;

private:
    struct Entry {
        Ref<Canvas> canvas;
        std::unique_ptr<CanvasBatcher> batcher;
    };

    void Draw(Camera& camera);
    /// Fills `layers`, lowest first, with lists taken from `spare` where it has them.
    void Collect(std::vector<CanvasLayer>& layers, SpareItemLists* spare) const;
    CanvasBatcher& BatcherOf(const Canvas& canvas);

    std::vector<Entry> entries;
    // Kept from picture to picture, so that an unchanged window is drawn without allocating.
    std::vector<CanvasLayer> drawnLayers;
    SpareItemLists spareItems;
    std::shared_ptr<Material> standardMaterial;
    std::uint64_t joinCount = 0;
};

}  // namespace engine
