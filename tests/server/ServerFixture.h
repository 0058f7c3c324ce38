#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/content/ContentModel.h"
#include "messages/Messages.h"
#include "server/LocalServer.h"
#include "tests/net/Loopback.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"

namespace server {

using namespace std::chrono_literals;
using vantel::WireMessage;

constexpr const char* elk = "cervus_canadensis";

/// A message from the protocol-buffer text form.
void ParseInto(WireMessage& message, const std::string& text);
template <class Message>
Message Make(const std::string& text = "") {
    Message message;
    ParseInto(message, text);
    return message;
}

/// The whole response to a GET.
std::string HttpGet(uint16_t port, const std::string& target);

/// One run of a client, speaking the real protocol step by step.
class TestClient {
public:
    /// Connects and upgrades.
    explicit TestClient(uint16_t port);

    /// Opens another connection for the session, and returns the server's response.
    std::string Resume(int lastSeqReceived);
    /// Sends a request with the next numbers, and returns its frame.
    vantel::Frame Send(const WireMessage& request);
    /// The next frame's message, if it is a reply; a push is kept in `pushes`. Throws when the connection has ended.
    std::unique_ptr<WireMessage> Read();
    std::unique_ptr<WireMessage> Exchange(const WireMessage& request);

    /// Throws, quoting the reply, if it is of another type.
    template <class Reply>
    Reply Ask(const WireMessage& request) {
        const std::unique_ptr<WireMessage> reply = Exchange(request);
        if (const auto* expected = dynamic_cast<const Reply*>(reply.get())) return *expected;
        throw std::runtime_error("unexpected " + reply->GetTypeName() + " " + reply->ShortDebugString());
    }

    std::optional<vantel::Peer> socket;
    std::string session;
    int lastSeq = 0;
    std::vector<std::unique_ptr<WireMessage>> pushes;

private:
    std::string Upgrade(const std::string& extraHeaders);

    uint16_t port;
    int sent = 0;
};

/// A server with the game's own content on a manual clock, and one client.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    void StartServer();
    /// Starts the client anew, on the same account once there is one.
    LoginReply LogIn();
    LoginReply LogInAdvanced();

    template <class Reply>
    Reply Ask(const WireMessage& request) {
        return client->Ask<Reply>(request);
    }
    bool IsRefused(const WireMessage& request) { return client->Exchange(request)->GetTypeName() == "ServerError"; }

    /// Lets time pass, second by second for the first minutes.
    void Pass(std::chrono::seconds time);
    /// The types of the pushes not yet taken.
    std::vector<std::string> PushTypes();

    /// Takes the pushes of one type that the server has sent so far.
    template <class Message>
    std::vector<Message> Take() {
        Drain();
        std::vector<Message> taken;
        std::erase_if(client->pushes, [&](const auto& push) {
            const auto* message = dynamic_cast<const Message*>(push.get());
            if (message) taken.push_back(*message);
            return message != nullptr;
        });
        return taken;
    }

    template <class Message>
    Message Last() {
        const std::vector<Message> taken = Take<Message>();
        if (taken.empty()) throw std::runtime_error("no " + Message::descriptor()->name() + " was pushed");
        return taken.back();
    }

    void ForgetPushes();
    /// Gives consent and reports, as the client does, the first main screen after it: the intro is behind.
    void ComeThroughTheIntro();
    MinigameResultSubmitReply Hunt(const std::string& result = "success: true combo: 0.6");
    void Claim(const GrantedItemPackInfo& pack);

    engine::LogWatch log;
    engine::TempFolder folder;
    engine::ManualClock clock;
    ServerOptions options;
    std::optional<LocalServer> server;
    std::optional<TestClient> client;
    std::shared_ptr<const vantel::ContentModel> content;
    std::string authId;

private:
    void Drain();
};

}  // namespace server
