#pragma once

#include <vector>

#include "core/Vantel.h"

namespace vantel {

class ABuffSlot;

/// The row of buffs that the player switches on before a hunt. Chance is offered only with an unlocked lure.
class ABuffSelector : public Component {
public:
    /// Once, by the screen that holds the row.
    void Setup();

    std::vector<Ref<ABuffSlot>> buffSlots;

private:
    void OnBackpackChanged();

    Ref<ABuffSlot> chanceBuff;

    VANTEL_FIELDS(ABuffSelector, Component, buffSlots);
};

/// The row of the first main screen and of the duel: Gui/Elements/BuffSelector.
class BuffSelector : public ABuffSelector {
    VANTEL_FIELDS(BuffSelector, ABuffSelector);
};

/// The row of the newer main screen.
class BuffSelectorNew : public ABuffSelector {
    VANTEL_FIELDS(BuffSelectorNew, ABuffSelector);
};

}  // namespace vantel
