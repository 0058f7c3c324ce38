/*
 * Resolves placeholders in a trait's texts to its own fields; only animalId gets the AnimalId
 * kind, any other name gets AsItIs.
 */
#include "core/content/WeaponContentModel.h"

namespace vantel {

std::optional<PlaceholderValue> WeaponTraitContentModel::Placeholder(std::string_view path) const {
    return FindPlaceholder(*this, path);
}

PlaceholderValue::Kind WeaponTraitContentModel::KindOfField(std::string_view name) {
    return name == "animalId" ? PlaceholderValue::Kind::AnimalId : PlaceholderValue::Kind::AsItIs;
}

}  // namespace vantel
