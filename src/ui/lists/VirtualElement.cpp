/*
 * Runs an item's measures, and passes each set-up and release on to the item's data first and its
 * listeners after that.
 */
#include "ui/lists/VirtualElement.h"

#include "core/util/ScopedFlag.h"
#include "ui/lists/VirtualElementGroup.h"

namespace vantel {

VirtualElement::VirtualElement(VirtualElementGroup& owner, Ref<SceneObject> shownWith)
    : getSizeAlgorithm(VirtualMeasures::GetSizeFromTemplate()),
      getPivotAlgorithm(VirtualMeasures::GetPivotFromTemplate),
      group(&owner),
      objectTemplate(shownWith),
      id(owner.ReserveElementId()) {}

Vec2 VirtualElement::Run(const Measure& algorithm) {
    // It spans the whole measure, so a listener that runs inside it reads true from
    // `IsDuringMeasure`.
    const ScopedFlag measuring(isDuringMeasure);
    return algorithm(*this);
}

void VirtualElement::NotifySetup(Ref<SceneObject> object, bool wasCreated) {
    if (auto* listener = data.Listener()) listener->OnSetup(group, this, object);
    OnSetup.Invoke(group, this, object);
    // By now the set-up listeners have filled the new object with the item's data.
    if (wasCreated) OnCreated.Invoke(group, this, object);
}

void VirtualElement::NotifyReleased(Ref<SceneObject> object) {
    if (auto* listener = data.Listener()) listener->OnReleased(group, this, object);
    OnReleased.Invoke(group, this, object);
}

}  // namespace vantel
