/*
 * Runs one node of a weapon's trait tree, from locked through purchasable to owned. The
 * constructor sets the phase that the node can know alone, and ResolveDependencies then adds what
 * depends on its parents and listens for their later changes. The remaining methods work out the
 * value range, which animals and buffs the trait concerns, and how its value is shown.
 */
#include "meta/equipment/WeaponTraitState.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "meta/Common.h"
#include "meta/equipment/WeaponState.h"
#include "meta/world/AnimalModel.h"

namespace vantel {

namespace {
using Kind = WeaponTraitType;
}

WeaponTraitType WeaponTraitTypeHelper::FromString(std::string_view text) {
    // Only text that is wholly lower case is accepted: "accuracy" becomes ACCURACY, while
    // "Accuracy" gives UNKNOWN.
    if (ToLower(text) != text) return Kind::UNKNOWN;
    return EnumFromName<WeaponTraitType>(ToUpper(text)).value_or(Kind::UNKNOWN);
}

WeaponTraitState::WeaponTraitState(std::shared_ptr<const WeaponTraitContentModel> record, const WeaponTraitInfo* owned)
    : contentModel(std::move(record)), type(WeaponTraitTypeHelper::FromString(contentModel->type)) {
    if (owned) {
        phase.SetValue(Phase::OWNED);
        currentValue.SetValue(static_cast<float>(owned->value()));
    } else if (contentModel->unlockedBy.empty()) {
        // A trait that nothing unlocks can be bought from the start. Any other unbought trait
        // keeps its initial phase until a parent is owned.
        phase.SetValue(Phase::PURCHASEABLE);
    }
}

void WeaponTraitState::ResolveDependencies(const std::vector<std::shared_ptr<WeaponTraitState>>& traits) {
    for (const auto& edge : contentModel->unlockedBy) {
        const auto from = meta::FindById(traits, edge.traitId);
        if (!from) {
            Log::Error("The trait \"{}\" depends on the unknown trait \"{}\"", Id(), edge.traitId.c_str());
            continue;
        }
        // Both ends are weak, so parents and children do not keep each other alive. weak_from_this
        // needs an existing shared owner, which is why this cannot be done in the constructor.
        parents.push_back({from, weak_from_this(), {edge.beginPosX, edge.beginPosY}, {edge.endPosX, edge.endPosY}});
        from->childs.push_back(parents.back());
        // Called once directly, because a parent that was owned from the start raises no change to
        // listen for.
        OnParentPhaseChanged(from->phase);
        from->phase.onStateChanged.Add(this, &WeaponTraitState::OnParentPhaseChanged);
    }
}

void WeaponTraitState::OnParentPhaseChanged(const StateField<Phase>& parentPhase) {
    // The check for LOCKED keeps an owned trait from falling back to purchasable.
    if (parentPhase.Value() == Phase::OWNED && phase.Value() == Phase::LOCKED) phase.SetValue(Phase::PURCHASEABLE);
}

float WeaponTraitState::MaxValue() const {
    const int weaponLevel = GetParent<WeaponState>()->level.Value();
    // Counts the thresholds that the weapon has reached. With thresholds 2 and 4, a weapon of
    // level 3 has reached one, so the second entry of levels applies.
    const auto traitLevel = std::ranges::count_if(meta::Content().settings.weaponsSettings.traitLevelByWeaponLevel,
                                                  [weaponLevel](int needed) { return needed <= weaponLevel; });
    // Throws if the content has no entry for that count; it needs one more entry than there are
    // thresholds.
    return contentModel->levels.at(traitLevel).maxValue;
}

bool WeaponTraitState::DoesAffectAnimal(const AnimalModel& animal) const {
    switch (type) {
        case Kind::IMPROVED_LUCK_RARITY:
        case Kind::ANIMAL_RARITY_WEIGHT: return contentModel->rarity == animal.Rarity();
        case Kind::ANIMAL_SPECIFIC_WEIGHT: return AnimalId() == animal.Id();
        // Other kinds are not tied to an animal, so they affect each one.
        default: return true;
    }
}

bool WeaponTraitState::DoesAffectBuffs(std::span<const Buff> buffs) const {
    const auto has = [buffs](Buff kind) { return std::ranges::count(buffs, kind) > 0; };
    switch (type) {
        case Kind::IMPROVED_WEIGHT_BUFF: return has(WEIGHT);
        case Kind::IMPROVED_LUCK:
        // This kind is filtered twice: by the buff here and by the animal's rarity in
        // DoesAffectAnimal.
        case Kind::IMPROVED_LUCK_RARITY: return has(LUCK);
        case Kind::IMPROVED_SONAR: return has(SONAR);
        // Kinds that need no buff pass even with an empty span.
        default: return true;
    }
}

bool WeaponTraitState::IsWholeNumber() const {
    return type == Kind::INCREASED_REWARDED_HUNTS || type == Kind::INCREASED_CURRENCY_REWARD;
}

std::string WeaponTraitState::FormatValue(float value) const {
    // A whole-number value loses any fraction; others are shares, so 0.25 is shown as 25 percent.
    return IsWholeNumber() ? std::to_string(static_cast<int>(value)) : ToText(value * 100) + "%";
}

}  // namespace vantel
