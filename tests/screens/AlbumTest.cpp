/*
 * Drives the album's windows and its animal stage inside the running game and checks what a player
 * would see. Scripted steps given to Play tap buttons and question the server, while direct calls
 * on displayers, models and windows bring about states that are harder to reach by tapping. Frames
 * must pass between an action and its check wherever loading or animation is involved, so the
 * frame and second counts belong to the tests. Several tests keep a reference across a change, to
 * prove that the same object survived it or that its content went away.
 */
#include "engine/assets/Templates.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "hunt/animals/Animal.h"
#include "meta/championships/RankingManager.h"
#include "meta/world/AnimalModel.h"
#include "meta/world/LocationModel.h"
#include "screens/album/AlbumBase.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/album/CardsAlbumWindow.h"
#include "screens/album/LocationThumbnail.h"
#include "screens/album/UpgradeLureWindow.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The helpers split asking from waiting: Display only makes the request, and Bases lets the game
// run until the outcome can be read.
class AlbumTest : public ScreenTest {
protected:
    // Runs no frames of its own after setting the animal, so a test can change the animal or
    // destroy the displayer while the request is still fresh.
    static Ref<AnimalOnBaseDisplayer> Display(std::string_view animal) {
        const auto displayer = Show<AnimalOnBaseDisplayer>("Gui/Elements/AnimalOnBase");
        displayer->SetAnimalModel(AnimalModel::GetModel(animal));
        return displayer;
    }

    /// The stages that are loaded once everything has settled.
    std::vector<std::string> Bases() {
        // Reading the stages moves the game on by eight frames, so a call to Bases is also a wait.
        // Loads and unloads that were just asked for get their time here, and a test that needs
        // the state before that must look before it calls.
        game.Frames(8);
        std::vector<std::string> names;
        for (const auto& stage : Scenes::FindAll<AlbumBase>()) names.push_back(stage->Host().Name());
        return names;
    }
};

// The second animal is set before the test lets any further frames run, so the first request is
// overtaken. Exactly one stage may be left, that of the later animal.
TEST_F(AlbumTest, OnlyTheLastWantedBaseIsLoaded) {
    const auto first = Display("alces_alces");
    first->SetAnimalModel(AnimalModel::GetModel("sus_scrofa"));
    EXPECT_THAT(Bases(), ElementsAre("album_location_forest"));

    // The reference is taken before the animal changes. It tests true afterwards only if this very
    // stage lives on; a stage unloaded and loaded again under the same name would fail.
    const auto stage = Scenes::Find<AlbumBase>();
    first->SetAnimalModel(AnimalModel::GetModel("canis_lupus"));
    game.Frames(3);
    ASSERT_TRUE(stage) << "an animal of the same location keeps the base";
    EXPECT_THAT(first->CurrentAnimal()->Id(), StartsWith("canis_lupus"));
    // The wolf must replace the boar on the stage that was kept. Two animals here would mean that
    // the old one was left standing.
    EXPECT_EQ(stage->GetComponentsInChildren<Animal>().size(), 1U);

    // Two displayers now exist, but only one base is loaded: the newer displayer takes the stage
    // and the older one loses its animal.
    const auto second = Display("lynx_lynx");
    EXPECT_THAT(Bases(), ElementsAre("album_location_snow"));
    EXPECT_FALSE(first->CurrentAnimal());
    // The older displayer is not told anything here. It must remember its animal and get base and
    // animal back once the newer one has gone.
    second->Host().Destroy();
    EXPECT_THAT(Bases(), ElementsAre("album_location_forest"));
    EXPECT_THAT(first->CurrentAnimal()->Id(), StartsWith("canis_lupus"));

    // The displayer is destroyed right after it asked for an animal, with no frame between. A load
    // still on its way must not leave a stage that nobody wants.
    first->SetAnimalModel(AnimalModel::GetModel("alces_alces"));
    first->Host().Destroy();
    EXPECT_THAT(Bases(), IsEmpty());
}

// The eight frames come first because the camera belongs to the stage and can be found only once
// the stage is loaded.
TEST_F(AlbumTest, TheStageTurnsUnderTheFingerAndRestsWhileFrozenOrHidden) {
    const auto displayer = Display("sus_scrofa");
    game.Frames(8);
    const auto camera = Scenes::Find<AlbumBase>()->GetComponentInChildren<Camera>();
    // A drag of 100 to the side must leave the camera at 22 degrees around the vertical axis. The
    // handler is called directly, so no pointer movement or screen size enters into the figure.
    displayer->OnDrag({.delta = {100, 0}});
    EXPECT_NEAR(camera->Host().Euler().y, 22, 0.01f);

    // Freezing and hiding both switch the camera off. After thawing it must also draw into the
    // very texture that the displayer's image shows, or the player would look at a picture that no
    // longer changes.
    displayer->SetFrozen(true);
    EXPECT_FALSE(camera->IsEnabled());
    displayer->SetFrozen(false);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->targetTexture, displayer->GetComponent<RawImage>()->GetTexture());
    displayer->Host().SetActive(false);
    EXPECT_FALSE(camera->IsEnabled());
}

// The forest's base is replaced by a name that no asset has, and the album is opened on it. The
// failed load must be reported as an error and still leave the window usable.
TEST_F(AlbumTest, ALureCanBeEquippedAlthoughItsBaseIsMissing) {
    Play({R"(content {"locations": {"location_forest": {"baseBundle": {"assetName": "no_such_base"}}}})",
          "server advanced", "home", "tap albumButton", "seconds 1"});
    Play({"expect-error no_such_base"});
    // The tutorial may or may not have come up over the album by now. If it is on top it is
    // removed, so that the next tap reaches the equip button.
    if (Inspector::IsOnTop("TutorialWindow")) Windows().Pop();
    Play({"tap equipButton", "wait MainWindow 5"});
}

// Each row names a location, a rarity and the animal that the album must open on. With the snow
// location EPIC gives the lynx. With a location whose id is empty LEGENDARY still gives a bear,
// but ANY gives no animal at all, which the table writes as an empty id.
TEST_F(AlbumTest, ConditionsPickAnUnlockedAnimalOfTheRarity) {
    LureModel::GetModel("cervus_canadensis")->Update(0, 0);
    const auto snow = LocationModel::GetModel("location_snow");
    const auto nowhere = std::make_shared<FakeLocationModel>("", AssetBundleEntry());
    const std::tuple<std::shared_ptr<LocationModel>, RarityCondition, std::string> cases[] = {
        {nullptr, RarityCondition::ANY, "sus_scrofa"}, {nullptr, RarityCondition::COMMON, "cervus_canadensis"},
        {snow, RarityCondition::EPIC, "lynx_lynx"},    {nowhere, RarityCondition::LEGENDARY, "ursus_arctos"},
        {nowhere, RarityCondition::ANY, ""},
    };
    for (const auto& [location, rarity, expected] : cases) {
        // Every case gets a window of its own and closes it again, so the displayer that is looked
        // up cannot be the one from the case before.
        const auto album = Windows().Push<CardsAlbumWindow>();
        album->SetupWithConditions(nullptr, location, rarity);
        game.Frames(5);
        const auto shown = album->GetComponentInChildren<AnimalOnBaseDisplayer>()->AnimalModel();
        // No animal is a valid outcome, so a null model is compared as an empty string instead of
        // being read.
        EXPECT_EQ(shown ? shown->Id() : "", expected);
        Windows().Pop();
        game.Frames(2);
    }
}

TEST_F(AlbumTest, TheBestHuntOfAnAnimalNeverHuntedClaimsNoPlace) {
    // The rest proves something only while this animal has no score. Should the test account ever
    // gain one, the test stops here instead of failing on the texts below.
    ASSERT_FALSE(Manager::m.rankingManager->BestScores().contains("vulpes_vulpes"));
    Windows().Push<CardsAlbumWindow>()->Setup(AnimalModel::GetModel("vulpes_vulpes"));
    EXPECT_THAT(Texts("sizeRecordPanel/value"), ElementsAre("0"));
    // Its sign is the one that the summary gives points, not a medal for a place.
    const auto sign = [](const SceneObject& row) {
        // Signs are compared by sprite name, so a row in an open window can be matched with a row
        // in a template that is never shown.
        return row.FindChild("icon")->GetComponent<Image>()->GetSprite()->Name();
    };
    const auto summary = Templates::Load("Gui/SummaryWindow/SummaryWindow");
    EXPECT_EQ(sign(*Inspector::FindVisible("sizeRecordPanel").at(0)), sign(*summary->FindDescendant("pointsRow")));
}

TEST_F(AlbumTest, ARecycledTileForgetsThatItWasComingSoon) {
    // The record has an id and a title and nothing more, and a location built from it counts as
    // coming soon.
    auto record = std::make_shared<LocationContentModel>();
    record->id = "unfinished";
    record->TitleId = "location_snow_title";
    const auto tile = Show<LocationThumbnail>(LocationThumbnail::templatePath);
    tile->Setup(std::make_shared<LocationModel>(record));
    EXPECT_TRUE(tile->ComingSoon());

    const auto snow = LocationModel::GetModel("location_snow");
    // The same tile now gets a real location that is locked. Its text must change to the unlock
    // level, with nothing left over from the unfinished one, and the tile must still take a tap.
    snow->SetUnlocked(false);
    tile->Setup(snow);
    EXPECT_FALSE(tile->ComingSoon());
    Play({fmt::format("expect Level {}", snow->UnlockLevel()), "expect-no Coming soon", "tap LocationThumbnail"});
}

TEST_F(AlbumTest, AnUpgradeBadgeStaysWithinTheSidesOfItsOwnCard) {
    // The carousel's cards overlap side by side; a badge that hung over its card's side sat on the next card, and
    // read as that card's.
    Play({"tap albumButton", "wait CardsAlbumWindow", "seconds 2"});
    // Card and badge are both measured on the screen, so their edges can be compared although they
    // sit at different depths of the hierarchy.
    const auto screenRect = [](const SceneObject& object) {
        return Canvases::ScreenRect(*object.GetComponent<RectTransform>());
    };
    // Cards without an active badge are skipped, so the loop could pass without comparing
    // anything. The count, checked at the end, rules that out.
    int badges = 0;
    for (const auto& card : Inspector::FindVisible("cardSelection/lureCard")) {
        const auto notification = card->FindDescendant("notification");
        if (!notification || !notification->IsActiveInHierarchy()) continue;
        ++badges;
        const Rect own = screenRect(*card);
        const Rect badge = screenRect(*notification);
        // Half a unit is allowed on each side for rounding. A card from 100 to 300 accepts a badge
        // from 99.5 to 300.5. Only the sides are checked, so a badge may rise above its card.
        EXPECT_GE(badge.min.x, own.min.x - 0.5f) << "the card spans " << own.min.x << ".." << own.max.x;
        EXPECT_LE(badge.max.x, own.max.x + 0.5f) << "the card spans " << own.min.x << ".." << own.max.x
                                                 << ", its badge " << badge.min.x << ".." << badge.max.x;
    }
    EXPECT_GT(badges, 0) << "the advanced account has a lure whose cards pay for an upgrade";
}

TEST_F(AlbumTest, AnUpgradeIsPaidOnceAndHandsTheExperienceOverWhenClosedEarly) {
    Play({"tap albumButton", "tap upgradeButton", "tap UpgradeLureWindow/upgradeButton"});
    const auto window = Windows().GetWindow<UpgradeLureWindow>();
    // The tap has already started the upgrade. Calling the handler directly delivers a second
    // press whether or not a tap could still reach the button, and the server must have seen a
    // single request.
    window->Host().FindDescendant("upgradeButton")->GetComponent<Button>()->onClick();
    Play({"seconds 1.5", "expect-server received UpgradeLureRequest => 1"});
    const auto experience = Inspector::FindVisible("currentXp").at(0)->GetComponent<Text>();
    // The request has been received, yet the label still reads 0: the experience is held back
    // while the window is open. Closing the window early must release it, and three seconds give
    // the label time to arrive at 24.
    EXPECT_EQ(experience->VisibleText(), "0");

    Windows().Pop();
    game.Seconds(3);
    EXPECT_EQ(experience->VisibleText(), "24");
}

}  // namespace
}  // namespace vantel
