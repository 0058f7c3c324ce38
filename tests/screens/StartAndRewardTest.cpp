/*
 * Watches the game's start, from the splash to the first hunt, and the popups that hand out
 * rewards. What matters here is often visible for a few frames only, so many tests advance the
 * game by single frames and collect texts or screen rectangles, judging them after the loop. Tests
 * of the start use a fixture that leaves the game at its launch, while tests of rewards begin on
 * the main screen with everything unlocked. Checks that something was seen at all keep such a loop
 * from passing on an empty screen.
 */
#include <map>
#include <optional>
#include <set>

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "meta/player/PlayerManager.h"
#include "meta/world/AnimalModel.h"
#include "meta/world/LureModel.h"
#include "screens/championships/RewardsInfoWindow.h"
#include "screens/lures/LureCard.h"
#include "screens/rewards/RewardSlot.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

class RewardTableTest : public ScreenTest {};

TEST_F(RewardTableTest, EachRowShowsThePlaceOrTheRangeThatItEnds) {
    // A row that follows directly on the one before shows its own place alone; otherwise it starts
    // one after that: 10 after 3 gives "4-10", and 11 after 10 just "11".
    const std::vector<std::pair<std::vector<int>, std::vector<std::string>>> cases{
        {{1, 2, 3, 10, 50}, {"1", "2", "3", "4-10", "11-50"}},
        {{1, 2, 3, 10, 11}, {"1", "2", "3", "4-10", "11"}},
        {{1, 2, 3, 4}, {"1", "2", "3", "4"}},
    };
    for (const auto& [places, shown] : cases) {
        std::vector<RankingRewardItem> items;
        for (const int place : places) {
            ItemPackModel pack;
            pack.softCurrency = 10 * place;
            RankingRewardItem& item = items.emplace_back();
            item.place = place;
            item.reward = pack;
        }
        Windows().Push<RewardsInfoWindow>()->Setup(items);
        EXPECT_THAT(Texts("RewardsInfoWindow/positionText"), ElementsAreArray(shown));
        // The window is taken off and given two frames to go, so that the next case does not read
        // its rows as well.
        Windows().Pop();
        game.Frames(2);
    }
}

TEST_F(RewardTableTest, ALureCardAtItsTopLevelIsFullOnlyWithCards) {
    const auto card = Show<LureCard>("Gui/Elements/LureCard");
    // A copy, so that Update changes the level and amount of this lure only and not of the shared
    // model.
    const auto lure = std::make_shared<LureModel>(*LureModel::GetModel("cervus_canadensis"));
    const auto fill = [&] {
        // The bar is read only after two frames, which let the card follow the model's last
        // change.
        game.Frames(2);
        return card->Host().FindChild("progress/filledBar/fill")->GetComponent<Image>()->FillAmount();
    };
    // Update takes the level first and the amount second: level 10 with 5 cards.
    lure->Update(10, 5);
    ASSERT_EQ(lure->NextLevel(), 0) << "the content's top level needs no cards";
    card->Setup(lure);
    // At the top level there is no number of cards to divide by, so the bar knows two states: full
    // with cards at hand, empty with none.
    EXPECT_FLOAT_EQ(fill(), 1);
    lure->Update(10, 0);
    EXPECT_FLOAT_EQ(fill(), 0);
    lure->Update(2, 2);
    // Below the top the usual fraction applies again: 2 cards fill a quarter, so this level asks
    // for 8.
    EXPECT_FLOAT_EQ(fill(), 0.25f);
}

// Built on DrivenTest directly, because ScreenTest's SetUp would run past the splash that these
// tests have to see.
class StartTest : public DrivenTest {
protected:
    /// The loader text and the percent that the splash shows; an empty text once it shows none.
    static std::pair<std::string, int> Progress() {
        const auto found = Inspector::FindVisible("progressText");
        if (found.empty()) return {"", 0};
        const std::string shown = found.front()->GetComponent<Text>()->VisibleText();
        // The number starts right after the last space, so a text like "Loading 42%" splits into
        // "Loading " and 42; stoi stops at the percent sign. A space between the number and the
        // sign would break this.
        const size_t digits = shown.find_last_of(' ') + 1;
        return {shown.substr(0, digits), std::stoi(shown.substr(digits))};
    }
};

TEST_F(StartTest, TheBarRunsToItsEndOnceLoadedAndCyclesItsTextsWhileLoadingLasts) {
    ASSERT_TRUE(game.RunUntil([] { return !Progress().first.empty(); }, 1));
    std::vector<int> percents;
    // Samples every third frame until the splash shows no text. The full bar therefore has to stay
    // long enough for one sample to catch it at 100.
    for (auto shown = Progress(); !shown.first.empty(); shown = Progress()) {
        percents.push_back(shown.second);
        game.Frames(3);
    }
    ASSERT_THAT(percents, Not(IsEmpty()));
    // Equal neighbours are allowed, as the bar may stand still between two samples; only a step
    // back fails.
    EXPECT_TRUE(std::ranges::is_sorted(percents)) << "a start that has loaded does not start the bar again";
    EXPECT_EQ(percents.back(), 100);
    Play({"expect WELCOME"});

    // A weapon that never loads keeps the splash waiting.
    Play({R"(content {"locations": {"location_forest": {"basicWeaponBundle": {"assetName": "no_such_rifle"}}}})",
          "allow-error no_such_rifle"});
    std::vector<std::string> texts;
    auto last = Progress();
    // 1200 steps of two frames are enough to run through all the texts and to stay on the last one
    // for a while.
    for (int step = 0; step < 1200; ++step) {
        game.Frames(2);
        const auto shown = Progress();
        // An empty text would mean that the splash has gone although the weapon is still missing.
        ASSERT_FALSE(shown.first.empty());
        // A lower percent than before marks the start of a new cycle, which is allowed only from a
        // full bar.
        if (shown.second < last.second) {
            EXPECT_EQ(last.second, 100);
            EXPECT_LE(shown.second, 2) << "each cycle starts again at 1 %";
        }
        // Repeats in a row are folded, so a text is added only when it differs from the one
        // before.
        if (texts.empty() || texts.back() != shown.first) texts.push_back(shown.first);
        last = shown;
    }
    EXPECT_EQ(texts.size(), 6U) << "each of the six texts once, and the last one from then on";
    // Six entries could also hold one text twice after a change back; a set of equal size rules
    // that out.
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), texts.size());
}

TEST_F(StartTest, TheLocationLoadsHiddenUnderTheSplashAndShowsOnceItGoes) {
    LocationManager& locations = *Manager::m.locationManager;
    // The location exists before it is shown, so its presence is awaited first and its hidden
    // state checked afterwards.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(locations.CurrentLocation()); }, 10));
    EXPECT_FALSE(locations.CurrentLocation()->Host().IsActive());
    EXPECT_FALSE(locations.LocationVisible());
    Play({"expect WELCOME"});
    EXPECT_FALSE(locations.CurrentLocation()->Host().IsActive()) << "the consent panel is on the splash";
    Play({"tap acceptButton", "wait LocationStaticIntroWindow 2"});
    // Only after the consent is given and the intro window is on top may the location be active;
    // earlier it would be running unseen under the splash.
    EXPECT_TRUE(locations.CurrentLocation()->Host().IsActive());
}

TEST_F(StartTest, EveryStartThatGetsPastTheSplashIsCountedButOneThatNeedsAnUpdate) {
    // Counted from whatever number the session has at this point, so that the test does not depend
    // on earlier starts.
    const int first = PlayerManager::Session();
    Play({"expect WELCOME", "tap acceptButton", "wait LocationStaticIntroWindow 2"});
    EXPECT_EQ(PlayerManager::Session(), first + 1) << "the consent panel counts";
    Play({"relaunch", "home"});
    EXPECT_EQ(PlayerManager::Session(), first + 2);
    // The three seconds leave time for a late count, which would otherwise slip past the check
    // below.
    Play({"relaunch", "server version unsupported", "expect UPDATE NEEDED", "seconds 3"});
    EXPECT_EQ(PlayerManager::Session(), first + 2);
}

TEST_F(StartTest, AnIntroThatWasPausedIsThroughOnceTheNextHuntBegins) {
    // A phone leaves the game for a call, a desktop for another window: the start's stages are then no longer reported.
    Play({"double-tap acceptButton", "wait LocationStaticIntroWindow 2", "seconds 4"});
    // The pause falls into the middle of the intro and lasts for 30 frames, so some of its stages
    // pass unreported. The hunt that follows has to settle the intro instead; if it did not, the
    // relaunch would not come back to the main window with one hunt counted.
    Engine::SetPaused(true);
    game.Frames(30);
    Engine::SetPaused(false);
    Play({"seconds 10", "hunt win", "tap continueButton", "wait MainWindow 5", "tap huntButton", "expect-synced"});
    Play({"relaunch", "wait MainWindow 5", "expect Hunts: 1/8", "expect-synced"});
}

TEST_F(StartTest, WithoutItsIntroTheFirstStartBringsTheLocationsSoundIn) {
    Play({R"(content {"locations": {"location_forest": {"assetBundle": {"assetName": "Locations/location_forest"}}}})",
          "allow-error @intro", "tap acceptButton", "wait MainWindow 2", "seconds 1.5"});
    std::vector<float> loops;
    for (const auto& source : Manager::m.audioManager->GetComponentsInChildren<AudioSource>()) {
        // One-shot sounds may be playing too, so only looping sources are collected. Exactly two
        // are expected, each at full volume, which means that their fade has ended after the 1.5
        // seconds.
        if (source->IsPlaying() && source->IsLooping()) loops.push_back(source->Volume());
    }
    EXPECT_THAT(loops, ElementsAre(1.f, 1.f)) << "the music and the ambience";
}

TEST_F(RewardTableTest, ARowLongerThanTheViewIsCollectedFromItsFirstCard) {
    Play({"tap freeBoosterButton", "seconds 10", "expect-visible claimButton", "seconds 2"});
    const auto screenRect = [](const SceneObject& object) {
        return Canvases::ScreenRect(*object.GetComponent<RectTransform>());
    };
    const Rect view = screenRect(*Inspector::FindVisible("RewardPopup/scroll").at(0));
    const Rect row = screenRect(*Inspector::FindVisible("RewardPopup/rewardGroup").at(0));
    // A row that fits into the view would need no scrolling, and everything below would prove
    // nothing.
    ASSERT_GT(row.Width(), view.Width());
    std::vector<float> lefts;
    for (const auto& card : Inspector::FindVisible("RewardPopup/RewardSlot")) lefts.push_back(screenRect(*card).min.x);
    ASSERT_FALSE(lefts.empty());
    // The leftmost card must not begin outside the view, and the row's left edge must lie on the
    // view's. A centred row would be cut off on both sides and hide its first card.
    EXPECT_GE(std::ranges::min(lefts), view.min.x);
    EXPECT_NEAR(row.min.x, view.min.x, 1);

    // Cut off at the edge, the row says that it goes on, until its end is in sight; a tap on that sign moves it on
    // as a drag does.
    Play({"expect-visible moreCards"});
    // Stops as soon as the sign is gone, since there is nothing left to tap then; six taps are the
    // most that the row may take to reach its end.
    for (int tap = 0; tap < 6 && !Inspector::FindVisible("moreCards").empty(); ++tap)
        Play({"tap moreCards", "seconds 1"});
    Play({"expect-hidden moreCards"});
    // The end may miss the edge by up to 30, where the start had to match within 1.
    EXPECT_NEAR(screenRect(*Inspector::FindVisible("RewardPopup/rewardGroup").at(0)).max.x, view.max.x, 30);
    // Drags to the right bring the row back to its start, where the sign must return; drags to the
    // left then reach the end without the sign's help.
    for (int drag = 0; drag < 6; ++drag) Play({"drag 0.2 0.45 0.8 0.45 20", "seconds 1"});
    Play({"expect-visible moreCards"});
    for (int drag = 0; drag < 6; ++drag) Play({"drag 0.8 0.45 0.2 0.45 20", "seconds 1"});
    Play({"expect-hidden moreCards"});
}

TEST_F(RewardTableTest, ACardEntersWithItsAmountAndCountsUpOnlyOnceItHasLanded) {
    Play({"tap freeBoosterButton", "wait RewardPopup"});
    // Every text that each card's amount shows, in the order shown, with repeats folded.
    std::map<const SceneObject*, std::vector<std::string>> shown;
    // One frame at a time, because a text that lasts for a single frame would be missed by larger
    // steps.
    for (int frame = 0; frame < 600; ++frame) {
        Play({"frames 1"});
        for (const auto& amount : Inspector::FindVisible("RewardPopup/RewardSlot/generalCard/amountDisplayer")) {
            // The key is the text's own object, so two cards with equal amounts keep separate
            // histories.
            auto& texts = shown[amount.Get()];
            const std::string text = amount->GetComponent<Text>()->VisibleText();
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
    }
    ASSERT_GE(shown.size(), 2u);
    for (const auto& [card, texts] : shown) {
        SCOPED_TRACE(texts.back());
        // The amount, then the count-up from nothing back to it; never a card that stays at nothing.
        ASSERT_GE(texts.size(), 3u);
        // A card of 12 runs from "×12" over "×0" back up to "×12". The first text is the full
        // amount, as the card enters with it, and zero comes directly after it, when the count
        // begins.
        EXPECT_EQ(texts.front(), texts.back());
        EXPECT_EQ(texts.at(1), "×0");
    }
}

TEST_F(RewardTableTest, TheBoosterOpenedInTheMiddleNeverHidesTheTitle) {
    // A wide and a narrower screen, as the distance between the booster and the title depends on
    // the shape of the window.
    for (const std::string_view size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        Play({fmt::format("size {}", size), "skip 1200", "tap freeBoosterButton", "wait RewardPopup"});
        const SceneObject& popup = *TopWindow();
        const Ref<SceneObject> title = popup.FindDescendant("titleRibbon")->FindChild("label");
        const Ref<SceneObject> booster = popup.FindDescendant("boosterPlace");
        // Frames in which something of the booster was seen at all, and those in which it lay over the title.
        int seen = 0;
        std::vector<int> over;
        for (int frame = 0; frame < 300; ++frame) {
            Play({"frames 1"});
            // Reset for each frame, since it tells whether the title has already come up in this
            // frame's list of graphics.
            bool titleDrawn = false;
            Rect titleRect;
            for (const VisibleGraphic& visible : Canvases::Visible()) {
                const SceneObject& object = visible.graphic->Host();
                if (&object == title.Get()) {
                    titleDrawn = true;
                    titleRect = visible.screenRect;
                }
                // Graphics with an alpha below 0.05 count as unseen, so a booster fading in or out
                // is not held against the title.
                if (!object.IsWithin(*booster) || visible.alpha < 0.05f) continue;
                ++seen;
                // The list is taken in drawing order: a part of the booster that comes after the
                // title lies on top of it, while one that comes before lies underneath and does no
                // harm.
                if (titleDrawn && visible.screenRect.Overlaps(titleRect)) over.push_back(frame);
            }
        }
        // Without this a booster that never appeared would pass the next check as well.
        EXPECT_GT(seen, 0);
        EXPECT_THAT(over, IsEmpty()) << "frames in which the booster was drawn over the title";
        Play({"home"});
    }
}

/// The game in a window of the size that the parameter names.
class NewLureTest : public DrivenTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(NewLureTest, TheRibbonOfANewLureLeavesItsPictureAndTheTitleInSight) {
    Play({fmt::format("size {}", GetParam()), "server consent", "server set level 4", "home", "server grant level",
          "wait LevelUpWindow", "seconds 2", "double-tap claimButton", "wait RewardPopup"});
    const Ref<SceneObject> title = TopWindow()->FindDescendant("titleRibbon")->FindChild("label");
    // Frame by frame through the whole presentation: the entrance's zoom and the ribbon's overshoot included.
    std::set<std::string> ribbonsSeen;
    // What lay over what, and in how many frames.
    std::map<std::string, int> faults;
    for (int frame = 0; frame < 1200; ++frame) {
        Play({"frames 1"});
        // Keyed by slot, so that a ribbon is compared with the picture on its own card and not
        // with that of a neighbour. The maps are new in each frame, as the cards move.
        std::map<const RewardSlot*, Rect> portraits, ribbons, labels;
        std::optional<Rect> titleRect;
        for (const VisibleGraphic& visible : Canvases::Visible()) {
            if (visible.alpha < 0.05f) continue;
            const SceneObject& object = visible.graphic->Host();
            if (&object == title.Get()) titleRect = visible.screenRect;
            const Ref<RewardSlot> slot = object.GetComponentInParent<RewardSlot>();
            if (!slot) continue;
            if (object.Name() == "portrait") portraits[slot.Get()] = visible.screenRect;
            // Looked up from the slot, so the graphic may sit at any depth below the ribbon and
            // still be counted to it.
            const Ref<SceneObject> ribbon = slot->Host().FindDescendant("newLureRibbon");
            if (!object.IsWithin(*ribbon)) continue;
            (object.Name() == "label" ? labels : ribbons)[slot.Get()] = visible.screenRect;
        }
        for (const auto& [slot, ribbon] : ribbons) {
            const std::string animal = slot->Lure()->Animal()->Name();
            ribbonsSeen.insert(animal);
            // Any overlap of the two rectangles counts, whichever is drawn on top. A slot whose
            // picture is not visible in this frame is passed over.
            if (portraits.contains(slot) && ribbon.Overlaps(portraits.at(slot)))
                ++faults["the ribbon over the picture of " + animal];
            if (titleRect && labels.contains(slot) && labels.at(slot).Overlaps(*titleRect))
                ++faults["the title over the ribbon's text of " + animal];
        }
    }
    // Shows that the ribbons of three different animals were really measured; with none seen, the
    // list of faults would be empty too.
    EXPECT_EQ(ribbonsSeen.size(), 3U) << "the level's three new lures";
    EXPECT_THAT(faults, IsEmpty());
}

// The size becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores; "1280x720" fits as it is.
INSTANTIATE_TEST_SUITE_P(Sizes, NewLureTest, testing::Values("1280x720", "1024x768"),
                         [](const auto& size) { return std::string(size.param); });

// Two cards of one lure that the player did not have: the first unlocks it, and both are marked new.
TEST_F(StartTest, EveryCardOfALureNotYetOwnedIsMarkedNew) {
    // The level-up is pushed with a reward that names the same lure twice, first with two cards
    // and then with three. The first card unlocks it, so by the time of the second the lure is
    // already owned and a check of its current level would no longer call it new.
    Play({"server consent", "home",
          R"(server push LevelUpInfo {"level":2,"reward":{"cards":[{"preyId":"canis_latrans","amount":2},)"
          R"({"preyId":"canis_latrans","amount":3}]}})",
          "wait LevelUpWindow", "seconds 2", "double-tap claimButton", "wait RewardPopup", "seconds 15"});
    const auto lure = LureModel::GetModel("canis_latrans");
    EXPECT_EQ(lure->Level(), 1);
    EXPECT_EQ(lure->Amount(), 4) << "five cards, one of them spent on the unlocking";
    EXPECT_EQ(Inspector::FindVisible("RewardPopup/RewardSlot/newLureRibbon").size(), 2U);
}

TEST_F(StartTest, MoreFreeBoosterPlacesThanSlotsShowAsManyAsFit) {
    Play({R"(content {"settings": {"mainWindowABTest": 0, "freeBoostersSlotsNumber": 5}})", "server advanced", "home"});
    // The setting asks for five places but three pictures are shown, so the surplus is dropped.
    // The content is changed before the main screen is reached, which reads the number when it is
    // built.
    EXPECT_EQ(Inspector::FindVisible("freeBoosterButton/slots/picture").size(), 3U);
}

}  // namespace
}  // namespace vantel
