#pragma once

#include <concepts>
#include <string>

#include "messages/messages.pb.h"

namespace vantel {

/// The base of every generated message class.
using WireMessage = google::protobuf::Message;

/// Whether both are of one class and agree in every field. Numbers compare by value, so a NaN equals no other and -0.0
/// equals 0.0; a sub-message that is present but empty differs from one that is absent.
bool MessagesEqual(const WireMessage& first, const WireMessage& second);

/// Agrees with MessagesEqual: equal messages have equal hashes.
size_t MessageHash(const WireMessage& message);

/// The bytes of a frame's payload. A -0.0 stays at home as 0.0 does: the server counts both as the default.
std::string Payload(const WireMessage& message);

/// The message as JSON for the log. An authentication id is left out: whoever has it owns the account.
std::string LogText(const WireMessage& message);

}  // namespace vantel

/// Lives beside the generated classes, so that the standard algorithms find it.
template <std::derived_from<google::protobuf::Message> Message>
bool operator==(const Message& first, const Message& second) {
    return vantel::MessagesEqual(first, second);
}

template <std::derived_from<google::protobuf::Message> Message>
struct std::hash<Message> {
    size_t operator()(const Message& message) const { return vantel::MessageHash(message); }
};
