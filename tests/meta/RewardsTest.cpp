/*
 * Takes each kind of booster from grant to claim and checks that the client's counts and
 * countdowns agree with the server's while Skip moves the time. Claims are sent through the reward
 * manager, and the reward shows up as a popup once the answer has been handled.
 */
#include "meta/rewards/RewardManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using RewardsTest = OnlineTest;

TEST_F(RewardsTest, UnclaimedPacksAreShownOneAtATimeUntilTheyAreClaimed) {
    Server("grant pack wood");
    Server("grant pack gold");
    LogIn();
    EXPECT_THAT(presenter->Take(), ElementsAre("Reward"));
    EXPECT_EQ(presenter->lastReward.boosters(0).booster_id(), "wood");
    // Claiming and closing are both needed: the claim takes "wood" off the server's list, and the
    // closed window makes room for "gold", which stays on the list until it is claimed too.
    RewardManager::ClaimReward(presenter->lastReward);
    PopWindow();
    EXPECT_EQ(presenter->lastReward.boosters(0).booster_id(), "gold");
    EXPECT_THAT(ServerState().unclaimed_packs(), ElementsAre(presenter->lastReward));
}

TEST_F(RewardsTest, FreeBoostersRefillAsOnTheServerAndStopWhenFull) {
    LogIn();
    const auto& free = *m.rewardManager->FreeBoostersModel();
    const std::chrono::seconds refill(free.FreeBoosterDurationInSeconds());
    // Runs one round more than there are slots, so the boosters are full even from an empty start
    // and the last round shows that the count stops there. The extra second carries each skip past
    // the refill.
    for (int step = 0; step <= free.FreeBoostersSlotsNumber(); ++step) {
        Skip(refill + 1s);
        EXPECT_EQ(free.numberOfOwnedBoosters.Value(), ServerState().free_boosters().number_of_owned_boosters());
    }
    ASSERT_EQ(free.numberOfOwnedBoosters.Value(), free.FreeBoostersSlotsNumber());

    m.rewardManager->ClaimFreeBoosterRequest();
    Skip(0s);
    EXPECT_NEAR(free.SecondsLeftToNext(), refill.count(), 1);
    // The second claim must not restart the countdown that the first one began, so 100 seconds are
    // already gone from it.
    Skip(100s);
    m.rewardManager->ClaimFreeBoosterRequest();
    Skip(0s);
    EXPECT_NEAR(free.SecondsLeftToNext(), refill.count() - 100, 1);
    EXPECT_EQ(free.numberOfOwnedBoosters.Value(), free.FreeBoostersSlotsNumber() - 2);
    EXPECT_THAT(presenter->Take(), ElementsAre("Reward", "Reward"));
}

TEST_F(RewardsTest, ShellBoostersKeepTheLoginsCountAndAreToppedUpEachDayToTheirMaximum) {
    PatchContent(R"({"settings": {"shellsNeeded": 5, "dailyShellBoostersLimit": 2, "maxAvailableShellBoosters": 5}})");
    Server("grant shells 5");
    // More than one booster needs stands as the login gives it; only a change is cut.
    editLogin = [](LoginReply& reply) { reply.mutable_shell_boosters()->set_number_of_owned_shells(7); };
    LogIn();
    auto& shells = *m.rewardManager->ShellBoostersModel();
    EXPECT_EQ(shells.numberOfOwnedShells.Value(), 7);
    shells.numberOfOwnedShells.SetValue(8);
    EXPECT_EQ(shells.numberOfOwnedShells.Value(), 5);

    m.rewardManager->ClaimShellBoosterRequest();
    Frames();
    EXPECT_THAT(presenter->Take(), ElementsAre("Reward"));
    EXPECT_EQ(shells.numberOfOwnedShells.Value(), 0);
    // The skips cover three days. At 2 boosters a day that would add 6, so the maximum of 5 is
    // reached whatever the count was at the start.
    for (const auto pause : {0h, 24h, 48h}) {
        Skip(pause);
        EXPECT_EQ(shells.savedShellBoosters.Value(), ServerState().shell_boosters().saved_shell_boosters());
        EXPECT_GT(shells.SecondsLeftToNextReset(), 0);
    }
    EXPECT_EQ(shells.savedShellBoosters.Value(), 5);
}

TEST_F(RewardsTest, ADuelBoosterOpensAfterItsWaitWhichSurvivesARestart) {
    Server("grant duel-pack duel_medium");
    LogIn();
    auto booster = m.rewardManager->DuelBoosterModels().at(0);
    const int duration = booster->content->durationInSeconds;
    EXPECT_FALSE(m.rewardManager->IsDuelBoosterOpening());
    // The request tells the server and StartOpen starts the countdown on the client. A second
    // StartOpen must not begin it again, so 100 seconds later the time left is the duration less
    // 100.
    RewardManager::SendStartOpenDuelBooster(booster->id);
    booster->StartOpen();
    Skip(100s);
    booster->StartOpen();
    EXPECT_NEAR(booster->SecondsLeft(), duration - 100, 1);

    LogIn();
    // The login builds new models, so the booster is fetched again; its time left now comes from
    // the server.
    booster = m.rewardManager->DuelBoosterModels().at(0);
    EXPECT_TRUE(m.rewardManager->IsDuelBoosterOpening());
    EXPECT_NEAR(booster->SecondsLeft(), duration - 100, 2);

    Skip(std::chrono::seconds(duration));
    m.rewardManager->ClaimDuelBoosterRequest(booster->id, false);
    // The booster leaves the list with the claim itself, before the frames that bring its reward.
    EXPECT_THAT(m.rewardManager->DuelBoosterModels(), IsEmpty());
    Frames();
    EXPECT_THAT(presenter->Take(), ElementsAre("Reward"));
    EXPECT_TRUE(m.rewardManager->GetBoosterModel(presenter->lastReward.boosters(0).booster_id()));
}

}  // namespace
}  // namespace vantel
