/*
 * Works out the player's level from the stored experience, and from the level what is open to the
 * player. AddXp compares the level before and after a gain, and has AnnounceLevel push every level
 * reached with its locations and reward.
 */
#include "server/game/Progress.h"

#include "server/game/Backpack.h"
#include "server/game/Events.h"
#include "server/game/Packs.h"

namespace server::progress {

namespace {

void AnnounceLevel(Turn& turn, int level) {
    auto& info = turn.Push<LevelUpInfo>();
    info.set_level(level);
    for (const auto& step : turn.content.progress.locationsProgress) {
        if (step.unlockLevel == level) info.add_unlocked_locations(step.location);
    }
    packs::GrantIn(turn, info, ValueOr(turn.rules.levelRewards, level));
    events::Count(turn, deeds::LevelReached{});
}

}  // namespace

int Level(const Turn& turn) {
    return turn.content.progress.LevelAt(turn.player.info().xp());
}

// The entry at index n holds the experience at which level n ends and level n + 1 starts. With
// entries of 0, 100 and 250, level 2 starts at 100 and needs 150 more. Levels past the table are
// treated as its last index.
int XpOfLevel(const Turn& turn, int level) {
    const auto& levels = turn.content.progress.levels;
    level = std::min(level, static_cast<int>(levels.size()) - 1);
    return level > 0 ? levels.at(level - 1).xp : 0;
}

PlayerLevelInfo LevelInfo(const Turn& turn) {
    PlayerLevelInfo info;
    info.set_level(Level(turn));
    const int start = XpOfLevel(turn, info.level());
    info.set_next_level_xp(turn.content.progress.levels.at(info.level()).xp - start);
    // Experience may run past the end of the last level, and the cap keeps the bar from showing
    // more than full.
    info.set_current_level_xp(std::min(turn.player.info().xp() - start, info.next_level_xp()));
    return info;
}

void AddXp(Turn& turn, int amount) {
    if (amount <= 0) return;
    const int before = Level(turn);
    turn.player.mutable_info()->set_xp(backpack::Added(turn.player.info().xp(), amount));
    turn.Push<PlayerLevelInfo>() = LevelInfo(turn);
    // A gain can cross several levels: from 2 to 5, it announces 3, 4 and 5, each with its own
    // reward.
    for (int level = before + 1; level <= Level(turn); ++level) AnnounceLevel(turn, level);
}

bool HasLocation(const Turn& turn, const std::string& locationId) {
    const vantel::ProgressContentModel& progress = turn.content.progress;
    return locationId == progress.startingLocation || std::ranges::any_of(progress.locationsProgress, [&](auto& step) {
               return step.location == locationId && step.unlockLevel <= Level(turn);
           });
}

bool HasFeature(const Turn& turn, Feature feature) {
    using Condition = vantel::UnlockFeatureCriteriaContentModel::UnlockConditionType;
    const auto criterion = ValueOr(turn.content.progress.unlockFeatureCriterias, feature);
    // A condition other than the player's level is measured in hunted animals.
    return (criterion.type == Condition::PLAYER_LEVEL ? Level(turn) : turn.player.hunted_animals()) >= criterion.count;
}

}  // namespace server::progress
