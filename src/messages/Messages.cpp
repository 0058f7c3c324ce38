#include "messages/Messages.h"

#include <memory>

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

namespace vantel {
namespace {

std::string ToJson(const WireMessage& message) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(message, &json);
    return status.ok() ? json : status.ToString();
}

}  // namespace

bool MessagesEqual(const WireMessage& first, const WireMessage& second) {
    if (&first == &second) return true;
    return first.GetDescriptor() == second.GetDescriptor() &&
           google::protobuf::util::MessageDifferencer::Equals(first, second);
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
