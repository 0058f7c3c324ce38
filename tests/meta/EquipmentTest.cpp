/*
 * Checks that lures, weapon traits, mounted gear and buffs end up on the client as the server
 * records them, and that the badge counters follow. Content patches, server commands and changes
 * to the login reply are made before LogIn, which builds the models from them. The tests then act
 * through equipmentManager and buffManager, or on a model directly, and compare the outcome with
 * ServerState() or with the popups that the presenter recorded. Work that finishes over later
 * frames needs Frames() before its outcome is checked.
 */
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;
using Phase = WeaponTraitState::Phase;

class EquipmentTest : public OnlineTest {
protected:
    static CurrenciesModel& Money() { return *meta::Backpack().currenciesModel; }

    /// A small tree for the forest rifle: "root" opens "aim" and "purse", and either of those opens "crown".
    void UseSmallTree() {
        // The crown is listed first but has order 3, so the states must be sorted by order for the
        // phase strings below to read root, aim, purse, crown. Five tokens pay for root (3) and
        // aim (2) and nothing more. Root alone has levelsUpWeapon.
        PatchContent(R"({"settings": {"weaponsSettings": {"traitLevelByWeaponLevel": [1, 2]}},
          "weapons": {"rifle_forest": {"traits": [
            {"id": "crown", "order": 3, "type": "improved_luck_rarity", "rarity": "EPIC", "price": 9,
             "unlockedBy": [{"traitId": "aim"}, {"traitId": "purse"}], "levels": [{"maxValue": 1}, {"maxValue": 1}, {"maxValue": 1}]},
            {"id": "root", "order": 0, "type": "animal_weight", "price": 3, "levelsUpWeapon": true, "startingValue": 0.1,
             "rerollPrice": {"SC": 60}, "rerollBulkPrice": {"HC": 20},
             "levels": [{"maxValue": 0.2}, {"maxValue": 0.3}, {"maxValue": 0.4}]},
            {"id": "aim", "order": 1, "type": "accuracy", "price": 2, "startingValue": 0.15,
             "unlockedBy": [{"traitId": "root"}], "levels": [{"maxValue": 1}, {"maxValue": 1}, {"maxValue": 1}]},
            {"id": "purse", "order": 2, "type": "increased_rewarded_hunts", "price": 2,
             "unlockedBy": [{"traitId": "root"}], "levels": [{"maxValue": 1}, {"maxValue": 1}, {"maxValue": 1}]}]}},
          "server": {"newPlayer": {"belongings": {"weaponTokens": {"token_forest": 5}}}}})");
    }

    // Looked up anew on each call, so it still yields the live weapon after a test has logged in a
    // second time.
    static std::shared_ptr<WeaponState> Rifle() { return Manager::m.equipmentManager->CurrentWeaponState(); }
    static std::shared_ptr<WeaponTraitState> Trait(const std::string& id) {
        return meta::FindById(Rifle()->weaponTraits, id);
    }

    // One letter per trait, in list order, picked by the phase's number. This works only while the
    // phases are numbered 0 to 2 in the order of "LPO". A bought trait shows O, one that may be
    // bought next P, and one still closed L.
    static std::string Phases() {
        std::string letters;
        for (const auto& trait : Rifle()->weaponTraits) letters += "LPO"[static_cast<int>(trait->phase.Value())];
        return letters;
    }
};

TEST_F(EquipmentTest, CardsUnlockALureAndPayForUpgradesInARow) {
    LogIn();
    const auto lure = LureModel::GetModel("sus_scrofa");
    const auto& levels = lure->Animal()->LureLevels();
    const auto forest = lure->Animal()->Location();
    // The lure is not owned yet: a single card raises it to level 1 and is used up, so the amount
    // is back at 0.
    lure->SetAmount(1);
    EXPECT_EQ(std::pair(lure->Level(), lure->Amount()), std::pair(1, 0));

    // levels[n].nextLevel is the number of cards that leads from level n to n + 1. With costs of 2
    // and 4, say, the rows would be 1 card for no upgrade, 5 for one and 6 for two, so the count
    // runs through successive levels.
    const int twoUpgrades = levels[1].nextLevel + levels[2].nextLevel;
    for (const auto& [cards, upgrades] :
         {std::pair(levels[1].nextLevel - 1, 0), {twoUpgrades - 1, 1}, {twoUpgrades, 2}}) {
        lure->SetAmount(cards);
        EXPECT_EQ(lure->UpgradesAvailable(), upgrades);
        // Both badges repeat this lure's count, so a new amount must replace the lure's earlier
        // share rather than add to it.
        EXPECT_EQ(meta::Backpack().cardFusionCount->Amount(), upgrades);
        EXPECT_EQ(forest->fusionCards->Amount(), upgrades);
    }

    LureModel preview(*lure);
    // The lure holds exactly twoUpgrades cards, so a need of one more puts the next level out of
    // the copy's reach, while the original stays upgradable.
    preview.SetNextLevel(twoUpgrades + 1);
    EXPECT_FALSE(preview.IsUpgradeAvailable());
    EXPECT_TRUE(lure->IsUpgradeAvailable());

    // At the last level there is nothing to upgrade to, however many cards are held, and the
    // lure's share has to leave the badge too.
    lure->Update(static_cast<int>(levels.size()) - 1, 100'000);
    EXPECT_FALSE(lure->IsUpgradeAvailable());
    EXPECT_EQ(meta::Backpack().cardFusionCount->Amount(), 0);
}

TEST_F(EquipmentTest, ALureUpgradeCostsWhatTheServerChargesAndPendingMoneyDoesNotPay) {
    Server("advanced");
    LogIn();
    const auto lure = LureModel::GetModel("sus_scrofa");
    const int balance = Money().Balance(SC);
    // One coin short, with 50 pending. CurrenciesModel counts pending money as owned, so the
    // refusal shows that TryUpgradeLure goes by the settled balance.
    Money().softCurrency.SetValue(lure->UpgradePrice() - 1);
    Money().tempSoftCurrency = 50;
    EXPECT_FALSE(m.equipmentManager->TryUpgradeLure(lure, true));
    EXPECT_THAT(presenter->Take(), ElementsAre("NoCurrency SC"));

    // The server's balance was not lowered, so the client's goes back to match it; otherwise the
    // two would differ after the upgrade.
    Money().softCurrency.SetValue(balance);
    EXPECT_TRUE(m.equipmentManager->TryUpgradeLure(lure, true));
    m.equipmentManager->EquipLure(lure);
    const LoginReply state = ServerState();
    const Lure* held = meta::FindBy(state.lures(), &Lure::prey_id, "sus_scrofa");
    EXPECT_EQ(std::pair(lure->Level(), lure->Amount()), std::pair(held->level(), held->amount()));
    // A fixed level keeps the comparison above from passing when neither side has changed.
    EXPECT_EQ(lure->Level(), 4);
    EXPECT_EQ(Money().Balance(SC), state.soft_currency());
    EXPECT_EQ(state.equipped_lure(), "sus_scrofa");
    EXPECT_FALSE(LureModel::GetModel("cervus_canadensis")->Equipped());
}

TEST_F(EquipmentTest, ALockedLureGivesWayToTheHighestOwnedOneOfItsLocation) {
    Server("grant cards vulpes_vulpes 1");
    Server("grant cards lynx_lynx 1");
    // Only the reply is changed, not the server's own record. The client finds ursus_arctos locked
    // and picks a lure that it owns, and the last check holds only if the server's record names
    // that pick too.
    editLogin = [](LoginReply& reply) { reply.set_equipped_lure("ursus_arctos"); };
    LogIn();
    EXPECT_EQ(meta::Backpack().CurrentLure()->PreyId(), "vulpes_vulpes");
    EXPECT_EQ(ServerState().equipped_lure(), "vulpes_vulpes");
}

TEST_F(EquipmentTest, ALocationFindsItsProgressEntryByAPartOfItsId) {
    PatchContent(R"({"progress": {"locationsProgress": [{"location": "location_forest", "unlockLevel": 1}]}})");
    LogIn();
    auto record = std::make_shared<LocationContentModel>();
    // This id merely contains "location_forest", which is enough to take that entry's unlockLevel
    // of 1. The patched list has no entry for location_snow, which therefore counts as coming
    // soon.
    record->id = "location_forest_night";
    EXPECT_EQ(LocationModel(record).UnlockLevel(), 1);
    EXPECT_TRUE(LocationModel::GetModel("location_snow")->IsComingSoon());
    EXPECT_EQ(LocationModel::GetModel("location_snow")->StaticIntroModel().assetName, "location_snow@intro");

    const FakeLocationModel all("all_locations", {});
    EXPECT_TRUE(all.IsUnlocked() && all.Id().empty() && all.Animals().empty());
}

TEST_F(EquipmentTest, BuyingTraitsOpensTheTreeAndTheBadgeCountsWhatIsLeft) {
    UseSmallTree();
    LogIn();
    EXPECT_EQ(Phases(), "PLLL");
    EXPECT_FLOAT_EQ(Trait("root")->MaxValue(), 0.2f);

    // Root costs 3 of the 5 tokens. The 2 left would buy aim or purse but not both, so the badge
    // shows 1 although two traits are open. The weapon's new level also lifts root's maximum from
    // 0.2 to 0.3.
    m.equipmentManager->UpgradeWeaponTrait(Trait("root"));
    EXPECT_EQ(Phases(), "OPPL");
    EXPECT_EQ(Rifle()->upgradesAvailable->Amount(), 1);
    EXPECT_FLOAT_EQ(Trait("root")->MaxValue(), 0.3f);

    m.equipmentManager->UpgradeWeaponTrait(Trait("aim"));
    // The first pass sees what the purchases did on the client, the second what a new login
    // restores from the server. Aim alone opens the crown, since one entry of unlockedBy is
    // enough, and its starting value of 0.15 makes the stat 1.15.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Phases(), "OOPP");
        EXPECT_EQ(Rifle()->level.Value(), 1);
        EXPECT_EQ(Rifle()->Token()->amount.Value(), 0);
        EXPECT_EQ(Rifle()->upgradesAvailable->Amount(), 0);
        EXPECT_FLOAT_EQ(Rifle()->HeartIncreaseStat(), 1.15f);
        LogIn();
    }
}

TEST_F(EquipmentTest, ARerollChargesItsCurrencyAndTakesTheServersValue) {
    UseSmallTree();
    // One coin less than the single reroll's 60, and exactly the 20 gems of the bulk reroll: the
    // first try must fail and leave the coins alone, the second must use up the gems.
    Server("set coins 59");
    Server("set gems 20");
    LogIn();
    const auto root = Trait("root");
    m.equipmentManager->UpgradeWeaponTrait(root);
    EXPECT_FALSE(m.equipmentManager->TryRerollWeaponTrait(root, false, {}));
    EXPECT_THAT(presenter->Take(), ElementsAre("NoCurrency SC"));

    std::vector<double> rolls;
    // The callback may run as late as the frames below, so rolls, captured by reference, has to
    // outlive them.
    EXPECT_TRUE(m.equipmentManager->TryRerollWeaponTrait(root, true,
                                                         {this, [&](const std::vector<double>& all) { rolls = all; }}));
    Frames();
    EXPECT_EQ(std::ssize(rolls), meta::Content().settings.weaponsSettings.traitRerollBulkSize);
    EXPECT_THAT(rolls, testing::Each(testing::Ge(root->MinValue())));
    EXPECT_FLOAT_EQ(root->currentValue.Value(), static_cast<float>(ServerState().weapons(0).upgrades(0).value()));
    EXPECT_GT(root->currentValue.Value(), root->MinValue());
    EXPECT_EQ(std::pair(Money().Balance(SC), Money().Balance(HC)), std::pair(59, 0));
}

TEST_F(EquipmentTest, ATraitsTypeDecidesItsReachAndItsFormat) {
    UseSmallTree();
    LogIn();
    EXPECT_EQ(Trait("aim")->DisplayTreeNodeValue(), "15%");
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(Trait("purse")->FormatValue(2.9f), "2");
    EXPECT_TRUE(Trait("crown")->DoesAffectAnimal(*AnimalModel::GetModel("vulpes_vulpes")));
    EXPECT_FALSE(Trait("crown")->DoesAffectAnimal(*AnimalModel::GetModel("sus_scrofa")));
    // One match in the list is enough: the crown affects LUCK, so SONAR beside it does no harm,
    // while SONAR alone fails.
    EXPECT_TRUE(Trait("crown")->DoesAffectBuffs(std::array{SONAR, LUCK}));
    EXPECT_FALSE(Trait("crown")->DoesAffectBuffs(std::array{SONAR}));
    // Type names are matched with their case; the content above writes "accuracy".
    EXPECT_EQ(WeaponTraitTypeHelper::FromString("Accuracy"), WeaponTraitType::UNKNOWN);
}

TEST_F(EquipmentTest, ChangingGearReportsOnceWhenTheLatestWeaponAndTheBulletAreThere) {
    for (const std::string name : {"rifle_forest", "rifle_snow", "bullet_1"}) {
        WriteAsset("templates/" + name + ".xml", "<Object/>");
    }
    LogIn();
    int weapons = 0;
    int successes = 0;
    m.equipmentManager->onWeaponLoaded.Add(this, [&] { ++weapons; });
    LocationModel::SetCurrent(LocationModel::GetModel("location_forest"));
    // No frame runs between the two changes, so the snow rifle is asked for before the forest
    // rifle can be reported. The overtaken load must stay silent: one onWeaponLoaded and one
    // success, both for the latest weapon.
    m.equipmentManager->ChangeGear();
    LocationModel::SetCurrent(LocationModel::GetModel("location_snow"));
    m.equipmentManager->ChangeGear({this, [&] { ++successes; }});
    EXPECT_EQ(successes, 0);
    Frames(3);
    EXPECT_EQ(std::pair(weapons, successes), std::pair(1, 1));
    EXPECT_THAT(gear->mounted->Name(), testing::StartsWith("rifle_snow"));
}

TEST_F(EquipmentTest, BuffsRunOutAndComeOffWithoutARequest) {
    editLogin = [](LoginReply& reply) {
        // MergeFrom appends to repeated fields, so the account's own buffs are cleared first. LUCK
        // comes without an amount, which reads as 0. SPEED is named as equipped but has no entry
        // of its own, and so does not count as equipped.
        reply.clear_buffs();
        reply.MergeFrom(
            Wire<LoginReply>("buffs { type: SONAR amount: 2 } buffs { type: LUCK } equipped_buffs: [LUCK, SPEED]"));
    };
    LogIn();
    BuffManager& buffs = *m.buffManager;
    const auto sonar = BuffManager::GetBuff("Sonar");
    const auto luck = BuffManager::GetBuff(LUCK);
    EXPECT_FALSE(BuffManager::GetBuff(SPEED)->Equipped());
    buffs.EquipBuff(sonar);
    EXPECT_THAT(ServerState().equipped_buffs(), ElementsAre(SONAR));

    std::vector<std::string> heard;
    buffs.onBuffsReduced.Add(this,
                             [&](const BuffManager::Buffs& active) { heard.push_back(std::to_string(active.size())); });
    buffs.onBuffChanged.Add(this, [&](const std::shared_ptr<BuffModel>& buff, bool) { heard.push_back(buff->Id()); });
    buffs.ReduceBuffs();
    buffs.ReduceBuffs();
    // The first reduction reports two active buffs, and then Luck, with nothing left, comes off.
    // The second reports Sonar alone, whose amount of 2 is then spent.
    EXPECT_THAT(heard, ElementsAre("2", "Luck", "1", "Sonar"));
    EXPECT_EQ(std::pair(sonar->Amount(), luck->Amount()), std::pair(0, 0));
    EXPECT_TRUE(buffs.ActiveBuffs().empty());
    // This one request came from EquipBuff; a buff that runs out sends none.
    EXPECT_EQ(Received("SetBuffEquippedRequest"), 1);
    EXPECT_EQ(BuffManager::GetBuffLocalizationId(CHANCE), "reward_buff_chance_title");
}

}  // namespace
}  // namespace vantel
