#pragma once

#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"

// The panels of this folder are an earlier design of the profile. No screen opens them, and they show made-up values.
namespace vantel {

/// From `least` to `most`, both included.
inline int SampleNumber(int least, int most) {
    return Random::Shared().Range(least, most + 1);
}

inline bool SampleChoice() {
    return SampleNumber(0, 1) == 1;
}

/// Replaces the parent's children by that many new elements, and gives each its place to `setup`.
template <class Element>
void FillWithSamples(Ref<SceneObject> parent, int count, const auto& setup) {
    DestroyChildren(*parent);
    for (int index = 0; index < count; ++index) setup(*TemplateManager::CreateFromTemplate<Element>(parent), index);
}

}  // namespace vantel
