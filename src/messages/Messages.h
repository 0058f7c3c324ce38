#pragma once

#include <concepts>
#include <string>

#include "messages/messages.pb.h"

namespace vantel {

/// The base of every generated message class.
using WireMessage = google::protobuf::Message;

/// Whether both are of one class and agree in every field. Numbers compare by value, so a NaN equals no other.
bool MessagesEqual(const WireMessage& first, const WireMessage& second);

/// The message as JSON for the log. An authentication id is left out: whoever has it owns the account.
std::string LogText(const WireMessage& message);

}  // namespace vantel

/// Lives beside the generated classes, so that the standard algorithms find it.
template <std::derived_from<google::protobuf::Message> Message>
bool operator==(const Message& first, const Message& second) {
    return vantel::MessagesEqual(first, second);
}
