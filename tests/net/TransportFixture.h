#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/transport/TamblinClient.h"
#include "tests/net/Loopback.h"
#include "tests/support/LogWatch.h"

namespace vantel {

using namespace std::chrono_literals;

/// A client on a manual clock, facing a port at which the test plays the server.
class TransportFixture : public testing::Test {
protected:
    using State = Client::State;

    void Start() {
        client = std::make_unique<TamblinClient>(settings, clock);
        client->Start();
    }

    /// Lets time pass without waiting for what follows from it.
    void Pass(engine::Duration time) {
        clock.Advance(time);
        client->FireDueTimers();
    }

    /// Waits until the client has nothing left to do at this time of the clock.
    State Settle() {
        EXPECT_TRUE(Eventually([&] { return !client->IsBusy(); }));
        return client->GetState();
    }

    Frame NextFrame() {
        std::optional<Frame> frame;
        EXPECT_TRUE(Eventually([&] { return (frame = client->PollNextFrame()).has_value(); }));
        return frame.value_or(Frame{});
    }

    engine::LogWatch log;
    engine::ManualClock clock;
    Listener listener;
    TransportSettings settings{.host = "127.0.0.1", .port = listener.Port(), .outputBufferSize = 10};
    std::unique_ptr<TamblinClient> client;
};

}  // namespace vantel
