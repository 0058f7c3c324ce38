/*
 * Plays shop purchases against the online test base and judges them by the balance, the
 * presenter's record of popups and the window on top. Offers come in by registration, in a pushed
 * notice or in a listing. A purchase takes an offer, a currency or store price, and the preview it
 * was made from, so a window is opened before the purchase. Answers that arrive by callback need
 * Frames() before they are checked, while the charge itself is expected at once.
 */
#include "meta/shop/ShopManager.h"
#include "tests/online/OnlineTest.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ShopTest : public OnlineTest {
protected:
    // The callback writes to a local, so the frames have to run before the list is filtered. When
    // no offer fits, at(0) throws and the test fails there instead of going on without an offer.
    ShopManager::Offer FirstOffer(const std::function<bool(const ShopItemInfoState&)>& fits) {
        ShopManager::Offers listed;
        m.shopManager->GetShopOffers({this, [&](const ShopManager::Offers& offers) { listed = offers; }});
        Frames();
        std::erase_if(listed, [&](const auto& offer) { return !fits(*offer); });
        return listed.at(0);
    }

    static PurchasePreview OpenPreview() { return {PushBlankWindow(), "shop"}; }
    static int Balance(Currency currency) { return meta::Backpack().currenciesModel->Balance(currency); }
};

TEST_F(ShopTest, TheFirstMessageOfAnOfferWins) {
    LogIn();
    const auto offer = m.shopManager->RegisterAndGetOffer(Wire<ShopItemInfo>("id: 'sale' limit: 2 expires_in: 60"));
    EXPECT_EQ(offer->SecondsUntilEnd(), 60);
    // The later notice raises the limit to 9 and the time to 900 seconds, yet the offer registered
    // first keeps its 2. Registering the id again, even with no other fields, must give the same
    // object.
    Push(Wire<NewShopItemAvailableNotice>("shop_item { id: 'sale' limit: 9 expires_in: 900 }"));
    EXPECT_EQ(m.shopManager->RegisterAndGetOffer(Wire<ShopItemInfo>("id: 'sale'")), offer);
    EXPECT_EQ(offer->Limit(), 2);
    // The count is expected at 0 after 61.4 seconds and at -1 after 62.4, so it goes on below zero
    // once the offer has run out.
    Skip(61s + 400ms);
    EXPECT_EQ(offer->SecondsUntilEnd(), 0);
    Skip(1s);
    EXPECT_EQ(offer->SecondsUntilEnd(), -1);
}

TEST_F(ShopTest, SeveralUnitsAreChargedAtOnceAndTheRewardFillsTheWaitingPopup) {
    Server("advanced");
    LogIn();
    const auto offer =
        FirstOffer([](const auto& item) { return item.Category() == "BUFFS" && item.Price().hc_price() > 0; });
    const PurchasePreview preview = OpenPreview();
    // The largest int times any price above 1 does not fit an int. The total must still count as
    // too expensive, and the refusal must come before a request is sent.
    offer->amount = std::numeric_limits<int>::max();
    m.shopManager->PurchaseShopItem(offer, HC, preview);
    EXPECT_THAT(presenter->Take(), ElementsAre("NoCurrency HC"));
    EXPECT_EQ(Received("PurchaseShopItemRequest"), 0);

    const int before = Balance(HC);
    offer->amount = 3;
    m.shopManager->PurchaseShopItem(offer, HC, preview);
    // Kept to prove that the reward later fills this popup and opens no second one.
    const auto waiting = presenter->lastPopup;
    EXPECT_EQ(Balance(HC), before - 3 * offer->Price().hc_price());
    EXPECT_EQ(Balance(HC), ServerState().hard_currency());
    // The purchase puts the amount back to 1, so that the next one does not silently buy three
    // again.
    EXPECT_EQ(offer->amount, 1);
    Frames();
    EXPECT_THAT(presenter->Take(), ElementsAre("AwaitingReward", "Reward"));
    EXPECT_EQ(presenter->lastPopup, waiting);
    EXPECT_EQ(presenter->lastReward.buffs(0).amount(), 3 * offer->Reward().buffs(0).amount());
}

TEST_F(ShopTest, ABoughtOutOfferLeavesTheMainScreen) {
    Server("advanced");
    LogIn();
    const auto offer = m.shopManager->MainScreenOffers().begin()->second;
    ASSERT_EQ(offer->Limit(), 1);
    // Starting at -1 tells an event that did not fire from one that fired with a limit of 0. The
    // event has to come after the limit has dropped from 1.
    int limitWhenAnnounced = -1;
    m.shopManager->buyItemWithId.Add(this, [&] { limitWhenAnnounced = offer->Limit(); });
    m.shopManager->PurchaseShopItem(offer, HC, OpenPreview());
    EXPECT_EQ(limitWhenAnnounced, 0);
    EXPECT_FALSE(m.shopManager->MainScreenOffers().contains(offer->Id()));

    Skip(72h);
    bool refreshed = false;
    m.shopManager->GetMainScreenOffers({this, [&] { refreshed = true; }});
    Frames();
    EXPECT_TRUE(refreshed);
    EXPECT_TRUE(m.shopManager->MainScreenOffers().contains(ServerState().offers(0).id()));
}

TEST_F(ShopTest, AFailedStorePurchaseTakesAwayItsOwnPopupOnly) {
    LogIn();
    const auto offer = FirstOffer([](const auto& item) { return !item.Price().in_app_price().empty(); });
    const PurchasePreview preview = OpenPreview();
    m.shopManager->PurchaseShopItem(offer, offer->Price().in_app_price(), preview);
    store->fail();
    Frames();
    EXPECT_EQ(m.windowManager->GetCurrentWindow(), preview.window);

    m.shopManager->PurchaseShopItem(offer, offer->Price().in_app_price(), preview);
    const auto waiting = presenter->lastPopup;
    // This window covers the waiting popup. The first failure must take the popup out from
    // underneath it, and the second, with nothing left to remove, must not close the cover
    // instead.
    const auto cover = PushBlankWindow();
    store->fail();
    store->fail();
    Frames();
    EXPECT_EQ(m.windowManager->GetCurrentWindow(), cover);
    EXPECT_FALSE(waiting);

    // The store may still deliver, when nothing waits any more.
    store->succeed();
    m.shopManager->PurchaseShopItemReply(GrantedItemPackInfo());
    EXPECT_THAT(presenter->Take(), ElementsAre("Reward"));
    EXPECT_EQ(m.windowManager->GetCurrentWindow(), presenter->lastPopup);
}

TEST_F(ShopTest, AStorePriceAppearsWhenTheStoreIsReady) {
    LogIn();
    std::vector<std::string> labels;
    const Callback<const std::string&> show(this, [&](const std::string& text) { labels.push_back(text); });
    // Asked too early, the callback gets a label without the price and is called again once the
    // store is ready. The chest is asked for after that and gets its price with no placeholder
    // before it.
    m.shopManager->SetProductPriceAndCurrency("gems", show);
    store->initialized.SignalFinished();
    m.shopManager->SetProductPriceAndCurrency("chest", show);
    EXPECT_THAT(labels, ElementsAre(testing::Not(testing::HasSubstr("gems")), "price of gems", "price of chest"));
}

}  // namespace
}  // namespace vantel
