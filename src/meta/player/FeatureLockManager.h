#pragma once

#include <map>

#include "core/Manager.h"
#include "core/content/ProgressContentModel.h"
#include "messages/Messages.h"

namespace vantel {

/// Opens features as the player's level and count of successful hunts grow. Nothing is stored: every start works it out
/// anew from the server's numbers.
class FeatureLockManager : public Manager {
public:
    using FeatureType = ProgressContentModel::FeatureType;
    using UnlockConditionType = UnlockFeatureCriteriaContentModel::UnlockConditionType;

    /// How far the player is on the way to a feature.
    struct UnlockConditions {
        UnlockConditionType type{};
        int current = 0;
        int required = 0;
    };

    void OnLoginReply(const LoginReply& reply);
    /// The hunt reports the end of every minigame here.
    void OnMinigameFinished(bool isSuccess);

    /// Everything is locked until the content has loaded; from then on a feature without a criterion is open.
    bool IsFeatureUnlocked(FeatureType feature) const;
    /// The action runs only at a later unlock, so ask `IsFeatureUnlocked` first.
    void AddUnlockCallback(FeatureType feature, Callback<> action) { callbacks[feature].Add(std::move(action)); }
    /// Throws for a feature without a criterion.
    UnlockConditions GetUnlockConditions(FeatureType feature) const;

    int HuntedAnimals() const { return huntedAnimals; }
    int PlayerLevel() const { return playerLevel; }

private:
    void OnContentLoaded();
    void OnLevelChanged();
    void OnPlayerStatsReply(const GetPlayerProfileStatsReply& reply);
    void CheckUnlockedFeatures(UnlockConditionType condition, int count);
    bool HasOpened(FeatureType feature) const;

    std::vector<FeatureType> unlockedFeatures;
    std::map<FeatureType, Event<>> callbacks;
    std::shared_ptr<const ProgressContentModel> progressContentModel;
    int huntedAnimals = 0;
    int playerLevel = 0;

    VANTEL_FIELDS(FeatureLockManager, Manager);
};

}  // namespace vantel
