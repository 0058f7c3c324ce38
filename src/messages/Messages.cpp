#include "messages/Messages.h"

#include <cmath>
#include <memory>

#include <google/protobuf/util/json_util.h>

namespace vantel {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

std::string ToJson(const WireMessage& message) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(message, &json);
    return status.ok() ? json : status.ToString();
}

template <class T>
using Getter = T (Reflection::*)(const WireMessage&, const FieldDescriptor*) const;
template <class T>
using RepeatedGetter = T (Reflection::*)(const WireMessage&, const FieldDescriptor*, int) const;

/// Element `index` of a repeated field, or the field itself when `index` is -1.
template <class T>
bool Same(const WireMessage& first, const WireMessage& second, const FieldDescriptor& field, int index, Getter<T> get,
          RepeatedGetter<T> getRepeated) {
    const Reflection& one = *first.GetReflection();
    const Reflection& other = *second.GetReflection();
    if (index < 0) return (one.*get)(first, &field) == (other.*get)(second, &field);
    return (one.*getRepeated)(first, &field, index) == (other.*getRepeated)(second, &field, index);
}

bool ValuesEqual(const WireMessage& first, const WireMessage& second, const FieldDescriptor& field, int index) {
    const auto same = [&]<class T>(Getter<T> get, RepeatedGetter<T> getRepeated) {
        return Same(first, second, field, index, get, getRepeated);
    };
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return same(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
        case FieldDescriptor::CPPTYPE_INT64: return same(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
        case FieldDescriptor::CPPTYPE_UINT32: return same(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
        case FieldDescriptor::CPPTYPE_UINT64: return same(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64);
        case FieldDescriptor::CPPTYPE_DOUBLE: return same(&Reflection::GetDouble, &Reflection::GetRepeatedDouble);
        case FieldDescriptor::CPPTYPE_FLOAT: return same(&Reflection::GetFloat, &Reflection::GetRepeatedFloat);
        case FieldDescriptor::CPPTYPE_BOOL: return same(&Reflection::GetBool, &Reflection::GetRepeatedBool);
        case FieldDescriptor::CPPTYPE_ENUM: return same(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
        case FieldDescriptor::CPPTYPE_STRING: return same(&Reflection::GetString, &Reflection::GetRepeatedString);
        case FieldDescriptor::CPPTYPE_MESSAGE:
            if (index < 0) {
                return MessagesEqual(first.GetReflection()->GetMessage(first, &field),
                                     second.GetReflection()->GetMessage(second, &field));
            }
            return MessagesEqual(first.GetReflection()->GetRepeatedMessage(first, &field, index),
                                 second.GetReflection()->GetRepeatedMessage(second, &field, index));
    }
    return false;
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
                ClearNegativeZeros(*reflection.MutableMessage(&message, &field));
            }
        } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && !field.is_repeated()) {
            const double value = reflection.GetDouble(message, &field);
            if (value == 0.0 && std::signbit(value)) reflection.SetDouble(&message, &field, 0.0);
        }
    }
}

}  // namespace

bool MessagesEqual(const WireMessage& first, const WireMessage& second) {
    if (&first == &second) return true;
    const auto& type = *first.GetDescriptor();
    if (&type != second.GetDescriptor()) return false;

    const Reflection& one = *first.GetReflection();
    const Reflection& other = *second.GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        if (field.is_repeated()) {
            const int size = one.FieldSize(first, &field);
            if (size != other.FieldSize(second, &field)) return false;
            for (int k = 0; k < size; ++k) {
                if (!ValuesEqual(first, second, field, k)) return false;
            }
        } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            const bool present = one.HasField(first, &field);
            if (present != other.HasField(second, &field)) return false;
            if (present && !ValuesEqual(first, second, field, -1)) return false;
        } else if (!ValuesEqual(first, second, field, -1)) {
            return false;
        }
    }
    return true;
}

std::string Payload(const WireMessage& message) {
    const std::unique_ptr<WireMessage> copy(message.New());
    copy->CopyFrom(message);
    ClearNegativeZeros(*copy);
    return copy->SerializeAsString();
}

std::string LogText(const WireMessage& message) {
    const auto* secret = message.GetDescriptor()->FindFieldByName("auth_id");
    if (!secret) return ToJson(message);

    const std::unique_ptr<WireMessage> copy(message.New());
    copy->CopyFrom(message);
    copy->GetReflection()->ClearField(copy.get(), secret);
    return ToJson(*copy);
}

}  // namespace vantel
