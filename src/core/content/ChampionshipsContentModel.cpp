#include "core/content/ChampionshipsContentModel.h"

namespace vantel {

const ChampionshipsBasketContentModel& ChampionshipsContentModel::getBasket(std::string_view basketId) const {
    for (const ChampionshipsBasketContentModel& basket : baskets) {
        if (basket.id == basketId) return basket;
    }
    throw std::out_of_range("no championship basket \"" + std::string(basketId) + "\"");
}

}  // namespace vantel
