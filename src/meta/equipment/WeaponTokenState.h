/*
 * Joins a token's fixed content record with the one thing about it that changes, the amount the
 * player holds.
 */
#pragma once

#include "core/content/WeaponContentModel.h"
#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"
#include "messages/Messages.h"

namespace vantel {

/// The player's count of one kind of weapon token.
class WeaponTokenState : public UpdatableState<WeaponTokenState> {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<WeaponTokenState>>;

    // A null `held` is allowed.
    WeaponTokenState(std::shared_ptr<const WeaponTokenContentModel> record, const WeaponTokensInfo* held);

    /// Null for an unknown id.
    static std::shared_ptr<WeaponTokenState> GetState(std::string_view id);

    // This and the getters below return references into the content record, which this state keeps
    // alive.
    const std::string& Id() const { return contentModel->id; }
    const std::string& NameId() const { return contentModel->nameId; }
    const AssetBundleEntry& SmallIcon() const { return contentModel->smallIcon; }
    const AssetBundleEntry& BigIcon() const { return contentModel->bigIcon; }

    const std::shared_ptr<const WeaponTokenContentModel> contentModel;
    // Weapons compare it with their trait prices but do not observe it, so call
    // RecountUpgradesAvailable after changing it.
    StateField<int> amount;

    VANTEL_STATE(WeaponTokenState, amount);
};

}  // namespace vantel
