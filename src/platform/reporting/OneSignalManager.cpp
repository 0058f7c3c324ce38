/*
 * Sets up the push service at the start, but has it wait for the consent that the login reply
 * brings along with the player's id and tags. The login also reports the state of the subscription
 * to the game server. Tags that the server sends later are passed on by tagsListener.
 */
#include "platform/reporting/OneSignalManager.h"

#include "net/session/ConnectionManager.h"
#include "platform/ServiceSettings.h"

namespace vantel {
namespace {

PushService& Push() {
    return Services::Get<PushService>();
}

// Each tag is its own value: vip becomes vip = vip, and a repeated tag takes up one entry.
TextMap TagMap(const google::protobuf::RepeatedPtrField<std::string>& tags) {
    TextMap map;
    for (const std::string& tag : tags) map[tag] = tag;
    return map;
}

}  // namespace

void OneSignalManager::OnStart() {
    Push().Initialize({.appId = ServiceSettings::Current().pushAppId,
                       .requiresConsent = true,
                       .showsWhileInFront = false,
                       .promptsByItself = false});
    tagsListener = {this, [](const TagsUpdatedNotification& notice) { Push().SendTags(TagMap(notice.tags())); }};
}

void OneSignalManager::OnLoginReply(const LoginReply& reply) {
    Push().ProvideConsent();
    Push().SetExternalUserId(std::to_string(reply.info().player_id()));

    TextMap tags = TagMap(reply.tags());
    // Written after the server's tags, so these two win over a tag of the same name.
    tags["name"] = reply.info().name();
    tags["player_level"] = std::to_string(reply.levelinfo().level());
    Push().SendTags(tags);

    ReportSubscription(Push().CurrentSubscription());
    Push().onSubscriptionChanged.AddOnce(this, &OneSignalManager::ReportSubscription);
}

void OneSignalManager::ReportSubscription(const PushService::Subscription& state) {
    OneSignalSetUserIdRequest request;
    // Without a subscription the request still goes out, with user_id unset, so the server hears
    // of that as well.
    if (state.subscribed) request.set_user_id(state.userId);
    m.connectionManager->SendRequest(request);
}

}  // namespace vantel
