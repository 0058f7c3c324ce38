/*
 * Turns a task's type into the index of its class, then searches that class's fields for the value
 * a placeholder names.
 */
#include "core/content/EventTaskContentModel.h"

namespace vantel {

std::string_view LingroveIdOf(BuffTypeCondition buff) {
    switch (buff) {
        case BuffTypeCondition::SONAR: return "buff_sonar";
        case BuffTypeCondition::WEIGHT: return "buff_weight";
        case BuffTypeCondition::CHANCE: return "buff_chance";
        case BuffTypeCondition::LUCK: return "buff_luck";
        default: return engine::EnumName(buff);
    }
}

size_t EventTaskContentModel::GetChildType(EventTaskType type) {
    if (engine::EnumName(type).empty()) {
        throw std::invalid_argument(fmt::format("Unrecognized EvetTaskType : {}", static_cast<int>(type)));
    }
    // The value itself is the index, so the enumeration and `ChildTypes` must keep one order:
    // BUFF_USE is 6, as is `BuffUseTask`.
    return static_cast<size_t>(type);
}

std::optional<PlaceholderValue> EventTaskContentModel::Placeholder(std::string_view path) const {
    return boost::mp11::mp_with_index<boost::mp11::mp_size<ChildTypes>>(GetChildType(type), [&](auto index) {
        // Throws std::bad_cast when the object is not of the class that `type` selects.
        return FindPlaceholder(dynamic_cast<const boost::mp11::mp_at_c<ChildTypes, index>&>(*this), path);
    });
}

PlaceholderValue::Kind EventTaskContentModel::KindOfField(std::string_view name) {
    // `FindPlaceholder` has already turned "animal_id" into "animal" here.
    if (name == "animal") return PlaceholderValue::Kind::AnimalId;
    if (name == "location") return PlaceholderValue::Kind::LocationId;
    return PlaceholderValue::Kind::AsItIs;
}

}  // namespace vantel
