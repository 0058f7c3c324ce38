#pragma once

#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"
#include "messages/Messages.h"

namespace vantel {

/// The public profile of the player or of anybody else.
class PlayerPublicInfoModel : public UpdatableState<PlayerPublicInfoModel> {
public:
    PlayerPublicInfoModel() = default;
    explicit PlayerPublicInfoModel(const PlayerPublicInfo& info);

    /// 0 until the content has loaded.
    static int CalculateLevel(int experience);

    int64_t playerId = 0;
    std::string countryCode;
    StateField<std::string> facebookId;
    StateField<int> xp;
    StateField<int> level;
    StateField<std::string> name;
    StateField<int> trophies;
    /// These two are known for the local player only.
    StateField<float> currentLevelXp;
    StateField<float> nextLevelXp;

    VANTEL_STATE(PlayerPublicInfoModel, facebookId, xp, level, name, trophies, currentLevelXp, nextLevelXp);
};

}  // namespace vantel
