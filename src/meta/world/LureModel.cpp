/*
 * Keeps the level and card count of one lure and answers what its upgrades cost and bring. The
 * level indexes the animal's LureLevels directly, so entry 0 belongs to the locked state. Level
 * and amount change through UpdateValue.
 */
#include "meta/world/LureModel.h"

#include "meta/Common.h"
#include "meta/player/BackpackModel.h"

namespace vantel {

LureModel::LureModel(const LureModel& other) : LureModel(other.preyId) {
    SetLevel(other.level);
    SetAmount(other.amount);
}

std::shared_ptr<LureModel> LureModel::GetModel(const std::string& preyId) {
    return meta::Backpack().Lures().at(preyId);
}

const std::shared_ptr<AnimalModel>& LureModel::Animal() const {
    if (!animalModel) animalModel = AnimalModel::All().at(preyId);
    return animalModel;
}

void LureModel::SetAmount(int value) {
    UpdateValue(amount, value);
    if (level != 0 || amount == 0) return;
    SetLevel(1);
    UpdateValue(amount, amount - 1);
}

void LureModel::Update(int newLevel, int newAmount) {
    const Lock lock = ModelLock();
    // The level goes first: were 5 cards set while the lure is still locked, SetAmount would spend
    // one and leave 4.
    SetLevel(newLevel);
    SetAmount(newAmount);
}

const LureLevelContentModel& LureModel::CurrentLevelModel() const {
    return Animal()->LureLevels().at(level);
}

const LureLevelContentModel* LureModel::NextLevelModel() const {
    const auto& levels = Animal()->LureLevels();
    return level + 1 < std::ssize(levels) ? &levels.at(level + 1) : nullptr;
}

int LureModel::UpgradesAvailable() const {
    if (IsLureLocked()) return 0;
    const auto& levels = Animal()->LureLevels();
    int reached = level;
    // An entry's nextLevel is the price of leaving that level: at level 1, 10 cards against prices
    // of 2, 4 and 10 leave 8, then 4, then fall short, which makes 2 upgrades.
    for (int cards = amount; reached + 1 < std::ssize(levels); ++reached) {
        cards -= levels.at(reached).nextLevel;
        if (cards < 0) break;
    }
    return reached - level;
}

}  // namespace vantel
