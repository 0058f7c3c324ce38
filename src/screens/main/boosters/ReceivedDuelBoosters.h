#pragma once

#include <vector>

#include "screens/main/boosters/DuelBoosterReceivedSlot.h"

namespace vantel {

/// The row of packs won in duels. It shows as many as it has slots.
class ReceivedDuelBoosters : public Component {
public:
    void Setup();

    std::vector<Ref<DuelBoosterReceivedSlot>> slots;

private:
    void Rebuild();

    VANTEL_FIELDS(ReceivedDuelBoosters, Component, slots);
};

}  // namespace vantel
