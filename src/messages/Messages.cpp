/*
 * Compares, hashes, serialises and logs any message through protobuf reflection, without code for
 * single types. MessagesEqual and MessageHash walk the fields and read them through WithValue,
 * which passes each value on in its C++ type; nested messages recurse. The two must change
 * together, since equal messages have to give equal hashes. Payload and LogText alter only copies,
 * never the caller's message.
 */
#include "messages/Messages.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include <google/protobuf/util/json_util.h>

namespace vantel {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

std::string ToJson(const WireMessage& message) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(message, &json);
    // A failed conversion yields the status text in place of the JSON, so logging does not throw.
    return status.ok() ? json : status.ToString();
}

/// Calls `use` with the value of a singular field, or with element `index` of a repeated one.
template <class Use>
auto WithValue(const WireMessage& message, const FieldDescriptor& field, int index, Use&& use) {
    const Reflection& reflection = *message.GetReflection();
    // A negative index stands for a singular field. The getter must fit the field's kind and
    // whether it repeats, as reflection treats a mismatch as a fatal error.
    const auto pick = [&](auto get, auto getRepeated) -> decltype(auto) {
        return index < 0 ? (reflection.*get)(message, &field) : (reflection.*getRepeated)(message, &field, index);
    };
    // Every case compiles `use` for its own type, so `use` must accept them all and return the
    // same type for each.
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return use(pick(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
        case FieldDescriptor::CPPTYPE_INT64: return use(pick(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
        case FieldDescriptor::CPPTYPE_UINT32: return use(pick(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
        case FieldDescriptor::CPPTYPE_UINT64: return use(pick(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64));
        case FieldDescriptor::CPPTYPE_DOUBLE: return use(pick(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
        case FieldDescriptor::CPPTYPE_FLOAT: return use(pick(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
        case FieldDescriptor::CPPTYPE_BOOL: return use(pick(&Reflection::GetBool, &Reflection::GetRepeatedBool));
        // Read as a plain number, which also works for a value that the enum does not name.
        case FieldDescriptor::CPPTYPE_ENUM:
            return use(pick(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
        case FieldDescriptor::CPPTYPE_STRING: return use(pick(&Reflection::GetString, &Reflection::GetRepeatedString));
        // Handed on by reference, without a copy. For an unset singular field this is the default
        // instance, so callers check HasField where presence matters.
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return use(index < 0 ? reflection.GetMessage(message, &field)
                                 : reflection.GetRepeatedMessage(message, &field, index));
    }
    throw std::logic_error("a field of an unknown kind");
}

bool ValuesEqual(const WireMessage& first, const WireMessage& second, const FieldDescriptor& field, int index) {
    return WithValue(first, field, index, [&](const auto& one) {
        return WithValue(second, field, index, [&](const auto& other) {
            using Value = std::decay_t<decltype(one)>;
            // Both values come from the same field and have one type at run time, but the nested
            // calls compile for every pair of types. This branch lets the mixed pairs compile.
            if constexpr (!std::is_same_v<Value, std::decay_t<decltype(other)>>) {
                return false;
            } else if constexpr (std::is_base_of_v<WireMessage, Value>) {
                return MessagesEqual(one, other);
            } else {
                // NaN differs from itself, so a message that holds one does not equal its own
                // copy.
                return one == other;
            }
        });
    });
}

/// 0 for a value that equals its default, so that -0.0 and 0.0 agree.
size_t ValueHash(const WireMessage& message, const FieldDescriptor& field, int index) {
    return WithValue(message, field, index, [](const auto& value) -> size_t {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_base_of_v<WireMessage, Value>) {
            return MessageHash(value);
        } else {
            return value == Value{} ? 0 : std::hash<Value>{}(value);
        }
    });
}

/// Turns every -0.0 into 0.0, which is not written at all.
void ClearNegativeZeros(WireMessage& message) {
    const Reflection& reflection = *message.GetReflection();
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field.is_repeated()) {
                for (int k = 0; k < reflection.FieldSize(message, &field); ++k) {
                    ClearNegativeZeros(*reflection.MutableRepeatedMessage(&message, &field, k));
                }
            } else if (reflection.HasField(message, &field)) {
                // Reached only when the field is set: MutableMessage would create a missing
                // message, which would then be written.
                ClearNegativeZeros(*reflection.MutableMessage(&message, &field));
            }
        } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && !field.is_repeated()) {
            // Repeated doubles stay as they are, since their elements are written whatever their
            // value.
            const double value = reflection.GetDouble(message, &field);
            // -0.0 compares equal to 0.0, so only the sign bit tells them apart.
            if (value == 0.0 && std::signbit(value)) reflection.SetDouble(&message, &field, 0.0);
        }
    }
}

}  // namespace

bool MessagesEqual(const WireMessage& first, const WireMessage& second) {
    if (&first == &second) return true;
    const auto& type = *first.GetDescriptor();
    // Generated types have one descriptor each, so comparing addresses is enough. Past this point,
    // a field of `first` is valid for `second` too.
    if (&type != second.GetDescriptor()) return false;

    const Reflection& one = *first.GetReflection();
    const Reflection& other = *second.GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        if (field.is_repeated()) {
            const int size = one.FieldSize(first, &field);
            // Must come before the loop, which reads both messages up to this size.
            if (size != other.FieldSize(second, &field)) return false;
            for (int k = 0; k < size; ++k) {
                if (!ValuesEqual(first, second, field, k)) return false;
            }
        } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            // A nested message that is unset differs from one that is set but empty. Other
            // singular fields compare by value alone, so unset equals an explicit default.
            const bool present = one.HasField(first, &field);
            if (present != other.HasField(second, &field)) return false;
            if (present && !ValuesEqual(first, second, field, -1)) return false;
        } else if (!ValuesEqual(first, second, field, -1)) {
            return false;
        }
    }
    return true;
}

size_t MessageHash(const WireMessage& message) {
    const auto& type = *message.GetDescriptor();
    const Reflection& reflection = *message.GetReflection();
    size_t hash = 1;
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        if (field.is_repeated()) {
            size_t elements = 0;
            for (int k = 0; k < reflection.FieldSize(message, &field); ++k) {
                // The factor makes order count: if the elements hash to 1 and 2, the result is 33,
                // and the other way round it is 63.
                elements = elements * 31 + ValueHash(message, field, k);
            }
            hash ^= elements;
        } else if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || reflection.HasField(message, &field)) {
            hash ^= ValueHash(message, field, -1);
        }
    }
    return hash;
}

std::string Payload(const WireMessage& message) {
    // New makes an empty message of the same run-time type, owned here. Messages that differ only
    // in the sign of a singular double's zero thus give the same field values to write.
    const std::unique_ptr<WireMessage> copy(message.New());
    copy->CopyFrom(message);
    ClearNegativeZeros(*copy);
    return copy->SerializeAsString();
}

std::string LogText(const WireMessage& message) {
    const auto* secret = message.GetDescriptor()->FindFieldByName("auth_id");
    // Without such a field there is nothing to hide, and the copy is spared.
    if (!secret) return ToJson(message);

    const std::unique_ptr<WireMessage> copy(message.New());
    copy->CopyFrom(message);
    // `secret` belongs to the type's descriptor, not to one message, so it serves for the copy as
    // well. The original keeps its value and can still be sent.
    copy->GetReflection()->ClearField(copy.get(), secret);
    return ToJson(*copy);
}

}  // namespace vantel
