#pragma once

#include <optional>

#include "meta/world/AnimalModel.h"

namespace vantel {

/// The player's card collection for one prey animal.
class LureModel : public UpdatableModel {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<LureModel>>;

    explicit LureModel(std::string prey) : preyId(std::move(prey)) {}
    /// A preview with the same level and cards, neither equipped nor overridden.
    LureModel(const LureModel& other);

    /// Throws for an unknown id.
    static std::shared_ptr<LureModel> GetModel(const std::string& preyId);

    const std::string& PreyId() const { return preyId; }
    const std::shared_ptr<AnimalModel>& Animal() const;

    /// 0 while the lure is locked.
    int Level() const { return level; }
    void SetLevel(int value) { UpdateValue(level, value); }
    /// The cards held beyond those spent.
    int Amount() const { return amount; }
    /// The first card of a locked lure unlocks it and is used up.
    void SetAmount(int value);
    bool Equipped() const { return equipped; }
    void SetEquipped(bool value) { UpdateValue(equipped, value); }

    /// Sets both with one notification.
    void Update(int newLevel, int newAmount);
    void Upgrade() { Update(level + 1, amount - NextLevel()); }

    const LureLevelContentModel& CurrentLevelModel() const;
    /// Null at the last level.
    const LureLevelContentModel* NextLevelModel() const;
    /// The cards that the next upgrade takes.
    int NextLevel() const { return nextLevelOverride ? *nextLevelOverride : CurrentLevelModel().nextLevel; }
    void SetNextLevel(int cards) { nextLevelOverride = cards; }
    /// In soft currency.
    int UpgradePrice() const { return CurrentLevelModel().scCost; }

    bool IsLureLocked() const { return level == 0; }
    bool IsUpgradeAvailable() const { return !IsLureLocked() && NextLevelModel() && amount >= NextLevel(); }
    /// How many upgrades in a row the cards pay for, at the content's prices.
    int UpgradesAvailable() const;

    float AverageWeight() const { return CurrentLevelModel().avaregeWeight; }
    int AverageStars() const { return CurrentLevelModel().averageStars; }
    float UpgradeAverageWeight() const { return NextLevelModel() ? NextLevelModel()->avaregeWeight : 0; }
    int UpgradeAverageStars() const { return NextLevelModel() ? NextLevelModel()->averageStars : 0; }

private:
    std::string preyId;
    int level = 0;
    int amount = 0;
    std::optional<int> nextLevelOverride;
    bool equipped = false;
    mutable std::shared_ptr<AnimalModel> animalModel;
};

}  // namespace vantel
