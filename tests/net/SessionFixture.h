#pragma once

#include "messages/MessageCodeMap.h"
#include "net/NetComponents.h"
#include "net/session/ConnectionManager.h"
#include "net/session/SessionPorts.h"
#include "tests/net/Loopback.h"
#include "tests/support/GameTest.h"

namespace vantel {

/// A game whose "local" server is played by the test.
class SessionFixture : public GameTest {
protected:
    explicit SessionFixture(bool debugBuild) : GameTest({.debugBuild = debugBuild}) {
        RegisterNetComponents();
        Services::Get<ServerTable>().Find(ServerTable::localId)->port = listener.Port();
    }

    void StartSession() { StartGame(R"(<Object name="ConnectionManager"><ConnectionManager/></Object>)"); }

    /// Takes the next connection as far as its login.
    LoginRequest AcceptLogin() {
        peer.emplace(listener.Accept()).Upgrade();
        sequenceNo = 0;
        return Read<LoginRequest>(2);
    }

    template <class Request>
    Request Read(int32_t requestNo) {
        const Frame frame = peer->ReadFrame().value();
        EXPECT_EQ(frame.requestNo, requestNo);
        return dynamic_cast<Request&>(*MessageCodeMap::Decode(frame.code, frame.payload));
    }

    /// Returns when the frame waits in the client for the next step.
    void Write(int32_t code, int32_t requestNo, std::string payload) {
        peer->Write({code, ++sequenceNo, requestNo, std::move(payload)});
        ASSERT_TRUE(Eventually([&] { return m.connectionManager->Transport()->LastSeqReceived() == sequenceNo; }));
    }
    void Write(const WireMessage& message, int32_t requestNo = 0) {
        Write(MessageCodeMap::GetCode(message), requestNo, message.SerializeAsString());
    }

    Listener listener;
    std::optional<Peer> peer;
    int32_t sequenceNo = 0;
};

}  // namespace vantel
