#include "meta/shop/ShopManager.h"
#include "platform/purchases/CorvaneEditorStore.h"
#include "tests/platform/PlatformTest.h"

namespace vantel {
namespace {

TEST(Prices, AreExactDecimals) {
    EXPECT_EQ(Money::Parse("19.99").Hundredths(), 1999);
    // Further decimals are cut off, not rounded: 4.999 gives 499.
    EXPECT_EQ(Money::Parse("4.999").Hundredths(), 499);
    EXPECT_EQ(Money::Parse("4.99").WholeUnits(), 4);
    EXPECT_EQ(Money::Parse("120").ToString(), "120.00");
    EXPECT_THROW(Money::Parse("4,99"), std::invalid_argument);
    // The text itself is a valid number, but 9,999,999,900 hundredths exceed the 32-bit range,
    // which is reported instead of wrapping around.
    EXPECT_THROW(Money::Parse("99999999").Hundredths(), std::overflow_error);
}

class Purchases : public PlatformTest {
protected:
    /// The server's id for the running offer of that product.
    std::string OfferId(std::string_view product) {
        // Filled by the callback through a reference, so the offers must arrive within the two
        // frames below. Stays empty if no id begins with the product's name; of several, the last
        // one wins.
        std::string id;
        m.shopManager->GetShopOffers({this, [&](const ShopManager::Offers& offers) {
                                          for (const auto& offer : offers) {
                                              if (offer->Id().starts_with(product)) id = offer->Id();
                                          }
                                      }});
        Frames(2);
        return id;
    }

    void Buy(const std::string& product = "gems_4") {
        // The offer is looked up on first use and kept, as the lookup itself runs frames. It is
        // the `gems_4` offer whichever product is asked for.
        m.iapManager->BuyItem(offer.empty() ? offer = OfferId("gems_4") : offer, product, "shop",
                              {this, [this] { ends += "ok "; }}, {this, [this] { ends += "fail "; }});
    }

    std::string offer;
    std::string ends;
};

TEST_F(Purchases, AVerifiedPurchaseIsConfirmedReportedAndGrantedOnce) {
    LogIn();
    EXPECT_EQ(ShopManager::GetProductPriceAndCurrency("gems_4"), "$19.99 (test)");
    Buy();
    // A second try while the first is under way is dropped without either callback: one `ok`, one
    // request and one pack.
    Buy();
    Frames(10);
    EXPECT_EQ(ends, "ok ");
    EXPECT_EQ(Received("PurchaseShopItemWithInAppRequest"), 1);
    EXPECT_THAT(Server("last PurchaseShopItemWithInAppRequest"), testing::HasSubstr("price: 1999\n"));
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 0);
    EXPECT_TRUE(presenter->lastPopup);
    EXPECT_EQ(ServerState().unclaimed_packs_size(), 1);
    EXPECT_EQ(standIns.reporting->events.at("af_purchase"),
              (TextMap{{"af_currency", "USD"}, {"af_revenue", "19.99"}, {"af_price", "19.99"}, {"af_quantity", "1"}}));
}

TEST_F(Purchases, EveryFailureEndsThePurchaseSoThatItCanBeTriedAgain) {
    LogIn();
    Buy("no_such_product");
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail, Outcome::Succeed}) {
        standIns.store->outcome = outcome;
        Buy();
        Frames(10);
    }
    // One word for each try in order: the unknown product, the cancelled one, the declined one and
    // at last the success. A purchase that never ended would block the next and shorten the
    // string.
    EXPECT_EQ(ends, "fail fail fail ok ");
    ExpectError("Purchase failed, reason: PaymentDeclined");
}

TEST_F(Purchases, NothingIsBoughtFromAStoreThatDidNotStart) {
    // Set before the login, because the shop starts with the game.
    standIns.store->available = false;
    LogIn();
    Buy();
    // No frame runs after the purchase is asked for, so the failure is reported within the call.
    EXPECT_EQ(ends, "fail ");
    EXPECT_FALSE(m.iapManager->ShopInitialized.IsFinished());
}

TEST_F(Purchases, AReceiptThatTheServerRefusesFailsAndStaysPending) {
    LogIn();
    standIns.store->outcome = Outcome::Stall;
    Buy();
    Frames(10);
    standIns.store->outcome = Outcome::Succeed;
    standIns.store->Purchase(*m.iapManager->GetProduct("gems_4"), "forged");
    Frames(10);
    EXPECT_EQ(ends, "fail ");
    // Neither the stalled purchase nor the one with the refused receipt is confirmed, so both
    // remain with the store.
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 2);
    EXPECT_FALSE(presenter->lastPopup);
}

TEST_F(Purchases, AnInterruptedPurchaseIsGrantedAtTheNextStart) {
    LogIn();
    standIns.store->outcome = Outcome::Stall;
    Buy();
    Frames(10);
    EXPECT_EQ(ServerState().unclaimed_packs_size(), 0);

    // The restart finds the unconfirmed purchase and has its receipt verified. Once confirmed it
    // is not offered again, so the third login adds neither a request nor a pack.
    LogIn();
    Frames(10);
    EXPECT_TRUE(presenter->lastPopup);
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 0);
    LogIn();
    EXPECT_EQ(Received("VerifyReceiptRequest"), 1);
    EXPECT_EQ(ServerState().unclaimed_packs_size(), 1);
}

TEST_F(Purchases, EachPackOfAVerificationIsHandedOverOnceWhateverItLists) {
    LogIn();
    StoreListener listener;
    listener.Init({"gems_1", "gems_2"});
    Frames();
    std::string heard;
    listener.itemBought.Add(this, [&](const StoreProduct& product, const GrantedItemPackInfo& pack) {
        heard += fmt::format("{}:{} ", product.id, pack.id());
    });
    listener.verificationEnded.Add(this, [&](const StoreProduct& product) { heard += product.id + ". "; });

    // In the first reply the unknown product `gone` is dropped before packs are matched by
    // position: `gems_1` gets 1, `gems_2` gets 2, and the surplus pack 3 goes to the last product.
    // Packs without any product are not handed over, yet the verification still ends for the
    // product that was asked about.
    const std::pair<std::string, std::string> replies[] = {
        {"in_apps_ids: ['gems_1', 'gone', 'gems_2'] rewards: [{id: 1}, {id: 2}, {id: 3}]",
         "gems_1:1 gems_2:2 gems_2:3 gems_1. gems_2. "},
        {"in_apps_ids: 'gems_1'", "gems_1. "},
        {"rewards: {id: 1}", "gems_1. "},
    };
    for (const auto& [reply, expected] : replies) {
        listener.OnVerified(StoreProduct(*listener.GetProduct("gems_1")), Wire<VerifyReceiptReply>(reply));
        // Empties `heard` for the next reply while comparing it.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(Purchases, TheEditorStoreGivesThePayloadBackAsItsReceipt) {
    LogIn();
    StoreListener listener;
    CorvaneEditorStore editorStore;
    editorStore.Initialize(&listener);
    editorStore.RetrieveProducts({{.id = "gems_1"}});
    editorStore.Purchase(*listener.GetProduct("gems_1"), "payload");
    EXPECT_EQ(listener.GetProduct("gems_1")->receipt, "payload");
    EXPECT_EQ(listener.GetProduct("gems_1")->isoCurrencyCode, "PLN");
}

}  // namespace
}  // namespace vantel
