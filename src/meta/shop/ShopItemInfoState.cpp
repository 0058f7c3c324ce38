#include "meta/shop/ShopItemInfoState.h"

#include "meta/Common.h"

namespace vantel {

// The extra second makes the first reading of the countdown the server's figure.
ShopItemInfoState::ShopItemInfoState(ShopItemInfo info)
    : shopItemInfo(std::move(info)), endTime(meta::InSeconds(shopItemInfo.expires_in()) + std::chrono::seconds(1)) {}

std::vector<ShopItemInfo::ShopItemTag> ShopItemInfoState::Tags() const {
    std::vector<ShopItemInfo::ShopItemTag> tags;
    tags.reserve(shopItemInfo.tags_size());
    for (int index = 0; index < shopItemInfo.tags_size(); ++index) tags.push_back(shopItemInfo.tags(index));
    return tags;
}

int ShopItemInfoState::SecondsUntilEnd() const {
    // Always a moment after the receipt, also on a clock that stands still within a frame.
    return meta::SecondsUntil(endTime - Duration(1));
}

}  // namespace vantel
