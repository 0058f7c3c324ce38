/*
 * Fills the dropdown with the names of the flows' objects in the order of gameplayBindings, so
 * that the chosen option's index is also the binding's index, which the submit button stores.
 */
#include "hunt/flows/SelectGameplayDropdown.h"

#include "engine/canvas/controls/Dropdown.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"

namespace vantel {

void SelectGameplayDropdown::OnCreate() {
    const Ref<HuntingManager> hunting = Manager::m.huntingManager;
    // With alwaysUseDefault the stored index is not read, so a choice here would have no effect.
    if (hunting->alwaysUseDefault) return Host().Destroy();

    std::vector<std::string> names;
    for (const GameplayBinding& binding : hunting->gameplayBindings)
        names.push_back(binding.gameplayFlow->Host().Name());
    const Ref<Dropdown> dropdown = GetComponent<Dropdown>();
    dropdown->SetOptions(std::move(names));
    dropdown->SetValue(hunting->CurrentGameplayBindingId());
    submitButton->SetOnClick(this, [=] { hunting->SetCurrentGameplayBindingId(dropdown->Value()); });
}

}  // namespace vantel
