/*
 * Wraps a booster's content record in a model for the screens; the getters forward to the record
 * and hold no state of their own.
 */
#pragma once

#include "core/content/BoosterContentModel.h"
#include "core/state/Updatable.h"

namespace vantel {

/// What a kind of booster may hold, for the screens. The server does the drawing.
class BoosterModel : public UpdatableModel {
public:
    // The record must not be null, as the getters dereference it unchecked.
    explicit BoosterModel(std::shared_ptr<const BoosterContentModel> record) : content(std::move(record)) {}

    const std::string& Id() const { return content->id; }
    const std::string& NameLingroveId() const { return content->nameLingroveId; }
    int TotalCards() const { return content->totalCards; }
    const OrderedMap<Rarity, int>& GuaranteedRarietes() const { return content->guaranteedRarietes; }
    const std::vector<std::string>& StaticPool() const { return content->staticPool; }
    // The type is qualified because inside the class the method's name hides it.
    vantel::DynamicPool DynamicPool() const { return content->dynamicPool; }
    const std::string& Location() const { return content->location; }
    const OrderedMap<std::string, int>& GuaranteedCards() const { return content->guaranteedCards; }
    const AssetBundleEntry& IconAssetBundle() const { return content->iconAssetBundle; }
    const Optional<Range>& SoftCurrency() const { return content->softCurrency; }
    const Optional<Range>& HardCurrency() const { return content->hardCurrency; }
    const OrderedMap<std::string, Range>& WeaponTokens() const { return content->weaponTokens; }

    // Shared ownership keeps the record alive, and with it the references that the getters hand
    // out.
    const std::shared_ptr<const BoosterContentModel> content;
};

}  // namespace vantel
