/*
 * Builds random protobuf messages through reflection and alters existing ones, so no message type
 * is spelled out here. `Invent` draws a type and fills it, while `Change` walks down to one field.
 * Both write through `Put`, which handles a single field and goes back to `Fill` for a nested
 * message. Each choice draws on the one seeded generator, so the same seed, words and calls give
 * the same messages.
 */
#include "fuzz/MessageMutator.h"

#include <array>
#include <limits>

#include "messages/MessageCodeMap.h"

namespace vantel::fuzz {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

// Decoding no bytes gives an empty message of the drawn type. Requests are drawn again, so the
// loop ends only if the schema has some other type.
std::unique_ptr<WireMessage> MessageMutator::Invent() {
    std::unique_ptr<WireMessage> message;
    while (!message || message->GetTypeName().ends_with("Request"))
        message = MessageCodeMap::Decode(Below(MessageCodeMap::Schema().message_type_count()), {});
    Fill(*message);
    return message;
}

// A repeated field gets 0 to 2 elements. A singular one is set in five draws of six: `Below(6)`
// gives 0 once, and `std::min` cuts 1 to 5 down to 1.
void MessageMutator::Fill(WireMessage& message) {
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor& field = *message.GetDescriptor()->field(index);
        for (int times = field.is_repeated() ? Below(3) : std::min(Below(6), 1); times > 0; --times)
            Put(message, field);
    }
}

void MessageMutator::Change(WireMessage& message) {
    // `Below(0)` would take a remainder by zero.
    if (message.GetDescriptor()->field_count() == 0) return;
    const FieldDescriptor* field = message.GetDescriptor()->field(Below(message.GetDescriptor()->field_count()));
    const Reflection& fields = *message.GetReflection();
    if (Below(8) == 0) return fields.ClearField(&message, field);

    // Three times in four a nested message is entered rather than filled anew. `MutableMessage`
    // creates it if it is unset; an empty repeated field has nothing to enter, so it falls through
    // to `Put`, which adds an element.
    if (field->message_type() != nullptr && Below(4) != 0) {
        if (!field->is_repeated()) return Change(*fields.MutableMessage(&message, field));
        if (const int size = fields.FieldSize(message, field); size > 0)
            return Change(*fields.MutableRepeatedMessage(&message, field, Below(size)));
    }
    Put(message, *field);
}

void MessageMutator::Put(WireMessage& message, const FieldDescriptor& field) {
    const Reflection& fields = *message.GetReflection();
    // `Value` is deduced from the setter alone, and `type_identity_t` lets the argument convert to
    // it.
    const auto put = [&]<class Value>(void (Reflection::*set)(WireMessage*, const FieldDescriptor*, Value) const,
                                      decltype(set) add, std::type_identity_t<Value> value) {
        (fields.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return put(&Reflection::SetInt32, &Reflection::AddInt32, AnyNumber<int32_t>());
        case FieldDescriptor::CPPTYPE_INT64:
            return put(&Reflection::SetInt64, &Reflection::AddInt64, AnyNumber<int64_t>());
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return put(&Reflection::SetDouble, &Reflection::AddDouble, AnyNumber<double>());
        case FieldDescriptor::CPPTYPE_BOOL: return put(&Reflection::SetBool, &Reflection::AddBool, Below(2) == 0);
        case FieldDescriptor::CPPTYPE_STRING: return put(&Reflection::SetString, &Reflection::AddString, AnyText());
        // With three values the draw runs from -1 to 3, and it is set as a number, not as an
        // index.
        case FieldDescriptor::CPPTYPE_ENUM:
            // Now and then a value that only a newer server knows.
            return put(&Reflection::SetEnumValue, &Reflection::AddEnumValue,
                       Below(field.enum_type()->value_count() + 2) - 1);
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return Fill(field.is_repeated() ? *fields.AddMessage(&message, &field)
                                            : *fields.MutableMessage(&message, &field));
        // Reached by float and unsigned fields.
        default: throw std::logic_error("the mutator has no values for " + field.full_name());
    }
}

template <class Number>
Number MessageMutator::AnyNumber() {
    using Limits = std::numeric_limits<Number>;
    // For integers, `infinity()` and `quiet_NaN()` return 0.
    const std::array<Number, 7> extremes{
        -1, 1'000'000, 2'000'000'000, Limits::max(), Limits::lowest(), Limits::infinity(), Limits::quiet_NaN()};
    if (Below(3) == 0) return extremes.at(Below(extremes.size()));
    // Evenly split between 0 to 5 and 0 to 2999.
    return static_cast<Number>(Below(Below(2) == 0 ? 6 : 3000));
}

// `words` must not be empty, for the same reason as in `Change`, and its strings must outlive the
// mutator, which holds only a span.
std::string MessageMutator::AnyText() {
    constexpr std::array oddities{
        "", "unknown", "{0} {", "<size=9999999>W<b>", "../../etc", "\u05d0\u0301\n\U0001F98C"};
    return Below(5) == 0 ? oddities.at(Below(oddities.size())) : words[Below(static_cast<int>(words.size()))];
}

}  // namespace vantel::fuzz
