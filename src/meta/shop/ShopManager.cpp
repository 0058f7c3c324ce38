/*
 * Keeps one shared state per offer id and runs purchases on it. Offers from the login, pushes and
 * fetches all pass through RegisterAndGetOffer, so a limit lowered by a purchase is seen wherever
 * the offer is held. A purchase puts a pop-up into awaitingPopup; OkAction then lowers the limit
 * and prepares the pop-up, PurchaseShopItemReply fills it with the pack, and FailAction closes it.
 * With game currency OkAction runs right after the request is sent, with the store it runs when
 * the store calls back.
 */
#include "meta/shop/ShopManager.h"

#include "core/texts/LingroveManager.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/BackpackModel.h"
#include "meta/ports/InAppStore.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

namespace {

// Any currency other than HC is priced by sc_price.
int UnitPrice(Currency currency, const PriceInfo& price) {
    return currency == HC ? price.hc_price() : price.sc_price();
}

}  // namespace

void ShopManager::OnCreate() {
    Manager::OnCreate();
    newItemListener = {this, [this](const NewShopItemAvailableNotice& notice) { RegisterOffer(notice.shop_item()); }};
}

void ShopManager::OnLoginReply(const LoginReply& reply) {
    meta::WhenContentLoaded(this,
                            [this] { shopModel = std::make_shared<ShopModel>(meta::Share(meta::Content().shop)); });
    mainScreenOffer = RegisterAndGetOffers(reply.offers());
}

ShopManager::Offer ShopManager::RegisterAndGetOffer(const ShopItemInfo& info) {
    // The lookup inserts a null entry for a new id, which the next line fills; a known id keeps
    // its state, lowered limit included.
    Offer& offer = registeredOffers[info.id()];
    if (!offer) offer = std::make_shared<ShopItemInfoState>(info);
    return offer;
}

ShopItemInfoState::Table ShopManager::RegisterAndGetOffers(const OfferMessages& infos) {
    ShopItemInfoState::Table offers;
    for (const ShopItemInfo& info : infos) {
        if (!offers.TryAdd(info.id(), RegisterAndGetOffer(info)))
            Log::Error("Skipping the repeated offer \"{}\"", info.id());
    }
    return offers;
}

// Filters on each call because OkAction lowers the shared limits: of offers with limits 2, 0 and
// -1 only the first is returned.
ShopItemInfoState::Table ShopManager::MainScreenOffers() const {
    ShopItemInfoState::Table offers;
    for (const auto& [id, offer] : mainScreenOffer) {
        if (offer->Limit() > 0) offers.TryAdd(id, offer);
    }
    return offers;
}

void ShopManager::GetMainScreenOffers(Callback<> onUpdated) {
    const auto onReply = [this, onUpdated](const GetOffersReply& reply) {
        mainScreenOffer = RegisterAndGetOffers(reply.shop_items());
        onUpdated();
    };
    meta::Connection().SendRequest<GetOffersReply>(GetOffersRequest(), {this, onReply});
}

void ShopManager::GetShopOffers(Callback<const Offers&> onOffers) {
    const auto onReply = [this, onOffers](const GetShopOfferReply& reply) {
        Offers offers;
        // A plain list, so a repeated id yields the same state twice here instead of being
        // skipped.
        for (const ShopItemInfo& info : reply.shop_items()) offers.push_back(RegisterAndGetOffer(info));
        onOffers(offers);
    };
    meta::Connection().SendRequest<GetShopOfferReply>(GetShopOfferRequest(), {this, onReply});
}

void ShopManager::SendShopItemOfferedRequest(const Offer& offer, const PurchasePreview& preview) {
    ShopItemOfferedRequest request;
    request.set_id(offer->Id());
    request.set_purchase_url(preview.purchaseUrl);
    meta::Connection().SendRequest(request);
}

bool ShopManager::CheckIfHaveCurrency(Currency currency, const PriceInfo& price, int amount) {
    // Widened before multiplying: 300000 times 10000 is 3000000000, which does not fit in a 32-bit
    // int.
    return meta::Backpack().CheckIfHaveCurrency(currency, int64_t{UnitPrice(currency, price)} * amount);
}

void ShopManager::PurchaseShopItem(Offer offer, Currency currency, const PurchasePreview& preview) {
    const PriceInfo& price = offer->Price();
    // Inside the shop the way "to the shop" would only close the preview, so it is offered from elsewhere only.
    if (!CheckIfHaveCurrency(currency, price, offer->amount))
        return Presenter::Current().ShowNoCurrency(!Manager::m.windowManager->GetWindow(WindowKind::Shop), currency);
    // An offer with a store price is not charged here; otherwise 3 units at 50 add -150.
    if (price.in_app_price().empty())
        meta::Backpack().currenciesModel->Add(currency, -UnitPrice(currency, price) * offer->amount);

    PurchaseShopItemRequest request;
    request.set_id(offer->Id());
    request.set_with(currency);
    request.set_purchase_url(preview.purchaseUrl);
    // The check and the charge above read the amount, so it goes back to 1 only here, ready for
    // the next purchase.
    request.set_amount(std::exchange(offer->amount, 1));
    const auto onReply = [this](const ::PurchaseShopItemReply& reply) { PurchaseShopItemReply(reply.reward()); };
    meta::Connection().SendRequest<::PurchaseShopItemReply>(request, {this, onReply});

    SetRewardPopup();
    OkAction(*offer, preview.window);
}

void ShopManager::PurchaseShopItem(Offer offer, const std::string& productId, const PurchasePreview& preview) {
    InAppStore& store = Services::Get<InAppStore>();
    // Pushed before the store is asked, so that either callback finds the pop-up.
    SetRewardPopup();
    store.BuyItem(offer->Id(), productId, preview.purchaseUrl,
                  {this, [this, offer, window = preview.window] { OkAction(*offer, window); }},
                  {this, &ShopManager::FailAction});
}

void ShopManager::SetRewardPopup() {
    awaitingPopup = Presenter::Current().PushRewardPopup();
}

void ShopManager::OkAction(ShopItemInfoState& offer, Ref<Window> preview) {
    // A limit of 3 becomes 2; 0 stays 0, and a negative one, which means uncounted, is left alone.
    if (offer.Limit() > 0) offer.SetLimit(offer.Limit() - 1);
    // The pop-up is already gone if the pack came first and PurchaseShopItemReply took it.
    if (awaitingPopup) Presenter::Current().SetUpAwaitingReward(awaitingPopup, preview);
    buyItemWithId(offer.Id());
}

void ShopManager::FailAction() {
    // Clearing the field makes a pack that still arrives later open its own pop-up.
    if (const auto popup = std::exchange(awaitingPopup, nullptr)) meta::Dismiss(popup);
}

void ShopManager::PurchaseShopItemReply(const GrantedItemPackInfo& reward) {
    if (!awaitingPopup) SetRewardPopup();
    Presenter::Current().SetUpReward(std::exchange(awaitingPopup, nullptr), reward);
}

void ShopManager::SetProductPriceAndCurrency(const std::string& productId, Callback<const std::string&> show) {
    CallbackHandler& initialized = Services::Get<InAppStore>().ShopInitialized();
    if (!initialized.IsFinished()) show(m.lingroveManager->GetLingrove("shop_iap_not_initialized"));
    initialized.AddCallback(this, [productId, show] {
        if (show) show(Services::Get<InAppStore>().LocalizedPrice(productId));
    });
}

// Does not wait: a caller that is too early gets the fixed text and has to ask again.
std::string ShopManager::GetProductPriceAndCurrency(const std::string& productId) {
    InAppStore& store = Services::Get<InAppStore>();
    return store.ShopInitialized().IsFinished() ? store.LocalizedPrice(productId) : "Shop no init";
}

}  // namespace vantel
