#pragma once

#include "core/Manager.h"
#include "engine/base/OrderedMap.h"
#include "net/session/MessageListener.h"

namespace vantel {

class AnimalModel;
class LocationModel;

/// Keeps the player's best hunts, and fetches the rankings for the screens.
class RankingManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

    /// By animal id.
    const OrderedMap<std::string, HuntScore>& BestScores() const { return bestScores; }

    // The callbacks get what was asked about, so that a screen can drop a reply that it no longer waits for.
    void SendAnimalRankingRequest(std::shared_ptr<AnimalModel> animal,
                                  Callback<const GetPreyRankingReply&, std::shared_ptr<AnimalModel>> onReply);
    void SendLocationRankingRequest(
        std::shared_ptr<LocationModel> location,
        Callback<const GetLocationPreyRankingReply&, std::shared_ptr<LocationModel>> onReply);

    static void SendDuelGlobalRankingRequest(Callback<const GetDuelsRankingReply&> onReply);
    /// Within the player's country.
    static void SendDuelLocalRankingRequest(Callback<const GetDuelsRankingReply&> onReply);

private:
    void OnCreate() override;
    void OnBestHuntUpdate(const BestHuntUpdate& update) { bestScores[update.animal_id()] = update.hunt(); }

    OrderedMap<std::string, HuntScore> bestScores;
    MessageListener<BestHuntUpdate> bestHuntListener;

    VANTEL_FIELDS(RankingManager, Manager);
};

}  // namespace vantel
