/*
 * Looks up animals in the world's table, and from one animal its lure, weapon and location by id.
 */
#include "meta/world/AnimalModel.h"

#include "meta/equipment/EquipmentManager.h"
#include "meta/player/PlayerManager.h"

namespace vantel {

const AnimalModel::Table& AnimalModel::All() {
    return Manager::m.playerManager->World().animals;
}

std::shared_ptr<AnimalModel> AnimalModel::GetModel(std::string_view id) {
    const auto* model = All().Find(id);
    return model ? *model : nullptr;
}

std::vector<std::shared_ptr<AnimalModel>> AnimalModel::GetModels(
    const std::function<bool(const AnimalModel&)>& predicate) {
    std::vector<std::shared_ptr<AnimalModel>> models;
    for (const auto& [id, model] : All()) {
        // Walking the table keeps its order, so the result is in ascending Order too.
        if (predicate(*model)) models.push_back(model);
    }
    return models;
}

std::shared_ptr<LureModel> AnimalModel::Lure() const {
    // An animal and its lure share one id.
    return LureModel::GetModel(Id());
}

std::shared_ptr<WeaponState> AnimalModel::Weapon() const {
    const auto* weapon = Manager::m.equipmentManager->WeaponStates().Find(content->weaponId);
    return weapon ? *weapon : nullptr;
}

std::shared_ptr<LocationModel> AnimalModel::Location() const {
    // Throws, rather than returning null, when the record names an unknown location.
    return LocationModel::GetModel(content->locationId);
}

}  // namespace vantel
