#include "engine/canvas/drawing/CanvasSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/drawing/CanvasAtlas.h"
#include "engine/canvas/drawing/CanvasBatcher.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

/// The last of `Camera::All()` that draws on the screen.
Ref<Camera> LastScreenCamera() {
    Ref<Camera> last;
    for (const Ref<Camera>& camera : RenderWorld::Get().cameras) {
        if (!camera->targetTexture && (!last || camera->depth >= last->depth)) last = camera;
    }
    return last;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Engine::On(FramePhase::Layout).Add(this, &CanvasSystem::Update);
    Camera::OnDrawOverlay().Add(this, &CanvasSystem::Draw);
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Ref<Canvas> canvas) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.canvas == canvas; });
    entries.push_back({canvas, nullptr});
}

void CanvasSystem::Update() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.canvas || !entry.canvas->IsActiveAndEnabled(); });
    for (const Entry& entry : entries) entry.canvas->Fit();
    Layout::Flush();
}

std::vector<CanvasLayer> CanvasSystem::Layers() const {
    std::vector<CanvasLayer> layers;
    Collect(layers, nullptr);
    return layers;
}

void CanvasSystem::Collect(std::vector<CanvasLayer>& layers, SpareItemLists* spare) const {
    layers.clear();
    for (const Entry& entry : entries) {
        if (entry.canvas && entry.canvas->IsActiveAndEnabled() && entry.canvas->IsRoot())
            CollectLayers(*entry.canvas, layers, spare);
    }
    const auto key = [](const CanvasLayer& layer) {
        const Ref<Camera> camera = layer.canvas->WorldCamera();
        return std::pair(camera ? camera->depth : std::numeric_limits<float>::max(), layer.canvas->SortingOrder());
    };
    // An insertion sort keeps the order of equals and, unlike a library's stable sort, needs no buffer. There are
    // few layers, and from picture to picture they mostly come in the same order.
    for (size_t next = 1; next < layers.size(); ++next) {
        for (size_t place = next; place > 0 && key(layers[place]) < key(layers[place - 1]); --place)
            std::swap(layers[place], layers[place - 1]);
    }
}

CanvasBatcher& CanvasSystem::BatcherOf(const Canvas& canvas) {
    const auto entry =
        std::ranges::find_if(entries, [&](const Entry& candidate) { return candidate.canvas == &canvas; });
    if (entry == entries.end()) throw std::logic_error("A canvas is drawn before it was enabled");
    if (!entry->batcher) entry->batcher = std::make_unique<CanvasBatcher>();
    return *entry->batcher;
}

void CanvasSystem::Draw(Camera& camera) {
    const auto isShownBy = [&](const Canvas& canvas) {
        return (canvas.WorldCamera() ? canvas.WorldCamera() : LastScreenCamera()) == &camera;
    };
    if (std::ranges::none_of(entries, [&](const Entry& entry) { return entry.canvas && isShownBy(*entry.canvas); }))
        return;
    Collect(drawnLayers, &spareItems);

    // A full atlas is first cleared of what is no longer shown, and only if that is not enough, enlarged.
    CanvasAtlas& atlas = CanvasAtlas::Shared();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) atlas.Restart(attempt > 1);
        for (const CanvasLayer& layer : drawnLayers) {
            if (isShownBy(*layer.canvas)) joinCount += BatcherOf(*layer.canvas).Update(layer) ? 1 : 0;
        }
        if (!atlas.IsFull()) break;
    }
    if (!standardMaterial) standardMaterial = Resources::Require<Material>("Canvas/Standard");
    for (const CanvasLayer& layer : drawnLayers) {
        if (isShownBy(*layer.canvas)) BatcherOf(*layer.canvas).Draw(*standardMaterial);
    }
    // Only the room of the lists is kept for the next picture, not what they point at; the last is taken first, so
    // that each layer finds the list that it had.
    for (auto layer = drawnLayers.rbegin(); layer != drawnLayers.rend(); ++layer)
        spareItems.push_back(std::move(layer->items));
    drawnLayers.clear();
}

}  // namespace engine
