/*
 * Runs the album's stage: it points the camera at a texture, turns the pivot and swaps the animal.
 * The texture lives in a service and not in a stage, so a stage that is enabled later picks up the
 * one made earlier. ShowAnimal only starts a load, and OnAnimalLoaded places the animal once it is
 * there.
 */
#include "screens/album/AlbumBase.h"

#include "core/assets/AssetBundleObject.h"
#include "engine/base/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "hunt/animals/Animal.h"

namespace vantel {
namespace {

constexpr int depthBits = 24;
constexpr int sampleCount = 4;

struct StageTarget {
    std::shared_ptr<RenderTexture> texture;
};

std::shared_ptr<RenderTexture>& SharedTexture() {
    return Services::Get<StageTarget>().texture;
}

}  // namespace

void AlbumBase::OnCreate() {
    camera->SetEnabled(false);
}

void AlbumBase::OnEnable() {
    camera->targetTexture = SharedTexture();
    // Without a target it would draw onto the screen.
    camera->SetEnabled(camera->targetTexture != nullptr);
}

void AlbumBase::OnDisable() {
    // Switched off before the target is cleared, so that it is never enabled without one.
    camera->SetEnabled(false);
    camera->targetTexture = nullptr;
}

std::shared_ptr<RenderTexture> AlbumBase::GetTexture(int width, int height) {
    std::shared_ptr<RenderTexture>& texture = SharedTexture();
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture = std::make_shared<RenderTexture>(width, height, depthBits, sampleCount);
    }
    // Only this stage's camera is moved to a new texture. Another stage takes it up when it is
    // next enabled or calls GetTexture.
    camera->targetTexture = texture;
    camera->SetEnabled(true);
    return texture;
}

void AlbumBase::Rotate(Vec3 around, float degrees) const {
    const Quat turn = glm::angleAxis(glm::radians(invertRotation ? -degrees : degrees), around);
    // Multiplying on the right turns about the pivot's own axis, and normalizing stops rounding
    // errors from piling up over many small turns.
    pivot->SetLocalRotation(glm::normalize(pivot->LocalRotation() * turn));
}

void AlbumBase::ShowAnimal(const AssetBundleEntry& entry) {
    if (bundleObject->Entry().IsSameAs(entry)) return;
    // Subscribed before the entry is set, so that a load that finishes at once is not missed.
    bundleObject->onLoadSucceed.AddOnce(this, &AlbumBase::OnAnimalLoaded);
    bundleObject->SetEntry(entry);
}

Ref<Animal> AlbumBase::CurrentAnimal() const {
    const Ref<SceneObject> object = bundleObject->Object();
    return object ? object->GetComponent<Animal>() : nullptr;
}

void AlbumBase::OnAnimalLoaded() {
    const Ref<Animal> animal = CurrentAnimal();
    const AnimalAlbumDisplaySettings& settings = animal->albumSettings;
    animal->Host().SetParent(&Host());
    animal->Host().SetLocalPlacement(settings.position, FromEuler(settings.rotation), Vec3(settings.scale));
    animal->ResetIK();
    animal->DisableLightProbes();
    animal->OnSummaryWindow();
}

}  // namespace vantel
