#pragma once

#include "core/Vantel.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "messages/Messages.h"
#include "meta/equipment/WeaponTokenState.h"
#include "meta/rewards/BoosterModel.h"

namespace vantel {

class AmountDisplayer;
class ButtonBase;

// Reading and showing what an offer or a pack holds. What the server names but the content lacks is an exception.

template <class Entry>
const Entry& FirstEntry(const google::protobuf::RepeatedPtrField<Entry>& entries) {
    if (entries.empty()) throw std::out_of_range("the reward lacks the entry that its card shows");
    return entries[0];
}

std::shared_ptr<BoosterModel> RequireBooster(const std::string& id);
std::shared_ptr<WeaponTokenState> RequireToken(const std::string& id);

/// How often each id occurs, in the order of their first occurrences.
OrderedMap<std::string, int> CountIds(const std::ranges::range auto& ids) {
    OrderedMap<std::string, int> counts;
    for (const std::string& id : ids) ++counts[id];
    return counts;
}

/// "ShopItemTag_Off50".
std::string TagTextId(ShopItemInfo::ShopItemTag tag);

/// Shows the store's price, or the price of that many units in game currency, or that the offer is free.
void ShowPrice(Ref<ButtonBase> button, const PriceInfo& price, int units = 1);
/// Shows the purchases left, or hides the holder when they are not counted or have run out.
void ShowLimit(SceneObject& holder, AmountDisplayer& amount, int limit);

}  // namespace vantel
