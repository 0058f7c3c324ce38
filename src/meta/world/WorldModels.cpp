/*
 * Turns the content's animal and location records into shared models, added to tables under their
 * ids. Build fills both tables, and FindLocation reads the second.
 */
#include "meta/world/WorldModels.h"

#include "meta/Common.h"

namespace vantel {

void WorldModels::Build() {
    std::vector<std::shared_ptr<AnimalModel>> sorted;
    for (const auto& [key, record] : meta::Content().animals) {
        sorted.push_back(std::make_shared<AnimalModel>(meta::Share(record)));
    }
    // The stable sort leaves animals of equal Order in the content's sequence, and they are added
    // in that order.
    std::ranges::stable_sort(sorted, {}, &AnimalModel::Order);
    for (const auto& animal : sorted) animals.TryAdd(animal->Id(), animal);

    for (const auto& [key, record] : meta::Content().locations) {
        locations.TryAdd(record.id, std::make_shared<LocationModel>(meta::Share(record)));
    }
}

std::shared_ptr<LocationModel> WorldModels::FindLocation(const std::string& id) const {
    if (const auto* location = locations.Find(id)) return *location;
    Log::Error("Unknown location \"{}\"", id);
    return nullptr;
}

}  // namespace vantel
