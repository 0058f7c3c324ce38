/*
 * Derives wire codes from the order of declaration, so inserting, removing or moving a top-level
 * message in the schema shifts the codes of others, and both ends must agree on that order.
 */
#include "messages/MessageCodeMap.h"

#include <stdexcept>

#include <fmt/core.h>

namespace vantel {

const google::protobuf::FileDescriptor& MessageCodeMap::Schema() {
    return *LoginRequest::descriptor()->file();
}

int MessageCodeMap::GetCode(const google::protobuf::Descriptor& type) {
    // A nested type's index counts within its parent and could equal the code of a top-level
    // message.
    if (type.file() != &Schema() || type.containing_type()) {
        throw std::invalid_argument(type.full_name() + " has no wire code");
    }
    return type.index();
}

std::unique_ptr<WireMessage> MessageCodeMap::Decode(int code, std::string_view payload) {
    // Checked first, because message_type needs an index within range.
    if (code < 0 || code >= Schema().message_type_count()) {
        throw std::runtime_error(fmt::format("unknown message code {}", code));
    }
    const auto* type = Schema().message_type(code);
    std::unique_ptr<WireMessage> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!message->ParseFromArray(payload.data(), static_cast<int>(payload.size()))) {
        throw std::runtime_error("malformed " + type->name());
    }
    message->DiscardUnknownFields();
    return message;
}

}  // namespace vantel
