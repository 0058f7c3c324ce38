/*
 * Fills a profile from the server's message and derives its level from the content's progress
 * data.
 */
#include "meta/player/PlayerPublicInfoModel.h"

#include "meta/Common.h"

namespace vantel {

PlayerPublicInfoModel::PlayerPublicInfoModel(const PlayerPublicInfo& info)
    : playerId(info.player_id()), countryCode(info.country_code()) {
    facebookId.SetValue(info.faceboook_id());
    xp.SetValue(info.xp());
    // Worked out once: a later change of `xp` does not move the level.
    level.SetValue(CalculateLevel(info.xp()));
    name.SetValue(info.name());
    trophies.SetValue(info.trophies());
}

int PlayerPublicInfoModel::CalculateLevel(int experience) {
    const auto& content = meta::SharedContent();
    return content && !content->progress.IsAbsent() ? content->progress.LevelAt(experience) : 0;
}

}  // namespace vantel
