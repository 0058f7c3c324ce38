/*
 * Compares two counters, the player's level and the successful hunts, with the content's criteria
 * and opens a feature once its count is reached. The login asks for the hunt count and waits for
 * the content, and the two may arrive in either order. After that, a new level or a won minigame
 * repeats the check for its own kind of criterion.
 */
#include "meta/player/FeatureLockManager.h"

#include <utility>

#include "engine/base/Strings.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"

namespace vantel {

void FeatureLockManager::OnLoginReply(const LoginReply& /*reply*/) {
    meta::WhenContentLoaded(this, [this] { OnContentLoaded(); });
    GetPlayerProfileStatsRequest request;
    request.set_player_id(m.playerManager->PlayerId());
    meta::Connection().SendRequest<GetPlayerProfileStatsReply>(request,
                                                               {this, &FeatureLockManager::OnPlayerStatsReply});
}

void FeatureLockManager::OnContentLoaded() {
    progressContentModel = meta::Share(meta::Content().progress);
    m.playerManager->Model()->PublicInfo()->level.onStateChanged.Add(this, &FeatureLockManager::OnLevelChanged);
    OnLevelChanged();
    // The stats may have arrived before the content, when the check could do nothing, so their
    // count is tried again here.
    CheckUnlockedFeatures(UnlockConditionType::HUNTS_COUNT, huntedAnimals);
}

void FeatureLockManager::OnLevelChanged() {
    playerLevel = m.playerManager->Model()->PublicInfo()->level.Value();
    CheckUnlockedFeatures(UnlockConditionType::PLAYER_LEVEL, playerLevel);
}

void FeatureLockManager::OnPlayerStatsReply(const GetPlayerProfileStatsReply& reply) {
    const auto* stat = meta::FindBy(reply.player_stats(), &PlayerStatInfo::player_stat_type, HUNTED_ANIMALS);
    const auto count = stat ? TryParseInteger(stat->value()) : std::nullopt;
    // A missing stat, unreadable text or a number beyond `int` leaves the count as it is.
    if (!count || !std::in_range<int>(*count)) return;
    huntedAnimals = static_cast<int>(*count);
    CheckUnlockedFeatures(UnlockConditionType::HUNTS_COUNT, huntedAnimals);
}

void FeatureLockManager::OnMinigameFinished(bool isSuccess) {
    // After 9 hunts a success passes 10, and so meets a criterion of 10 at once.
    if (isSuccess) CheckUnlockedFeatures(UnlockConditionType::HUNTS_COUNT, ++huntedAnimals);
}

void FeatureLockManager::CheckUnlockedFeatures(UnlockConditionType condition, int count) {
    if (!progressContentModel) return;
    for (const auto& [feature, criterion] : progressContentModel->unlockFeatureCriterias) {
        if (criterion.type != condition || count < criterion.count || HasOpened(feature)) continue;
        // Taking the callbacks out first makes them run once; an action added for this feature
        // meanwhile lands in a fresh event.
        std::exchange(callbacks[feature], {})();
        unlockedFeatures.push_back(feature);
    }
}

bool FeatureLockManager::HasOpened(FeatureType feature) const {
    return std::ranges::count(unlockedFeatures, feature) > 0;
}

bool FeatureLockManager::IsFeatureUnlocked(FeatureType feature) const {
    // A feature without a criterion never enters `unlockedFeatures`, so its absence from the
    // criteria is what opens it.
    return HasOpened(feature) ||
           (progressContentModel && !progressContentModel->unlockFeatureCriterias.contains(feature));
}

FeatureLockManager::UnlockConditions FeatureLockManager::GetUnlockConditions(FeatureType feature) const {
    const auto& criterion = meta::Content().progress.unlockFeatureCriterias.at(feature);
    const int current = criterion.type == UnlockConditionType::PLAYER_LEVEL ? playerLevel : huntedAnimals;
    return {criterion.type, current, criterion.count};
}

}  // namespace vantel
