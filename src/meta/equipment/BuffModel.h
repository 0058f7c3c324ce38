/*
 * Holds the charges, the equipped flag and the modifier of one buff kind, with every setter
 * passing through UpdateValue, while BuffManager decides when they change.
 */
#pragma once

#include "core/content/AssetBundleEntry.h"
#include "core/state/Updatable.h"
#include "engine/base/OrderedMap.h"
#include "messages/WireEnums.h"

namespace vantel {

/// The player's charges of one kind of hunt boost.
class BuffModel : public UpdatableModel {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<BuffModel>>;

    // The id is derived from the kind once, and is the same text that BuffManager uses as the key
    // in the table.
    BuffModel(Buff kind, int charges, bool isEquipped)
        : type(kind), id(MemberName(kind)), amount(charges), equipped(isEquipped) {}

    Buff BuffType() const { return type; }
    /// The kind's name, "Sonar", which is also a text id.
    const std::string& Id() const { return id; }

    int Amount() const { return amount; }
    // Takes the value as given; ReduceBuffs is what keeps it from going below zero.
    void SetAmount(int value) { UpdateValue(amount, value); }
    bool HasCharges() const { return amount > 0; }
    bool Equipped() const { return equipped; }
    void SetEquipped(bool value) { UpdateValue(equipped, value); }
    float Modifier() const { return modifier; }
    void SetModifier(float value) { UpdateValue(modifier, value); }

    AssetBundleEntry IconSmall() const;
    AssetBundleEntry IconBig() const;
    AssetBundleEntry IconSmallLocked() const;

private:
    Buff type;
    std::string id;
    int amount;
    bool equipped;
    // Each kind starts with this value, since the constructor takes none.
    float modifier = 0.15f;
};

}  // namespace vantel
