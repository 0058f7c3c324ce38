/*
 * Hands out numbered slots to owners and bumps a slot's generation when its owner ends, which
 * makes all older lifetimes of that slot test dead.
 */
#include "engine/base/Owner.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;
};

/// Never destroyed, because owners with static storage may end after it would be.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

uint32_t generationOfSlotZero = 1;

}  // namespace

constinit uint32_t* Lifetime::generations = &generationOfSlotZero;

Lifetime Lifetime::Begin() {
    Slots& slots = AllSlots();
    Lifetime life;
    if (slots.free.empty()) {
        life.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        // Growth may move the array, so the shared pointer is renewed.
        generations = slots.generations.data();
    } else {
        life.slot = slots.free.back();
        slots.free.pop_back();
    }
    life.generation = generations[life.slot];
    return life;
}

void Lifetime::End() const {
    // Expire may have ended this life before the destructor does; freeing the slot twice would
    // give it to two owners.
    if (!IsAlive()) return;
    ++generations[slot];
    AllSlots().free.push_back(slot);
}

uint32_t Lifetime::LiveCount() {
    const Slots& slots = AllSlots();
    return static_cast<uint32_t>(slots.generations.size() - slots.free.size() - 1);
}

}  // namespace engine
