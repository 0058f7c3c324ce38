#pragma once

#include "core/content/EventTaskContentModel.h"

namespace vantel {

enum class EventTabVisbility { VISIBLE_WITH_CONTENT, VISIBLE_WITHOUT_CONTENT, HIDDEN };
VANTEL_ENUM(EventTabVisbility, VISIBLE_WITH_CONTENT, VISIBLE_WITHOUT_CONTENT, HIDDEN);

/// A tab of an event.
struct EventTasksGroupContentModel {
    /// Tasks of another tab, whose completion opens or closes this one.
    struct EventTaskGroupDependency {
        ContentText taskGroupId;
        ContentList<std::string> requiredTasks;

        VANTEL_RECORD(EventTaskGroupDependency, taskGroupId, requiredTasks);
    };

    ContentText id;
    ContentText nameId;
    /// How the tab shows before it opens.
    EventTabVisbility stillLocked = EventTabVisbility::VISIBLE_WITH_CONTENT;
    /// How the tab shows after it has closed.
    EventTabVisbility alreadyLocked = EventTabVisbility::VISIBLE_WITH_CONTENT;
    ContentList<AnyRecord<EventTaskContentModel>> tasks;
    Optional<EventTaskGroupDependency> unlockedBy;
    Optional<EventTaskGroupDependency> lockedBy;
    /// When not 0, the tab has start and end times of its own, which the server sends.
    int ends = 0;

    VANTEL_RECORD(EventTasksGroupContentModel, id, nameId, stillLocked, alreadyLocked, tasks, unlockedBy, lockedBy,
                  ends);
};

/// A score of an event that earns a reward.
struct EventThresholdRewardContentModel {
    /// Its place on the progress bar.
    float position = 0;
    AssetBundleEntry iconClosed;
    AssetBundleEntry iconOpened;
    ContentText id;
    ContentText nameId;
    int score = 0;
    Optional<ItemPackModel> reward;

    VANTEL_RECORD(EventThresholdRewardContentModel, position, iconClosed, iconOpened, id, nameId, score, reward);
};

/// A timed event.
struct EventContentModel {
    ContentText id;
    ContentText nameId;
    ContentText descriptionId;
    int order = 0;
    bool singlePlayer = false;
    AssetBundleEntry mainscreenIcon;
    AssetBundleEntry listIcon;
    AssetBundleEntry backgroundImage;
    AssetBundleEntry rewardBanner;
    ContentList<EventTasksGroupContentModel> tasksGroups;
    ContentList<std::string> offers;
    /// In ascending order of score.
    ContentList<EventThresholdRewardContentModel> thresholdRewards;
    int durationInMinutes = 0;
    /// Counts only for an event that is not `singlePlayer`.
    bool hasRanking = false;
    ContentList<RankingRewardItem> rankingRewards;

    VANTEL_RECORD(EventContentModel, id, nameId, descriptionId, order, singlePlayer, mainscreenIcon, listIcon,
                  backgroundImage, rewardBanner, tasksGroups, offers, thresholdRewards, durationInMinutes, hasRanking,
                  rankingRewards);
};

}  // namespace vantel
