#pragma once

#include "core/Manager.h"
#include "core/content/ContentModel.h"
#include "meta/shop/ShopItemInfoState.h"
#include "net/session/MessageListener.h"

namespace vantel {

class Window;

/// The shop's section of the content.
class ShopModel : public UpdatableModel {
public:
    explicit ShopModel(std::shared_ptr<const ShopContentModel> record) : content(std::move(record)) {}

    const std::shared_ptr<const ShopContentModel> content;
};

/// The window in which an offer is looked at and bought.
struct PurchasePreview {
    Ref<Window> window;
    /// The place where it was opened: "shop", "main_screen" or "event_summary_window".
    std::string purchaseUrl;
};

/// Keeps one state for every offer seen since the start, and buys offers with game currency or through the store.
class ShopManager : public Manager {
public:
    using Offer = std::shared_ptr<ShopItemInfoState>;
    using Offers = std::vector<Offer>;
    using OfferMessages = google::protobuf::RepeatedPtrField<ShopItemInfo>;

    void OnLoginReply(const LoginReply& reply);

    /// The first message with an id makes its state; later ones change nothing.
    void RegisterOffer(const ShopItemInfo& info) { RegisterAndGetOffer(info); }
    Offer RegisterAndGetOffer(const ShopItemInfo& info);
    /// A repeated id is logged and skipped.
    ShopItemInfoState::Table RegisterAndGetOffers(const OfferMessages& infos);

    /// Those that can still be bought a counted number of times.
    ShopItemInfoState::Table MainScreenOffers() const;
    /// Fetches the main screen's offers anew.
    void GetMainScreenOffers(Callback<> onUpdated = {});
    void GetShopOffers(Callback<const Offers&> onOffers);
    static void SendShopItemOfferedRequest(const Offer& offer, const PurchasePreview& preview);

    /// Pending amounts count as owned.
    static bool CheckIfHaveCurrency(Currency currency, const PriceInfo& price, int amount);
    /// Buys `offer->amount` units, or shows the no-currency pop-up.
    void PurchaseShopItem(Offer offer, Currency currency, const PurchasePreview& preview);
    void PurchaseShopItem(Offer offer, const std::string& productId, const PurchasePreview& preview);
    /// Shows the pack in the pop-up that waits for it, or else in a new one.
    void PurchaseShopItemReply(const GrantedItemPackInfo& reward);

    /// Gives `show` the product's price; until the store is ready, first a text that says so.
    void SetProductPriceAndCurrency(const std::string& productId, Callback<const std::string&> show);
    static std::string GetProductPriceAndCurrency(const std::string& productId);

    /// The id of an offer whose purchase has been accepted. Its limit is already lowered.
    Event<const std::string&> buyItemWithId;

private:
    void OnCreate() override;
    void SetRewardPopup();
    void OkAction(ShopItemInfoState& offer, Ref<Window> preview);
    void FailAction();

    std::shared_ptr<ShopModel> shopModel;
    Ref<Window> awaitingPopup;
    MessageListener<NewShopItemAvailableNotice> newItemListener;
    std::unordered_map<std::string, Offer> registeredOffers;
    ShopItemInfoState::Table mainScreenOffer;

    VANTEL_FIELDS(ShopManager, Manager);
};

}  // namespace vantel
