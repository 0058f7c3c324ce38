#pragma once

#include <cstdint>

namespace engine {

/// Names one life of one owner. It stays safe to ask after the owner has gone. Main thread only.
class Lifetime {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    uint32_t Slot() const { return slot; }
    bool operator==(const Lifetime&) const = default;

    /// How many owners exist, for leak reports.
    static uint32_t LiveCount();

private:
    friend class Owner;

    static Lifetime Begin();
    void End() const;

    /// The current generation of every slot. Slot 0 is never handed out, so a default lifetime is dead.
    static uint32_t* generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Base of everything that a `Ref` can point at or that can own a callback. A copy is another owner.
class Owner {
public:
    Owner() : life(Lifetime::Begin()) {}
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { life.End(); }

    Lifetime Life() const { return life; }

protected:
    /// Ends the life before the memory is freed.
    void Expire() const { life.End(); }

private:
    Lifetime life;
};

}  // namespace engine
