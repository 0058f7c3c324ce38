#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "meta/world/LureModel.h"
#include "screens/championships/RewardsInfoWindow.h"
#include "screens/lures/LureCard.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class RewardTableTest : public ScreenTest {};

TEST_F(RewardTableTest, EachRowShowsThePlaceOrTheRangeThatItEnds) {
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
        Windows().Pop();
        game.Frames(2);
    }
}

TEST_F(RewardTableTest, ALureCardAtItsTopLevelIsFullOnlyWithCards) {
    const auto card = Show<LureCard>("Gui/Elements/LureCard");
    const auto lure = std::make_shared<LureModel>(*LureModel::GetModel("cervus_canadensis"));
    const auto fill = [&] {
        game.Frames(2);
        return card->Host().FindChild("progress/filledBar/fill")->GetComponent<Image>()->FillAmount();
    };
    lure->Update(10, 5);
    ASSERT_EQ(lure->NextLevel(), 0) << "the content's top level needs no cards";
    card->Setup(lure);
    EXPECT_FLOAT_EQ(fill(), 1);
    lure->Update(10, 0);
    EXPECT_FLOAT_EQ(fill(), 0);
    lure->Update(2, 2);
    EXPECT_FLOAT_EQ(fill(), 0.25f);
}

class StartTest : public DrivenTest {};

TEST_F(StartTest, WithoutItsIntroTheFirstStartBringsTheLocationsSoundIn) {
    Play({R"(content {"locations": {"location_forest": {"assetBundle": {"assetName": "Locations/location_forest"}}}})",
          "allow-error @intro", "tap acceptButton", "wait MainWindow 2", "seconds 1.5"});
    std::vector<float> loops;
    for (const auto& source : Manager::m.audioManager->GetComponentsInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->IsLooping()) loops.push_back(source->Volume());
    }
    EXPECT_THAT(loops, ElementsAre(1.f, 1.f)) << "the music and the ambience";
}

TEST_F(StartTest, MoreFreeBoosterPlacesThanSlotsShowAsManyAsFit) {
    Play({R"(content {"settings": {"mainWindowABTest": 0, "freeBoostersSlotsNumber": 5}})", "server advanced", "home"});
    EXPECT_EQ(Inspector::FindVisible("freeBoosterButton/slots/picture").size(), 3U);
}

}  // namespace
}  // namespace vantel
