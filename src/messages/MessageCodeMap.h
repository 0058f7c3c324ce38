#pragma once

#include <memory>
#include <string_view>

#include "messages/Messages.h"

namespace vantel {

/// Translates between messages and wire codes. A code is the message's position among the schema's top-level messages.
class MessageCodeMap {
public:
    static const google::protobuf::FileDescriptor& Schema();

    /// Throws for a nested message, which never travels alone.
    static int GetCode(const google::protobuf::Descriptor& type);
    static int GetCode(const WireMessage& message) { return GetCode(*message.GetDescriptor()); }
    template <class Message>
    static int GetCode() {
        return GetCode(*Message::descriptor());
    }

    /// Parses a frame's payload, dropping the fields that the schema does not declare. Throws if the code is unknown or
    /// the payload is no valid encoding.
    static std::unique_ptr<WireMessage> Decode(int code, std::string_view payload);
};

}  // namespace vantel
