/*
 * Puts the main screen into states by writing to the managers and models behind it, then reads the
 * labels that the player would see. Shown both waits and reads, so most checks need no explicit
 * pause, but each call also moves the game's time on. The cases cover limits of counts and places,
 * a change of lure and weapon, a full row of packs, the experience bar and the list of active
 * buffs.
 */
#include "engine/assets/Templates.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "meta/Common.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/PlayerManager.h"
#include "meta/rewards/RewardManager.h"
#include "screens/bars/PlayerRow.h"
#include "screens/bars/TopBarProfile.h"
#include "screens/buffs/ActiveBuffsPanel.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

/// The real game on its main screen, for the states that no script can bring about.
class MainScreenTest : public ScreenTest {
protected:
    /// Empty when it cannot be seen.
    std::string Shown(std::string_view path) {
        // Thirty frames pass before each look, which matters to tests that count time. The path
        // must lead to an object with a text, and if several match, the first is read. An empty
        // result means hidden or blank alike.
        game.Frames(30);
        const auto found = Inspector::FindVisible(path);
        return found.empty() ? "" : found.front()->GetComponent<Text>()->VisibleText();
    }
};

TEST_F(MainScreenTest, ShowsPlacesCountsAndNamesAsTheyFit) {
    // Places up to 99 are written out and 100 becomes 99+. Zero and below mean no place: the label
    // is empty and the picture for having no rank is visible, and it is hidden for any real place.
    for (const auto& [place, text] : {std::pair(1, "1"), {0, ""}, {99, "99"}, {-1, ""}, {100, "99+"}}) {
        Manager::m.championshipManager->updatePlayerPosition(place);
        EXPECT_EQ(Shown("currentRank"), text);
        EXPECT_EQ(Inspector::FindVisible("noRankImage").empty(), place > 0);
    }
    // This badge has its own limit: 99 is still a number, 100 turns into an exclamation mark, and
    // zero shows nothing.
    for (const auto& [count, text] : {std::pair(99, "99"), {100, "!"}, {0, ""}}) {
        meta::Backpack().cardFusionCount->SetAmount(count);
        EXPECT_EQ(Shown("upgradesLureAmount/label"), text);
    }
    // The markup in a name must appear as typed instead of making the text bold.
    playerRow::Profile().name.SetValue("<b>Al</b>");
    EXPECT_EQ(Shown("playerName"), "<b>Al</b>");
}

TEST_F(MainScreenTest, WeaponBadgeAndChanceBuffFollowTheLure) {
    script.Execute("tap chanceBuff");
    EquipmentManager& equipment = *Manager::m.equipmentManager;
    // The old weapon is remembered before the lure changes, because CurrentWeaponState answers for
    // the new lure's weapon from then on.
    const auto firstWeapon = equipment.CurrentWeaponState();
    const auto lynx = LureModel::GetModel("lynx_lynx");
    equipment.EquipLure(lynx);
    equipment.CurrentWeaponState()->upgradesAvailable->SetAmount(7);
    // The old weapon changes last. If the badge were still listening to it, the label would read 3
    // instead of 7.
    firstWeapon->upgradesAvailable->SetAmount(3);
    EXPECT_EQ(Shown("weaponIndicator/label"), "7");

    // At level 0 the lure can no longer carry the buff, so the button disappears. The server's
    // count covers the whole run: the tap at the start and the removal here make 2.
    lynx->SetLevel(0);
    script.Execute("expect-hidden chanceBuff");
    script.Execute("expect-server received SetBuffEquippedRequest => 2");
}

TEST_F(MainScreenTest, MoreDuelPacksThanSlotsFillTheRow) {
    DuelBoosterInfo pack;
    pack.set_model_id("duel_small");
    // Five packs with different ids are added for a row that has four slots. The fifth must
    // neither add a button nor break the row.
    for (int id = 1; id <= 5; ++id) {
        pack.set_id(id);
        Manager::m.rewardManager->AddDuelBoosterModel(pack);
    }
    game.Frames();
    EXPECT_EQ(Inspector::FindVisible("packButton").size(), 4U);
}

TEST_F(MainScreenTest, ProfileBarCatchesUpOnExperienceAfterHidingAndPausing) {
    const auto bar = Manager::m.windowManager->TopBarProfile().As<TopBarProfile>();
    const auto setExperience = [](int level, int current, int next) {
        PlayerLevelInfo info;
        info.set_level(level);
        info.set_current_level_xp(current);
        info.set_next_level_xp(next);
        Manager::m.playerManager->SetLevelInfo(info);
    };
    // The fill is read from the right anchor, which runs from 0 for empty to 1 for full. It is
    // looked up afresh on each call, as the bar is switched off and on in between.
    const auto fill = [] {
        return Inspector::FindVisible("profileProgressBar/fill").at(0)->GetComponent<RectTransform>()->AnchorMax().x;
    };
    bar->Host().SetActive(true);
    game.Frames(2);
    // The experience changes while the bar is hidden and cannot animate. Once shown again it must
    // catch up to 30 of 120, a fill of 0.25.
    bar->Host().SetActive(false);
    setExperience(10, 30, 120);
    bar->Host().SetActive(true);
    EXPECT_EQ(Shown("currentXp"), "30");
    EXPECT_FLOAT_EQ(fill(), 0.25f);

    // While paused the bar keeps the old figures, even though the new level has arrived and two
    // seconds pass.
    bar->PauseExpAnimation();
    setExperience(11, 20, 200);
    game.Seconds(2);
    EXPECT_EQ(Shown("currentXp"), "30");
    bar->ResumeExpAnimation();
    // The times follow the animation: after 0.9 seconds the old level is nearly full, and after
    // 2.1 in all the bar has started again and stands at 20 of 200, or 0.1.
    game.Seconds(0.9);
    EXPECT_GT(fill(), 0.9f) << "the bar runs full for the new level";
    game.Seconds(1.2);
    EXPECT_EQ(Shown("currentXp"), "20");
    EXPECT_EQ(Shown("nextXp"), "/ 200");
    EXPECT_FLOAT_EQ(fill(), 0.1f);
}

TEST_F(MainScreenTest, ActiveBuffsAreListedForThreeSeconds) {
    script.Execute("tap weightBuff");
    const auto panel =
        Templates::Instantiate("Gui/Elements/ActiveBuffsPanel", &Manager::m.windowManager->GetCurrentWindow()->Host());
    // The panel's time begins about here. The two calls to Shown use up sixty frames of it, so 2.1
    // further seconds are enough to see it gone. Another call to Shown would shift that.
    panel->GetComponent<ActiveBuffsPanel>()->Setup();
    EXPECT_EQ(Shown("buffLabel"), "Weight");
    EXPECT_EQ(Shown("modifier"), "+15%");
    game.Seconds(2.1);
    // The reference turns false once the panel is destroyed, so this tells a panel that has gone
    // from one that is only hidden.
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace vantel
