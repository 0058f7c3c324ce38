/*
 * Checks what a login puts into the player's models and what later messages do to them: names,
 * levels and their popups, money, and features that open with progress. Model values change as
 * messages arrive, while popups wait until the main window is free, so tests look at Profile() and
 * at the presenter separately. The last fixture logs in again and again with one part of the reply
 * missing or bad, and expects the managers to be set up all the same.
 */
#include "meta/championships/RankingManager.h"
#include "meta/duels/DuelManager.h"
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/events/EventsManager.h"
#include "meta/player/FeatureLockManager.h"
#include "meta/player/StartPopupManager.h"
#include "meta/rewards/RewardManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerTest : public OnlineTest {
protected:
    static PlayerPublicInfoModel& Profile() { return *Manager::m.playerManager->Model()->PublicInfo(); }
};

TEST_F(PlayerTest, TheLoginFillsTheModelsAndARestartFindsTheSameAccount) {
    LogIn();
    const LoginReply state = ServerState();
    EXPECT_EQ(Profile().playerId, state.info().player_id());
    EXPECT_EQ(Profile().level.Value(), state.levelinfo().level());
    EXPECT_EQ(Profile().nextLevelXp.Value(), state.levelinfo().next_level_xp());
    EXPECT_EQ(meta::Backpack().currenciesModel->Balance(SC), state.soft_currency());
    EXPECT_EQ(meta::Backpack().CurrentLure()->PreyId(), state.equipped_lure());
    EXPECT_TRUE(meta::Backpack().CurrentLure()->Equipped());
    EXPECT_TRUE(LureModel::GetModel("ursus_maritimus")->IsLureLocked());
    EXPECT_TRUE(LocationModel::GetModel("location_forest")->IsUnlocked());
    EXPECT_FALSE(LocationModel::GetModel("location_snow")->IsUnlocked());
    // Unknown ids are met in two ways: AnimalModel gives back null, LureModel throws. Callers have
    // to handle the one that applies.
    EXPECT_EQ(AnimalModel::GetModel("unicorn"), nullptr);
    EXPECT_THROW(LureModel::GetModel("unicorn"), std::out_of_range);
    EXPECT_TRUE(m.startPopupManager->isRodoToShow);

    // The model shows the new name before a frame has run. Whether another change is allowed is
    // compared with the server after Frames(), and the second login shows that the name was stored
    // there.
    m.playerManager->ChangeName("Robin");
    EXPECT_EQ(Profile().name.Value(), "Robin");
    Frames();
    EXPECT_EQ(m.playerManager->NameChangeAvailable(), ServerState().name_change_available());

    LogIn();
    EXPECT_TRUE(m.playerManager->IsMe(state.info().player_id()));
    EXPECT_EQ(Profile().name.Value(), "Robin");
}

TEST_F(PlayerTest, OnlyANameWithBothTagsIsUnwrapped) {
    // The two tags take 19 characters together. "<noparse>Rob" has 12, too few to hold both, so
    // cutting by length would go wrong. The last name has 27, enough for both, so a check of the
    // length alone would cut off part of the name.
    const std::pair<std::string, std::string> names[] = {
        {"<noparse>Robin</noparse>", "Robin"},
        {"<noparse>Rob", "<noparse>Rob"},
        {"<noparse>Robin of the woods", "<noparse>Robin of the woods"}};
    for (const auto& name : names) {
        editLogin = [&](LoginReply& reply) { reply.mutable_info()->set_name(name.first); };
        LogIn();
        EXPECT_EQ(Profile().name.Value(), name.second);
        EXPECT_EQ(Received("ChangeNameRequest"), 1);
    }
}

TEST_F(PlayerTest, LevelUpsWaitForTheMainWindowAndComeBeforeTheirLocations) {
    Server("set level 3");
    LogIn();
    int notifications = 0;
    m.playerManager->Model()->onValueChanged.Add(this, [&] { ++notifications; });
    // Covers the main window, which holds the popups back. The model does not wait: the level goes
    // from 3 to 5 with one notification for each step.
    PushBlankWindow();
    Server("grant level");
    Server("grant level");
    EXPECT_EQ(Profile().level.Value(), 5);
    EXPECT_EQ(notifications, 2);
    EXPECT_THAT(presenter->Take(), IsEmpty());

    PopWindow();
    EXPECT_THAT(presenter->Take(), ElementsAre("LevelUp 4", "LevelUp 5", "LocationUnlocked location_snow"));

    // A level below the current 5 brings no popup. The unknown location is logged and not
    // announced, but the reward that came with it is still shown.
    ExpectError("Unknown location \"atlantis\"");
    Push(Wire<LevelUpInfo>("level: 1"));
    Push(Wire<LocationUnlockedInfo>("location_id: 'atlantis' reward { id: 7 }"));
    Frames();
    EXPECT_THAT(presenter->Take(), ElementsAre("Reward"));
}

TEST_F(PlayerTest, AsksForARatingAtTheListedLevelsAndThenAtIntervals) {
    // Once the last listed level has passed, the interval counts on from it: 6 + 4 = 10, then 10 +
    // 4 = 14.
    PatchContent(R"({"settings": {"specificLevelsRateUs": [3, 6], "afterSpecificLevelsEveryXLevelRateUs": 4}})");
    LogIn();
    std::vector<int> asked;
    for (int level = 2; level <= 14; ++level) {
        Push(Wire<LevelUpInfo>(fmt::format("level: {}", level)));
        Frames();
        // back() needs a popup to look at, which the level-up itself provides here because every
        // level is above the one before. The rating request is recorded after it.
        if (presenter->Take().back() == "RateUs") asked.push_back(level);
    }
    EXPECT_THAT(asked, ElementsAre(3, 6, 10, 14));
}

TEST_F(PlayerTest, ALevelUpBetweenTheLoginAndTheContentIsNotLost) {
    PatchContent(R"({"settings": {"specificLevelsRateUs": [2]}})");
    BeginLogin();
    Server("grant level");
    // Makes sure that the level-up really came before the content; without this the test could
    // pass while checking an ordinary level-up.
    ASSERT_FALSE(m.contentManager->onContentLoaded.IsFinished());
    FinishLogin();
    EXPECT_EQ(Profile().level.Value(), 2);
    EXPECT_THAT(presenter->Take(), ElementsAre("LevelUp 2", "RateUs"));
}

TEST_F(PlayerTest, PendingMoneyCountsAsOwned) {
    CurrenciesModel money;
    money.softCurrency.SetValue(10);
    money.tempSoftCurrency = 100;
    // 10 settled and 100 pending cover exactly 110, so 111 is refused. Spending 50 takes it all
    // from the settled part, which goes down to -40 while the 100 stay pending. Moving them over
    // then gives 60.
    EXPECT_TRUE(money.CheckIfHaveCurrency(SC, 110));
    EXPECT_FALSE(money.TrySpendCurrency(SC, 111));
    EXPECT_FALSE(money.TrySpendCurrency(HC, 1));
    EXPECT_TRUE(money.TrySpendCurrency(SC, 50));
    EXPECT_EQ(money.Balance(SC), -40);
    money.AddCurrencyFromTemp(SC, 100);
    EXPECT_EQ(money.Balance(SC), 60);
    EXPECT_EQ(money.tempSoftCurrency, 0);

    // However much a server grants, a balance stops at the ends of its range.
    constexpr int most = std::numeric_limits<int>::max();
    // The factor is widened before it is multiplied, as twice the largest int does not fit an int.
    // The pending amount must fall by the full sum on each transfer and reach 0, even though the
    // balance is cut at its maximum.
    money.tempSoftCurrency = int64_t{most} * 2;
    money.AddCurrencyFromTemp(SC, most);
    money.AddCurrencyFromTemp(SC, most);
    EXPECT_EQ(money.Balance(SC), most);
    EXPECT_EQ(money.tempSoftCurrency, 0);
    // The first call stops one above the smallest int, so it is the second that needs the limit.
    money.Add(HC, -most);
    money.Add(HC, -most);
    EXPECT_EQ(money.Balance(HC), std::numeric_limits<int>::min());
}

TEST_F(PlayerTest, FeaturesOpenOnceAtTheirLevelOrCountOfHunts) {
    using enum FeatureLockManager::FeatureType;
    PatchContent(R"({"progress": {"unlockFeatureCriterias": {"CHAMPIONSHIPS": null,
        "DUELS": {"type": "HUNTS_COUNT", "count": 2}, "EVENTS": {"type": "PLAYER_LEVEL", "count": 2}}}})");
    Server("consent");
    Server("catch cervus_canadensis 100");
    BeginLogin();
    FeatureLockManager& locks = *m.featureLockManager;
    // A null criterion means no condition, yet the feature stays closed until the content that
    // says so has been loaded.
    EXPECT_FALSE(locks.IsFeatureUnlocked(CHAMPIONSHIPS));
    FinishLogin();
    EXPECT_TRUE(locks.IsFeatureUnlocked(CHAMPIONSHIPS));

    std::string opened;
    locks.AddUnlockCallback(DUELS, {this, [&] { opened += "a"; }});
    locks.AddUnlockCallback(DUELS, {this, [&] { opened += "b"; }});
    locks.AddUnlockCallback(EVENTS, {this, [&] { opened += "e"; }});
    // The catch on the server makes the count 1. A failed hunt leaves it there, a successful one
    // makes it 2 and opens the duels, and a further one must not run the callbacks again, so "a"
    // and "b" each appear once, in the order they were added. "e" follows with level 2.
    locks.OnMinigameFinished(false);
    EXPECT_FALSE(locks.IsFeatureUnlocked(DUELS));
    EXPECT_EQ(locks.GetUnlockConditions(DUELS).current, 1);
    locks.OnMinigameFinished(true);
    EXPECT_TRUE(locks.IsFeatureUnlocked(DUELS));
    locks.OnMinigameFinished(true);
    EXPECT_FALSE(locks.IsFeatureUnlocked(EVENTS));
    Server("grant level");
    EXPECT_EQ(opened, "abe");
}

// Holds the checks that a login has to meet whichever part of its reply was damaged.
class DamagedLoginTest : public OnlineTest {
protected:
    void ExpectEverythingSetUp() {
        // A failure here leaves this function only, and the calling test goes on with its next
        // checks. Stopping matters less for the lure than for the count of hunted animals below,
        // which needs an account with earlier hunts, such as the advanced one.
        ASSERT_TRUE(meta::Backpack().CurrentLure());
        EXPECT_EQ(meta::Backpack().Buffs().size(), 5u);
        EXPECT_EQ(meta::Backpack().WeaponTokens().size(), meta::Content().weaponTokens.size());
        EXPECT_EQ(m.equipmentManager->WeaponStates().size(), meta::Content().weapons.size());
        EXPECT_TRUE(m.rewardManager->FreeBoostersModel() && m.rewardManager->ShellBoostersModel());
        EXPECT_EQ(m.featureLockManager->PlayerLevel(), m.playerManager->Model()->PublicInfo()->level.Value());
        EXPECT_GT(m.featureLockManager->HuntedAnimals(), 0);
        EXPECT_TRUE(m.startPopupManager->isLoggedIn);
    }
};

TEST_F(DamagedLoginTest, AnyOnePartMayBeAbsent) {
    // Announced before the loop, since the errors come up inside LogIn. With equipped_lure
    // cleared, for one, the id reads as an empty string.
    ExpectError("Unknown equipped lure \"\"");
    ExpectError("No lure in current location is available");
    Server("advanced");
    // Goes through the message's descriptor, so a field added to LoginReply is covered without a
    // change here.
    for (int index = 0; index < LoginReply::descriptor()->field_count(); ++index) {
        const auto* field = LoginReply::descriptor()->field(index);
        if (field->name().ends_with("_hash")) continue;  // without them there is no content to set up from
        SCOPED_TRACE(field->name());
        // The field is captured by value because editLogin outlives this round of the loop.
        editLogin = [field](LoginReply& reply) { LoginReply::GetReflection()->ClearField(&reply, field); };
        LogIn();
        ExpectEverythingSetUp();
        EXPECT_EQ(m.eventsManager->Events().empty(), field->name() == "events");
    }
}

TEST_F(DamagedLoginTest, ABadEntryIsLoggedAndSkipped) {
    // The first text is merged into an otherwise good reply; the second is part of the error that
    // must be logged, or empty where none is expected.
    const std::pair<std::string, std::string> faults[] = {
        {"available_locations: 'atlantis'", "Unknown location"},
        {"equipped_lure: 'unicorn' lures { prey_id: 'unicorn' level: 1 }", "Unknown equipped lure"},
        {"duel_boosters { model_id: 'mystery' }", "Skipping a duel booster"},
        {"offers { id: 'twice' } offers { id: 'twice' }", "repeated offer"},
        {"best_hunts { animal_id: 'twice' } best_hunts { animal_id: 'twice' }", "second best hunt"},
        {"duel { location_id: 'nowhere' }", "nowhere"},
        {"duel { location_id: 'location_forest' participants {} }", "lacks a side"},
        {"events { id: 'mystery' }", "Skipping the event mystery"},
        {"events { id: 'ranger_trail' }", "too few task groups"},
        // Ids that name nothing the client knows, and that it passes over without a word.
        {"lures { prey_id: 'unicorn' level: 2 amount: 3 }", ""},
        {"weapons { id: 'blunderbuss' } weapons { id: 'rifle_forest' upgrades { id: 'bayonet' value: 1 } }", ""},
        {"weapon_tokens { weapon_token_id: 'slug' amount: 3 }", ""},
        {"buffs { type: 9 amount: 2 } equipped_buffs: 9", ""},
        {"current_championship { animals_ids: 'unicorn' basket_id: 'nowhere' }", ""},
        {"best_hunts { animal_id: 'unicorn' }", ""},
    };
    Server("advanced");
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.first);
        if (!fault.second.empty()) ExpectError(fault.second);
        // Merging appends to lists and overwrites single values, so a bad entry stands behind the
        // good ones, which must survive it. That is why two events remain even when a second
        // ranger_trail is turned down.
        editLogin = [&](LoginReply& reply) { reply.MergeFrom(Wire<LoginReply>(fault.first)); };
        LogIn();
        ExpectEverythingSetUp();
        // Holds even when the reply equips a unicorn: the client has to fall back on a lure that
        // the player owns.
        EXPECT_FALSE(meta::Backpack().CurrentLure()->IsLureLocked());
        EXPECT_FALSE(m.duelManager->CurrentDuel());
        EXPECT_EQ(m.eventsManager->Events().size(), 2u);
    }
}

}  // namespace
}  // namespace vantel
