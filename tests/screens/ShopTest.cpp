/*
 * Covers the shop's list, previews, purchases, slots and cards with offers and packs built for the
 * purpose. Tests of the whole window first change the offers held by the shop manager and only
 * then open the shop, so that its list is built from the changed data. The others create a slot,
 * card or popup directly, set it up with a parsed message and read its texts. Several set the same
 * object up twice, since what is left from the first content is the point of interest.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "meta/Common.h"
#include "meta/player/BackpackModel.h"
#include "screens/lures/CardStatsUtils.h"
#include "screens/lures/LureCard.h"
#include "screens/rewards/RewardInfo.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/shop/slots/CardShopSlots.h"
#include "screens/shop/slots/OfferShopSlot.h"
#include "tests/online/OnlineTest.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;

/// The real game, for the offers and packs that the local server never makes.
class ShopTest : public ScreenTest {
protected:
    /// Opens the shop after changing the offers whose ids start with `id`.
    void OpenShopWith(const std::string& id, const std::function<void(ShopItemInfo&)>& change) {
        // The callback belongs to this local owner and captures `change` by reference, so it has
        // to be done within this call. The three frames below give it time to run before the shop
        // opens.
        Owner asker;
        const auto onOffers = [&](const ShopManager::Offers& offers) {
            for (const auto& offer : offers) {
                // The offer's own record is changed in place, not a copy. Tests that treat several
                // kinds of offers differently tell them apart inside `change`.
                if (offer->Id().starts_with(id)) change(offer->shopItemInfo);
            }
        };
        Manager::m.shopManager->GetShopOffers({&asker, onOffers});
        game.Frames(3);
        Play({"tap shopButton", "wait ShopWindow", "seconds 1"});
    }
};

TEST_F(ShopTest, LeavesOutOffersThatItCannotShow) {
    OpenShopWith("", [](ShopItemInfo& offer) {
        if (offer.id().starts_with("daily_gift")) offer.mutable_reward()->Clear();
        if (offer.layout().shop_template() == "OfferShopSlot")
            offer.mutable_layout()->set_shop_template("../Shop/OfferShopSlot");
    });
    // The offer without a reward is reported by name, the one with an unknown template is merely
    // absent, and the elk offer shows that the rest of the list is still built.
    EXPECT_TRUE(errors.Take("Something wrong with shop offer daily_gift"));
    Play({"expect-hidden OfferShopSlot", "expect-no Daily Gems", "expect Elk"});
}

TEST_F(ShopTest, AListLeftWithSeparatorsAloneKeepsItsTabWhenMoved) {
    // Every offer loses its reward, so none can be shown, yet each is marked as separated. What
    // remains is a list of separators with no slot between them.
    OpenShopWith("", [](ShopItemInfo& offer) {
        offer.mutable_reward()->Clear();
        offer.mutable_layout()->set_shop_template(
            offer.layout().shop_template() == "OfferShopSlot" ? "NoSuchSlot" : offer.layout().shop_template());
        offer.set_separated(true);
    });
    EXPECT_TRUE(errors.Take("Something wrong with shop offer"));
    Play({"expect-no Daily Gems", "expect-hidden OfferShopSlot"});
    const auto shop = Windows().GetCurrentWindow();
    const auto activeTabs = [&] {
        // The chosen tab is the one that cannot be pressed, so counting the tab buttons that are
        // not interactable gives the number of active tabs.
        return std::ranges::count_if(shop->GetComponentsInChildren<Button>(), [](const Ref<Button>& button) {
            return button->Host().Name().starts_with("ShopTabButton") && !button->Interactable();
        });
    };
    EXPECT_EQ(activeTabs(), 1);
    // Too few to scroll under a finger, so the list is told that it moved.
    shop->GetComponentInChildren<ScrollView>()->onValueChanged(Vec2(0.5f));
    EXPECT_EQ(activeTabs(), 1);
}

TEST_F(ShopTest, TheTabsStayInPlaceWhicheverIsChosen) {
    OpenShopWith("", [](ShopItemInfo&) {});
    const auto lefts = [] {
        std::vector<float> result;
        for (const auto& tab : Inspector::FindVisible("ShopWindow/ShopTabButton"))
            result.push_back(Canvases::ScreenRect(*tab->GetComponent<RectTransform>()).min.x);
        return result;
    };
    const std::vector<float> before = lefts();
    ASSERT_GE(before.size(), 3u);
    Play({"tap \"PACKS\"", "seconds 1"});
    const std::vector<float> after = lefts();
    // The sizes are asserted first because the loop indexes both lists; a tab gone missing would
    // otherwise be read out of range.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 0.5f) << "tab " << i;
}

TEST_F(ShopTest, AMissingPreviewLeavesTheShopUsable) {
    OpenShopWith("daily_gift",
                 [](ShopItemInfo& offer) { offer.mutable_layout()->set_popup_template("../Previews/OfferPreview"); });
    // The second tap proves that the failed preview left nothing behind that would block the shop;
    // the drag then shows that the list still scrolls.
    for (int tap = 0; tap < 2; ++tap) Play({"tap \"Daily Gems\"", "expect-error No preview prefab"});
    Play({"drag 0.9 0.5 0.2 0.5", "expect Brown Bear"});
}

TEST_F(ShopTest, SellsNeitherASoldOutOfferNorOneWithANegativePrice) {
    OpenShopWith("", [](ShopItemInfo& offer) {
        // Two different refusals: the negative price belongs to an offer whose preview can still
        // be opened, while a limit of 0 means sold out and its tap must leave the shop window on
        // top.
        if (offer.id().starts_with("daily_gift")) offer.mutable_price()->set_sc_price(-1);
        if (offer.layout().shop_template() == "OfferShopSlot") offer.set_limit(0);
    });
    Play({"tap OfferShopSlot/button", "wait ShopWindow 1"});
    // The daily offer goes as far as its buy button, but no purchase request may reach the server.
    Play({"tap \"Daily Gems\"", "tap buyButton", "press 0.05 0.5", "release", "wait ShopWindow 1",
          "expect-server received PurchaseShopItemRequest => 0"});
}

TEST_F(ShopTest, APreviewUnderItsOwnPurchaseClosesOnlyIfThatFails) {
    WindowManager& windows = *Manager::m.windowManager;
    Play({"tap hardButton", "seconds 1", "tap \"Handful of Gems\"", "seconds 1", "standin store cancel"});
    const auto preview = windows.GetCurrentWindow().As<ShopPreview>();
    preview->buyButton->onClick();
    // Closing is asked for while the purchase is still under way, so the preview must stay on the
    // stack. Once the store reports the cancelled purchase, the shop window comes back to the top.
    preview->ClosePreview();
    EXPECT_THAT(windows.Stack(), testing::Contains(preview));
    Play({"wait ShopWindow 2"});
}

TEST_F(ShopTest, APurchasesPopUpOpensAlsoWhenItsPreviewIsGone) {
    const auto popup = Windows().Push<RewardPopup>();
    // The preview is an empty reference here, as when its window has gone before the purchase is
    // through. The popup must accept it and still take its content from the next Setup.
    ASSERT_NO_THROW(popup->Setup(Ref<ShopPreview>()));
    popup->Setup(Wire<GrantedItemPackInfo>("soft_currency: 10"));
    Play({"expect YOU BOUGHT", "tap claimButton", "wait MainWindow 2"});
}

TEST_F(ShopTest, ASlotKeepsNothingOfItsFormerOffer) {
    const auto offer = [](const std::string& text) {
        // Both offers share this layout, so any difference between the slots' first and second
        // content comes from the text passed in.
        return std::make_shared<ShopItemInfoState>(Wire<ShopItemInfo>(
            text + " layout {title_id: 'shop_title' description_id: 'shop_title' asset {asset_name: 'gift'}}"));
    };
    const std::vector<Ref<ShopSlot>> slots = {TemplateManager::CreateFromTemplate<OfferShopSlot>(TopWindow()),
                                              TemplateManager::CreateFromTemplate<GeneralShopSlot>(TopWindow())};
    int removals = 0;
    for (const auto& slot : slots) {
        // This first offer fills every optional part: a limit, an expiry after two seconds, two
        // tags and several kinds of reward. The second one has none of these but a single
        // currency.
        slot->Setup(
            offer("id: 'a' limit: 2 expires_in: 2 tags: [LIMITED, OFF50] "
                  "reward {soft_currency: 9 boosters: ['wood', 'gold', 'wood'] buffs {amount: 4}}"));
        slot->SetRemoveElementAction({slot, [&] { ++removals; }});
    }
    // Equal boosters are counted together: two of wood and one of gold give ×2 and ×1, followed by
    // the buff's 4 and the currency's 9.
    EXPECT_THAT(Texts("OfferShopSlot/itemAmount"), ElementsAre("×2", "×1", "×4", "×9"));
    // The tags part ways: OFF50 becomes the corner's -50%, and only LIMITED gets a pill.
    EXPECT_THAT(Texts("cornerValue"), ElementsAre("-50%"));
    EXPECT_THAT(Texts("tagPill/label"), ElementsAre("LIMITED"));

    for (const auto& slot : slots) {
        slot->Setup(offer("id: 'b' limit: -1 reward {hard_currency: 7}"));
        slot->SetRemoveElementAction({slot, [&] { ++removals; }});
    }
    // Four seconds outlast the first offer's two. A countdown still running from it would call the
    // removal and take away a slot that now shows an offer without an expiry.
    game.Seconds(4);
    EXPECT_EQ(removals, 0);
    EXPECT_THAT(Texts("OfferShopSlot/itemAmount"), ElementsAre("×7"));
    Play({"expect-hidden cornerValue", "expect-hidden tagPill", "expect-hidden countdown", "expect-no left"});
}

TEST_F(ShopTest, APacksCardsComeInOrderWithItsCurrencyPending) {
    const auto records = ItemPackExtensions::GetRewardInfos(Wire<GrantedItemPackInfo>(R"(
        soft_currency: 100
        boosters {
          booster_id: 'wood' soft_currency: 50
          drawn_cards {prey_id: 'sus_scrofa' amount: 9}
          drawn_cards {prey_id: 'rangifer_tarandus' amount: 2}
          drawn_cards {prey_id: 'cervus_canadensis' amount: 1}
          drawn_cards {prey_id: 'odocoileus_virginianus' amount: 3}
          drawn_cards {prey_id: 'cervus_canadensis' amount: 1}
        })"));
    // Each record is written as an optional plus for a booster's content, the animal if it is a
    // card, and the amount.
    std::vector<std::string> cards;
    for (const RewardInfo& record : records)
        cards.push_back(
            fmt::format("{}{}{}", record.isFromBooster ? "+" : "", record.cardInfo.prey_id(), record.amount));
    // The loose 100 comes first, then the booster itself with amount 0, its 50 and its cards. The
    // two single elk cards are joined into one of 2. The amount does not decide the order: the
    // nine boar cards come last.
    EXPECT_THAT(cards, ElementsAre("100", "+0", "+50", "+odocoileus_virginianus3", "+cervus_canadensis2",
                                   "+rangifer_tarandus2", "+sus_scrofa9"));
    // Both currencies, 100 and 50, are held as pending while the balance stays as it was. Adding
    // them to the balance here would show the player the sum before the cards are collected.
    EXPECT_EQ(meta::Backpack().currenciesModel->tempSoftCurrency, 150);
    EXPECT_EQ(meta::Backpack().currenciesModel->Balance(SC), 50000);
}

TEST_F(ShopTest, ALureCardFollowsItsLure) {
    const auto card = TemplateManager::CreateFromTemplate<LureCard>(TopWindow());
    card->Host().SetName("card");
    card->canShowIndicator = true;
    card->Setup(LureModel::GetModel("ursus_arctos"));
    Play({"expect-visible card/legendaryElement", "expect-visible card/notification"});

    // A model of its own, apart from the one that GetModel hands out, so the changes below do not
    // touch the player's lure.
    const auto elk = std::make_shared<LureModel>("cervus_canadensis");
    card->Setup(elk);
    Play({"expect-hidden card/legendaryElement", "expect-hidden card/notification", "expect-visible card/lockedCard"});
    const auto fill = card->Host().FindDescendant("filledBar")->FindChild("fill")->GetComponent<Image>();
    // With no next level the fraction would divide by zero; a lure without cards has to show an
    // empty bar.
    elk->SetNextLevel(0);
    elk->SetEquipped(true);
    EXPECT_EQ(fill->FillAmount(), 0);
    elk->SetNextLevel(40);
    // The card is not set up again: it has to follow the model's changes by itself. Level 1 with
    // 10 of 40 cards fills a quarter of the bar and removes the lock.
    elk->Update(1, 10);
    EXPECT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_THAT(Texts("card/amount"), ElementsAre("10 / 40"));
    Play({"expect-hidden card/lockedCard"});
}

// The limits sit where rounding would change the picture: 9.5 needs no decimals but 9.4 gets one,
// and 0.06 still gets one but 0.05 two. The sign must not make a weight of -12 count as light.
TEST(CardStatsUtils, LighterWeightsGetMoreDecimals) {
    for (const auto& [weight, format] :
         {std::pair(9.5f, "F0"), {9.4f, "F1"}, {0.06f, "F1"}, {0.05f, "F2"}, {-12.0f, "F0"}})
        EXPECT_EQ(CardStatsUtils::GetWeightFormat(weight), format) << weight;
}

}  // namespace
}  // namespace vantel
