#pragma once

#include "core/state/UpdatableState.h"
#include "engine/base/Clock.h"
#include "engine/base/OrderedMap.h"
#include "messages/Messages.h"

namespace vantel {

/// One offer as it was first received. The shop, the main screen and the events share it.
class ShopItemInfoState : public UpdatableState<ShopItemInfoState> {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<ShopItemInfoState>>;

    explicit ShopItemInfoState(ShopItemInfo info);

    const std::string& Id() const { return shopItemInfo.id(); }
    const PriceInfo& Price() const { return shopItemInfo.price(); }
    const ItemPackInfo& Reward() const { return shopItemInfo.reward(); }
    std::vector<ShopItemInfo::ShopItemTag> Tags() const;
    const std::string& ShopLayoutId() const { return shopItemInfo.shop_layout_id(); }
    bool Separated() const { return shopItemInfo.separated(); }
    const std::string& LinkLingroveId() const { return shopItemInfo.link_lingrove_id(); }
    const std::string& Category() const { return shopItemInfo.category(); }
    const ShopItemLayoutInfo& Layout() const { return shopItemInfo.layout(); }
    /// The purchases left; below 0 they are not counted.
    int Limit() const { return shopItemInfo.limit(); }
    void SetLimit(int value) { shopItemInfo.set_limit(value); }
    /// Negative after the end.
    int SecondsUntilEnd() const;

    ShopItemInfo shopItemInfo;
    const UtcTime endTime;
    /// Set by the slot that failed to show it.
    bool isWrongModel = false;
    /// The units that the player is about to buy.
    int amount = 1;
};

}  // namespace vantel
