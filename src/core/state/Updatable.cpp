/*
 * Locks and change events for a tree of observable objects. A change under a lock only sets a
 * flag; the release of the last lock on an object walks down its children and raises the flagged
 * events, a parent's after its children's.
 */
#include "core/state/Updatable.h"

namespace vantel {

Lock::Lock(Updatable& locked) : target(&locked) {
    ++locked.lockCount;
}

Lock::~Lock() {
    Guarded("releasing a model's lock", [this] { Dispose(); });
}

void Lock::Dispose() {
    // Cleared first, so that the destructor does nothing after an early release.
    const Ref<Updatable> locked = std::exchange(target, nullptr);
    if (locked && --locked->lockCount == 0) locked->Unlock();
}

Updatable::Updatable() {
    onValueChanged.Add(this, &Updatable::OnValueChanged);
}

bool Updatable::IsLocked() const {
    return lockCount > 0 || (parent && parent->IsLocked());
}

void Updatable::SignalValueChanged() {
    if (IsLocked()) {
        updateOnUnlock = true;
    } else {
        onValueChanged();
    }
}

void Updatable::SetChild(Updatable& child) {
    // Not during an unlock, whose loop walks this vector by index: erasing would make it skip
    // children.
    if (!isDuringUnlocking) std::erase_if(children, [](const Ref<Updatable>& earlier) { return !earlier; });
    children.emplace_back(&child);
    child.parent = this;
}

void Updatable::ObserveChild(Updatable& child) {
    child.onValueChanged.Add(this, &Updatable::OnChildUpdated);
    SetChild(child);
}

void Updatable::OnChildUpdated() {
    // The unlocking object raises its event after the loop, so several changed children cause one
    // announcement.
    if (isDuringUnlocking) {
        updateOnUnlock = true;
    } else {
        SignalValueChanged();
    }
}

void Updatable::Unlock() {
    // A listener may fail, add children, or drop the last hold on this object.
    struct Pass {
        ~Pass() {
            if (self) self->isDuringUnlocking = self->updateOnUnlock = false;
        }
        Ref<Updatable> self;
    };
    const Pass pass{this};
    isDuringUnlocking = true;
    for (size_t index = 0; pass.self && index < children.size(); ++index) {
        if (const Ref<Updatable> child = children[index]) child->Unlock();
    }
    if (pass.self && updateOnUnlock) onValueChanged();
}

}  // namespace vantel
