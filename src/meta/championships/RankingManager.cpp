/*
 * Keeps the player's best hunt of each animal, filled at the login and then overwritten by pushes,
 * and sends the ranking requests for the screens. Ranking replies are not stored but go straight
 * to the callback given with the request.
 */
#include "meta/championships/RankingManager.h"

#include "meta/Common.h"
#include "meta/world/LocationModel.h"

namespace vantel {

void RankingManager::OnCreate() {
    Manager::OnCreate();
    bestHuntListener = {this, &RankingManager::OnBestHuntUpdate};
}

void RankingManager::OnLoginReply(const LoginReply& reply) {
    // A login replaces the whole table. Without this, a second login would have its hunts refused
    // as duplicates of the old ones.
    bestScores.clear();
    for (const HuntScore& hunt : reply.best_hunts()) {
        // The first hunt of an animal wins here, whereas OnBestHuntUpdate overwrites.
        if (!bestScores.TryAdd(hunt.animal_id(), hunt))
            Log::Error("Skipping a second best hunt of \"{}\"", hunt.animal_id());
    }
}

void RankingManager::SendAnimalRankingRequest(
    std::shared_ptr<AnimalModel> animal, Callback<const GetPreyRankingReply&, std::shared_ptr<AnimalModel>> onReply) {
    GetPreyRankingRequest request;
    request.set_animal_id(animal->Id());
    // Holding the shared pointer keeps the animal alive until the reply is handed on.
    const auto handOn = [animal, onReply](const GetPreyRankingReply& reply) { onReply(reply, animal); };
    meta::Connection().SendRequest<GetPreyRankingReply>(request, {this, handOn});
}

void RankingManager::SendLocationRankingRequest(
    std::shared_ptr<LocationModel> location,
    Callback<const GetLocationPreyRankingReply&, std::shared_ptr<LocationModel>> onReply) {
    GetLocationPreyRankingRequest request;
    request.set_location_id(location->Id());
    const auto handOn = [location, onReply](const GetLocationPreyRankingReply& reply) { onReply(reply, location); };
    meta::Connection().SendRequest<GetLocationPreyRankingReply>(request, {this, handOn});
}

void RankingManager::SendDuelGlobalRankingRequest(Callback<const GetDuelsRankingReply&> onReply) {
    meta::Connection().SendRequest<GetDuelsRankingReply>(GetDuelsGlobalRankingRequest(), std::move(onReply));
}

void RankingManager::SendDuelLocalRankingRequest(Callback<const GetDuelsRankingReply&> onReply) {
    meta::Connection().SendRequest<GetDuelsRankingReply>(GetDuelsCountryRankingRequest(), std::move(onReply));
}

}  // namespace vantel
