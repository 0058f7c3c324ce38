#pragma once

#include <span>

#include "core/content/WeaponContentModel.h"
#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"
#include "engine/math/Math.h"
#include "messages/Messages.h"

namespace vantel {

class AnimalModel;
class WeaponTraitState;

/// What a trait does. The content spells these in lower case.
enum class WeaponTraitType {
    IMPROVED_WEIGHT_BUFF,
    IMPROVED_LUCK_RARITY,
    IMPROVED_SONAR,
    INCREASED_REWARDED_HUNTS,
    ANIMAL_SPECIFIC_WEIGHT,
    ANIMAL_WEIGHT,
    IMPROVED_LUCK,
    HUNT_COMBO,
    INSTANT_KILL,
    ACCURACY,
    ANIMAL_RARITY_WEIGHT,
    INCREASED_CURRENCY_REWARD,
    UNKNOWN
};
VANTEL_ENUM(WeaponTraitType, IMPROVED_WEIGHT_BUFF, IMPROVED_LUCK_RARITY, IMPROVED_SONAR, INCREASED_REWARDED_HUNTS,
            ANIMAL_SPECIFIC_WEIGHT, ANIMAL_WEIGHT, IMPROVED_LUCK, HUNT_COMBO, INSTANT_KILL, ACCURACY,
            ANIMAL_RARITY_WEIGHT, INCREASED_CURRENCY_REWARD, UNKNOWN);

struct WeaponTraitTypeHelper {
    static WeaponTraitType FromString(std::string_view text);
};

/// An edge of a trait tree, with the ends of the line drawn for it.
struct DependencyInfo {
    std::weak_ptr<WeaponTraitState> from;
    std::weak_ptr<WeaponTraitState> to;
    Vec2 fromPosition{};
    Vec2 toPosition{};
};

/// A node of a weapon's trait tree: bought with tokens, then rerolled for a better value. Its parent is the
/// `WeaponState`.
class WeaponTraitState : public UpdatableState<WeaponTraitState>,
                         public std::enable_shared_from_this<WeaponTraitState> {
public:
    enum class Phase { LOCKED, PURCHASEABLE, OWNED };
    using Price = OrderedMap<Currency, int>;

    /// `owned` is null for a trait that has not been bought.
    WeaponTraitState(std::shared_ptr<const WeaponTraitContentModel> record, const WeaponTraitInfo* owned);

    /// Links it to the traits that unlock it. Any one of them, once owned, makes it purchasable.
    void ResolveDependencies(const std::vector<std::shared_ptr<WeaponTraitState>>& traits);
    const std::vector<DependencyInfo>& Parents() const { return parents; }
    const std::vector<DependencyInfo>& Childs() const { return childs; }

    const std::string& Id() const { return contentModel->id; }
    WeaponTraitType Type() const { return type; }
    const std::string& NameId() const { return contentModel->nameId; }
    const AssetBundleEntry& Icon() const { return contentModel->icon; }
    const AssetBundleEntry& IconLocked() const { return contentModel->iconLocked; }
    const std::string& TooltipTitleId() const { return contentModel->tooltipTitle; }
    const std::string& TooltipDescriptionId() const { return contentModel->tooltipDescription; }
    bool AwardsStar() const { return contentModel->levelsUpWeapon; }
    /// In the weapon's tokens.
    int PurchaseCost() const { return contentModel->price; }
    const Price& RerollCost() const { return contentModel->rerollPrice; }
    const Price& RerollMultipleCost() const { return contentModel->rerollBulkPrice; }
    /// Empty unless it is meant for one animal.
    const std::string& AnimalId() const { return contentModel->animalId; }
    float TreePositionX() const { return contentModel->posX; }
    float TreePositionY() const { return contentModel->posY; }
    int Order() const { return contentModel->order; }
    bool IsOwned() const { return phase.Value() == Phase::OWNED; }

    float MinValue() const { return contentModel->startingValue; }
    /// It grows with the weapon's level.
    float MaxValue() const;

    bool DoesAffectAnimal(const AnimalModel& animal) const;
    bool DoesAffectBuffs(std::span<const Buff> buffs) const;

    bool IsWholeNumber() const;
    std::string GetFormat() const { return IsWholeNumber() ? "{0:0}" : "{0:0.##%}"; }
    std::string FormatValue(float value) const;
    std::string DisplayCurrentValue() const { return FormatValue(currentValue.Value()); }
    std::string DisplayMinValue() const { return FormatValue(MinValue()); }
    std::string DisplayMaxValue() const { return FormatValue(MaxValue()); }
    std::string DisplayTreeNodeValue() const { return FormatValue(std::max(MinValue(), currentValue.Value())); }

    const std::shared_ptr<const WeaponTraitContentModel> contentModel;
    StateField<Phase> phase;
    StateField<float> currentValue;

private:
    void OnParentPhaseChanged(const StateField<Phase>& parentPhase);

    WeaponTraitType type;
    std::vector<DependencyInfo> parents;
    std::vector<DependencyInfo> childs;

    VANTEL_STATE(WeaponTraitState, phase, currentValue);
};

}  // namespace vantel
