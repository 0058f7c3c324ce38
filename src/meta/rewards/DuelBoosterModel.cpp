/*
 * Turns the seconds of a started pack into a fixed unlock time, from which the remainder is
 * computed on demand.
 */
#include "meta/rewards/DuelBoosterModel.h"

#include "meta/Common.h"

namespace vantel {

// `started` must stay declared before `unlockTime`, whose initialiser reads it.
DuelBoosterModel::DuelBoosterModel(const DuelBoosterInfo& info)
    : id(info.id()),
      elo(info.elo()),
      content(meta::Share(meta::Content().duelBoosters.at(info.model_id()))),
      started(info.started()),
      unlockTime(meta::InSeconds(started ? info.seconds_left() : 0)) {}

void DuelBoosterModel::StartOpen() {
    if (!std::exchange(started, true)) unlockTime = meta::InSeconds(content->durationInSeconds);
}

double DuelBoosterModel::SecondsLeft() const {
    return ToSeconds(unlockTime - Time::Utc());
}

}  // namespace vantel
