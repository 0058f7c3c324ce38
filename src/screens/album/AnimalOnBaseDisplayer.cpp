/*
 * Loads a location's base as a separate scene, shows its texture in an image, and hands the right
 * to hold a base from one displayer to the next. SetAnimalModel moves the displayer to the end of
 * a shared list and has the previous last one unload; Refresh then loads or updates the base, and
 * OnBaseLoaded connects it to the image. currentBaseEntry names the base wanted now, so a load
 * that finishes late is recognised and released.
 */
#include "screens/album/AnimalOnBaseDisplayer.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "hunt/animals/Animal.h"
#include "meta/world/AnimalModel.h"
#include "meta/world/LocationModel.h"
#include "meta/world/LureModel.h"
#include "screens/album/AlbumBase.h"

namespace vantel {
namespace {

// Dragging 100 pixels to the right turns the base by -22 degrees about its up axis.
constexpr float turnDegreesPerPixel = -0.22f;

/// The displayers in the order in which they were last given an animal.
struct ActiveDisplayers {
    static std::vector<Ref<AnimalOnBaseDisplayer>>& All() { return Services::Get<ActiveDisplayers>().displayers; }
    static Ref<AnimalOnBaseDisplayer> Last() { return All().empty() ? nullptr : All().back(); }

    std::vector<Ref<AnimalOnBaseDisplayer>> displayers;
};

}  // namespace

void AnimalOnBaseDisplayer::OnCreate() {
    if (!animalImage) animalImage = GetComponent<RawImage>();
    originalAnimalMaterial = animalImage->GetMaterial();
    onDrag.Add(this, &AnimalOnBaseDisplayer::Turn);
    // An animal given while the object was still inactive.
    if (animalModel) SetAnimalModel(animalModel);
}

void AnimalOnBaseDisplayer::OnDestroy() {
    for (const BaseLoad& load : loadingBases) load.handle.Release();
    const AssetHandle unloading = DropBase();

    // Has to be read before the erase. With A and then B in the list, destroying B makes A the
    // last, and A refreshes once B's scene has gone; destroying A leaves B as it is.
    const bool wasLast = ActiveDisplayers::Last() == this;
    std::erase(ActiveDisplayers::All(), Ref(this));
    if (const auto heir = ActiveDisplayers::Last(); heir && wasLast) {
        unloading.OnCompleted({heir, [heir] { heir->Refresh(); }});
    }
}

void AnimalOnBaseDisplayer::SetAnimalModel(std::shared_ptr<vantel::AnimalModel> animal) {
    animalModel = std::move(animal);
    // Without an image the model is just kept; OnCreate finds the image and calls this again.
    if (!animalImage) return;

    if (const auto previous = ActiveDisplayers::Last(); previous != this) {
        std::erase(ActiveDisplayers::All(), Ref(this));
        ActiveDisplayers::All().emplace_back(this);
        if (previous) {
            // Hidden until the previous holder has unloaded and Refresh runs. That holder keeps
            // its place in the list, so OnDestroy can hand the base back to it.
            animalImage->SetEnabled(false);
            previous->UnloadBase({this, &AnimalOnBaseDisplayer::Refresh});
            return;
        }
    }
    Refresh();
}

Ref<Animal> AnimalOnBaseDisplayer::CurrentAnimal() const {
    return currentBase ? currentBase->CurrentAnimal() : nullptr;
}

void AnimalOnBaseDisplayer::SetFrozen(bool value) {
    isFrozen = value;
    SwitchStage();
}

void AnimalOnBaseDisplayer::SwitchStage() const {
    if (currentBase) currentBase->SetEnabled(!isFrozen && IsActiveAndEnabled());
}

void AnimalOnBaseDisplayer::Turn(const PointerEvent& event) const {
    if (currentBase) currentBase->Rotate(axis::up, event.delta.x * turnDegreesPerPixel);
}

void AnimalOnBaseDisplayer::Refresh() {
    if (ActiveDisplayers::Last() != this) return;
    if (!animalModel) {
        DropBase();
        animalImage->SetEnabled(false);
        return;
    }

    const AssetBundleEntry& wanted = animalModel->Location()->BaseModel();
    // The same base is not loaded again: a loaded one just changes its animal, and one still
    // loading takes the newest animalModel in OnBaseLoaded.
    if (!currentBaseEntry.IsSameAs(wanted)) {
        DropBase();
        currentBaseEntry = wanted;
        animalImage->SetEnabled(false);
        LoadBase();
    } else if (currentBase) {
        currentBase->ShowAnimal(animalModel->AssetModel());
    }
    const bool looksLocked = !alwaysUnlock && animalModel->Lure()->IsLureLocked();
    animalImage->SetMaterial(looksLocked ? lockedAnimalMaterial : originalAnimalMaterial);
}

void AnimalOnBaseDisplayer::LoadBase() {
    const AssetBundleEntry entry = currentBaseEntry;
    // Going from base A to B and back to A while A is still loading starts no second load; A's
    // entry matches again when it arrives.
    if (std::ranges::any_of(loadingBases, [&](const BaseLoad& load) { return load.entry.IsSameAs(entry); })) return;
    const AssetHandle handle = Addressables::LoadScene(entry.assetName);
    loadingBases.push_back({entry, handle});
    handle.OnCompleted({this, [this, entry](const AssetHandle& done) { OnBaseLoaded(entry, done); }});
}

void AnimalOnBaseDisplayer::OnBaseLoaded(const AssetBundleEntry& entry, const AssetHandle& handle) {
    // Erased even if the result is unwanted, since Unload waits for this list to become empty.
    std::erase_if(loadingBases, [&](const BaseLoad& load) { return load.handle == handle; });
    if (!entry.IsSameAs(currentBaseEntry)) {
        handle.Release();
        return;
    }

    // Stored before the search for an AlbumBase, so that DropBase unloads a scene without one as
    // well.
    currentBaseHandle = handle;
    currentBase = handle.Succeeded() ? handle.LoadedScene()->Find<AlbumBase>() : nullptr;
    if (!currentBase) {
        // A failed load has been logged already.
        if (handle.Succeeded()) Log::Error("The scene {} has no AlbumBase", entry.assetName);
        DropBase();
        return;
    }

    const Vec2 pixels = animalImage->Rectangle().Size() * animalImage->GetCanvas()->ScaleFactor();
    // Rounded up, and at least 1 each way: 200.4 units at a scale factor of 1.5 are 300.6 pixels
    // and give 301, while a side of 0 gives 1.
    const glm::ivec2 size(glm::max(glm::ceil(pixels), Vec2(1)));
    animalImage->SetTexture(currentBase->GetTexture(size.x, size.y));
    currentBase->ShowAnimal(animalModel->AssetModel());
    SwitchStage();
    animalImage->SetEnabled(true);
}

AssetHandle AnimalOnBaseDisplayer::DropBase() {
    // With the entry cleared, a load still under way no longer matches, and the next Refresh
    // starts afresh.
    currentBaseEntry = {};
    currentBase = nullptr;
    return Addressables::UnloadScene(std::exchange(currentBaseHandle, {}));
}

void AnimalOnBaseDisplayer::UnloadBase(Callback<> onUnloaded) {
    Game::Instance()->StartRoutine(Unload(this, std::move(onUnloaded)));
}

// Static, with its arguments by value, so that the coroutine's frame keeps its own copies. The
// loop tests the Ref again after each frame because the displayer may be destroyed during the
// wait.
Routine AnimalOnBaseDisplayer::Unload(Ref<AnimalOnBaseDisplayer> displayer, Callback<> onUnloaded) {
    // A base that is still loading is then no longer wanted when it arrives.
    const bool holdsBase = displayer->currentBaseHandle.IsValid();
    // DropBase empties currentBaseHandle, so holdsBase has to be read before it.
    const AssetHandle unloading = displayer->DropBase();
    const bool isLoading = !displayer->loadingBases.empty();
    if (holdsBase || isLoading) co_await unloading;
    while (displayer && !displayer->loadingBases.empty()) co_await NextFrame{};
    onUnloaded();
}

}  // namespace vantel
