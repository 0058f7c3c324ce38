/*
 * Reads a location from its content record and adds what follows from other data: the unlock
 * level, the animals and the upgrade count. Record() supplies an empty record when there is none,
 * which lets the accessors return references without a check, and FakeLocationModel is built on
 * that.
 */
#include "meta/world/LocationModel.h"

#include "meta/Common.h"
#include "meta/player/PlayerManager.h"

namespace vantel {

LocationModel::LocationModel(std::shared_ptr<const LocationContentModel> record) : content(std::move(record)) {
    if (content) staticIntroModel = AssetBundleEntry(content->assetBundle.assetName + "@intro");
}

const LocationModel::Table& LocationModel::All() {
    return Manager::m.playerManager->World().locations;
}

std::shared_ptr<LocationModel> LocationModel::GetModel(const std::string& id) {
    return All().at(id);
}

const std::shared_ptr<LocationModel>& LocationModel::Current() {
    return Manager::m.playerManager->World().currentLocation;
}

void LocationModel::SetCurrent(std::shared_ptr<LocationModel> location) {
    Manager::m.playerManager->World().currentLocation = std::move(location);
}

const ProgressLocationContentModel* LocationModel::ProgressLocationModel() const {
    if (!content) return nullptr;
    for (const auto& entry : meta::Content().progress.locationsProgress) {
        // Matches by substring and the first hit wins: with entries "lake" and "lake_north" in
        // that order, the id "lake_north" gets "lake".
        if (Id().find(entry.location) != std::string::npos) return &entry;
    }
    return nullptr;
}

int LocationModel::UnlockLevel() const {
    const auto* entry = ProgressLocationModel();
    return entry ? entry->unlockLevel : 0;
}

const std::vector<std::shared_ptr<AnimalModel>>& LocationModel::Animals() const {
    // The first result is kept for good, so the first call must come after the animals have
    // loaded; before that an empty list would stay.
    if (!animals) {
        animals = AnimalModel::GetModels(
            [this](const AnimalModel& animal) { return content && animal.content->locationId == Id(); });
    }
    return *animals;
}

void LocationModel::FusionNotification() {
    int upgrades = 0;
    for (const auto& animal : Animals()) upgrades += animal->Lure()->UpgradesAvailable();
    fusionCards->SetAmount(upgrades);
}

const LocationContentModel& LocationModel::Record() const {
    static const LocationContentModel nowhere;
    return content ? *content : nowhere;
}

FakeLocationModel::FakeLocationModel(std::string textId, AssetBundleEntry picture)
    : LocationModel(nullptr), translationId(std::move(textId)), thumbnail(std::move(picture)) {
    // Without this the entry would count as coming soon, being active by default and having no
    // progress entry.
    SetUnlocked(true);
}

}  // namespace vantel
