/*
 * Starts the count from the server's record, leaving the field's initial value if there is none,
 * and finds states in the backpack, with null for an unknown id.
 */
#include "meta/equipment/WeaponTokenState.h"

#include "meta/Common.h"
#include "meta/player/BackpackModel.h"

namespace vantel {

WeaponTokenState::WeaponTokenState(std::shared_ptr<const WeaponTokenContentModel> record, const WeaponTokensInfo* held)
    : contentModel(std::move(record)) {
    if (held) amount.SetValue(held->amount());
}

std::shared_ptr<WeaponTokenState> WeaponTokenState::GetState(std::string_view id) {
    const auto* state = meta::Backpack().WeaponTokens().Find(id);
    return state ? *state : nullptr;
}

}  // namespace vantel
