#pragma once

#include "server/game/Turn.h"

/// The offers, and buying them with the game's currencies or through a store.
namespace server::shop {

/// Starts the runs of the offers that are due, announcing those of the main screen, and forgets the ended ones.
void Advance(Turn& turn);
/// Starts a run of an offer whether or not it is due, and announces it.
void Force(Turn& turn, const std::string& offerId, Millis duration);

google::protobuf::RepeatedPtrField<ShopItemInfo> MainScreenOffers(const Turn& turn);
google::protobuf::RepeatedPtrField<ShopItemInfo> EventOffers(const Turn& turn, const vantel::EventContentModel& event);

GetShopOfferReply ListShop(Turn& turn, const GetShopOfferRequest& request);
GetOffersReply ListMainScreen(Turn& turn, const GetOffersRequest& request);
PurchaseShopItemReply Purchase(Turn& turn, const PurchaseShopItemRequest& request);
PurchaseShopItemWithInAppReply Order(Turn& turn, const PurchaseShopItemWithInAppRequest& request);
VerifyReceiptReply VerifyReceipt(Turn& turn, const VerifyReceiptRequest& request);

}  // namespace server::shop
