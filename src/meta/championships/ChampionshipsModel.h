#pragma once

#include "core/content/ChampionshipsContentModel.h"
#include "core/state/Updatable.h"

namespace vantel {

/// The championships' section of the content.
class ChampionshipsModel : public UpdatableModel {
public:
    explicit ChampionshipsModel(ChampionshipsContentModel record) : content(std::move(record)) {}

    int MidnightOffset() const { return content.midnightOffset; }
    int Duration() const { return content.duration; }
    const std::vector<ChampionshipsBasketContentModel>& Baskets() const { return content.baskets; }
    /// Throws for an unknown id.
    const ChampionshipsBasketContentModel& GetBasket(std::string_view id) const { return content.getBasket(id); }

    const ChampionshipsContentModel content;
};

/// An amount that a reward slot shows.
class ChampionshipRewardModel : public UpdatableModel {
public:
    int amount = 0;
};

}  // namespace vantel
